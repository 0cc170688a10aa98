// Making the analysis steps that a deck's subcases become.
#pragma once

#include "host/structural/analysis.h"
#include "host/structural/step_params.h"
#include "src/bdf/share/steps/step_registry.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

enum class Perturbation { Off, On };

// Appends a step to that subcase of the model, or to a new one, and registers it under the key.
// Throws for a step type that cannot be imported.
StepRef AddAnalysisStep(QxVmkDataObjectSet& model, SubcaseKey key, int subcaseId, StepType type,
                        Perturbation perturbation);

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
