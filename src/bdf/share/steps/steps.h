// Walking the model's analysis steps, and finding one by its place.
#pragma once

#include <vector>

#include "host/structural/analysis.h"
#include "host/structural/step_params.h"
#include "src/bdf/share/steps/step_registry.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

struct PlacedStep {
  StepRef place;
  QxVmkDataAnalysisStep* step;
};

// In the order of the subcases and their step groups. An entry that is no step is passed over.
std::vector<PlacedStep> AllSteps(const QxVmkDataObjectSet& model);

// In an order that the deck written from the model keeps when it is read again. The case control of
// a deck of modes, of frequency response or of linear transients may write its linear static
// subcases ahead of the dynamic ones, so there they come first: what is planned step by step in
// this order is the same at the second write.
std::vector<PlacedStep> StepsInWrittenOrder(const QxVmkDataObjectSet& model);

// Each is null when the model lacks it.
QxVmkDataAnalysisStep* FindStep(const QxVmkDataObjectSet& model, StepRef place);
QxVmkDataAbstractStepParam* StepParamOf(const QxVmkDataAnalysisStep& step);
QxVmkDataInitialCondition* InitialConditionOf(const QxVmkDataAnalysisStep& step);

// None for a step without step parameter.
StepType StepTypeOf(const QxVmkDataAnalysisStep& step);

// What the loads of a step vary with. Modal and buckling steps count as static.
enum class LoadDomain { Static, Time, Frequency };
LoadDomain LoadDomainOf(StepType type);

inline bool IsHeatTransfer(StepType type) {
  return type == StepType::SteadyHeat || type == StepType::TransientHeat;
}
bool AnyIsHeatTransfer(const std::vector<PlacedStep>& steps);

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
