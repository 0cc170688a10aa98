// The host wants one temperature load for each temperature; the importers gather them all in one.
#pragma once

#include "host/data/object_set.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

// Gives each pair of a function and a temperature a load of its own, in their ascending order. A
// load set is left as it is unless it has one temperature load, with lists of equal length.
void SplitTemperatureLoads(const QxVmkDataObjectSet& model);

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
