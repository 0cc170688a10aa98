/*
 * Keeps the largest id noted so far and counts up from it, searching downward from the limit for
 * gaps once that is reached.
 */
#include "src/bdf/share/framework/id_counter.h"

#include <algorithm>

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

void IdCounter::Reserve(int id) {
  if (noted_.empty() || noted_.back() != id) noted_.push_back(id);
  largest_ = std::max(largest_, id);
}

int IdCounter::Next() {
  int id = 0;
  if (largest_ < limit_) {
    id = largest_ + 1;
  } else {
    taken_.insert(noted_.begin(), noted_.end());
    noted_.clear();
    while (taken_.contains(lastGap_)) --lastGap_;
    // Reserving it below makes the next search pass it.
    id = lastGap_;
  }
  Reserve(id);
  return id;
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
