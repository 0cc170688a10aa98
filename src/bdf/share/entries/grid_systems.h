// The displacement system (CD) of each grid. A node of the model has none of its own: the system is
// recorded with the constraints, enforced motions, springs and rigid elements that depend on it.
#pragma once

#include <set>
#include <unordered_map>

#include "host/data/object_set.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

class GridSystems {
 public:
  explicit GridSystems(const QxVmkDataObjectSet& model);

  // The basic system for a grid of which the model records nothing.
  int Of(int gridId) const;

  // Grids to which two of them give different systems, as a model built in the host can. A deck
  // has one CD for each, so the last recorded is written and the others act in other directions.
  const std::set<int>& Disputed() const { return disputed_; }

  // Of a constraint or motion, or of the first grid of an element; a guess for the rest of them.
  void Record(int gridId, int system, bool certain);

 private:
  struct Recorded {
    int system;
    bool certain;
  };
  std::unordered_map<int, Recorded> systems_;
  std::set<int> disputed_;
};

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
