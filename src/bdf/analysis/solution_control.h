// The choice of the one solution that analyses all subcases of the model.
#pragma once

#include "host/data/object_set.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

// Writes the executive and case control. Where no solution fits it files an error. False when the
// model has no subcases or a step that no solution knows.
bool WriteSolutionControl(const QxVmkDataObjectSet& model);

// The model keeps neither the SOL nor the subcase numbers of the deck, so only the import can tell
// that they will come back as others. Runs after the last card.
void WarnOfChangedCaseControl(const QxVmkDataObjectSet& model);

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
