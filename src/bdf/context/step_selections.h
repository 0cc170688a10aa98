// What the SUBCASE block of a step selects. It is written before the bulk data, and selects only
// what will have a card there.
#pragma once

#include "src/bdf/context/subcase_record.h"
#include "src/bdf/share/steps/steps.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

// The cards that control the analysis are selected by the step's id, which other steps may share.
SubcaseRecord SelectionsOf(const QxVmkDataObjectSet& model, const PlacedStep& placed);

// A structure is free of stress at one temperature in all subcases: that of the first step that has
// one. Gives that step and the id to select. Warns of the steps that differ.
std::optional<std::pair<StepRef, int>> SharedInitialTemperature(const QxVmkDataObjectSet& model);

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
