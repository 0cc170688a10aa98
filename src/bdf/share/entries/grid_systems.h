// The displacement system (CD) of each grid. A node of the model has none of its own: the system is
// recorded with the constraints, enforced motions, springs and rigid elements that depend on it.
#pragma once

#include <unordered_map>

#include "host/data/object_set.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

class GridSystems {
 public:
  explicit GridSystems(const QxVmkDataObjectSet& model);

  // The basic system for a grid of which the model records nothing.
  int Of(int gridId) const;

 private:
  std::unordered_map<int, int> systems_;
};

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
