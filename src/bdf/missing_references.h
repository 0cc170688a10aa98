// A deck with subcases is meant for a solver, which stops at the first id that leads nowhere.
#pragma once

#include "host/data/object_set.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

// Warns once of each grid, property and material that the written cards name and the model lacks.
void WarnOfMissingReferences(const QxVmkDataObjectSet& model);

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
