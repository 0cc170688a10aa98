// Which analysis steps the subcases of each solution become.
#pragma once

#include "host/data/object_set.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

// Makes the steps, and the load and constraint sets that they select, still empty. Where a step
// takes over selections from another subcase, or has no use for one, the records are changed to say
// so. Throws for a solution that cannot be imported.
void BuildAnalysisSteps(QxVmkDataObjectSet& model);

// Once the bulk data is read: a buckling step whose loads came to nothing buckles under those of
// its preload, with an error.
void SettleBucklingLoads(QxVmkDataObjectSet& model);

// Then: each other step whose loads came to nothing is named, as it runs without them.
void WarnOfLoadsThatComeToNothing(const QxVmkDataObjectSet& model);

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
