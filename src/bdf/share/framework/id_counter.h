// Hands out the ids of one kind that neither the deck nor the model uses.
#pragma once

#include <unordered_set>
#include <vector>

#include "src/bdf/share/text/numbers.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

class IdCounter {
 public:
  explicit IdCounter(int limit = kLargestFieldInt) : limit_(limit) {}

  void Reserve(int id);
  int Largest() const { return largest_; }

  // The one above the largest; where that would pass the limit, the highest that is free.
  int Next();

 private:
  int limit_;
  int largest_ = 0;
  int lastGap_ = limit_;

  // Few decks reach the limit, so an id is only noted, and sorted in by the next search.
  std::vector<int> noted_;
  std::unordered_set<int> taken_;
};

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
