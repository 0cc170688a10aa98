/*
 * Lists the analysis steps of a model with their places, and turns a place back into its step. A
 * place is a subcase id and a 1-based position in that subcase's step group; AllSteps assigns it
 * and FindStep resolves it, so the two must count alike. Sorting by kind of step goes through
 * StepTypeOf, which gives None instead of failing when the step parameter is absent.
 */
#include "src/bdf/share/steps/steps.h"

#include <algorithm>

#include "src/bdf/share/lookup/lookup.h"
#include "src/bdf/share/steps/step_settings.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

std::vector<PlacedStep> AllSteps(const QxVmkDataObjectSet& model) {
  std::vector<PlacedStep> steps;
  for (const auto* subcase : ObjectsOf<QxVmkDataSubCase>(model)) {
    int number = 0;
    for (QxVmkDataObject* entry : GetGroupObjects(subcase->GetAnalysisStepGroup())) {
      // Entries that are no step are counted too, because FindStep indexes the whole group: in a
      // group of step, other object, step, the two steps get the numbers 1 and 3.
      ++number;
      if (auto* step = dynamic_cast<QxVmkDataAnalysisStep*>(entry)) {
        steps.push_back({{subcase->id, number}, step});
      }
    }
  }
  return steps;
}

std::vector<PlacedStep> StepsInWrittenOrder(const QxVmkDataObjectSet& model) {
  std::vector<PlacedStep> steps = AllSteps(model);
  const auto isLinearStatic = [](const PlacedStep& placed) {
    return StepTypeOf(*placed.step) == StepType::Static && !IsNonlinear(*placed.step);
  };
  const auto isDynamic = [](const PlacedStep& placed) {
    switch (StepTypeOf(*placed.step)) {
      case StepType::Frequency:
      case StepType::DirectHarmonic:
      case StepType::ModalHarmonic:
      case StepType::LinearModalTransient:
        return true;
      case StepType::DirectTransient:
        return !IsNonlinear(*placed.step);
      default:
        return false;
    }
  };
  // A single step that is neither dynamic nor linear static, such as a nonlinear static one, keeps
  // the model's order for all. Otherwise both halves keep their inner order: static 1, frequency
  // 2, static 3 become 1, 3, 2, each with its place unchanged.
  const bool staticsFirst = std::ranges::any_of(steps, isDynamic) &&
                            std::ranges::all_of(steps, [&](const PlacedStep& placed) {
                              return isDynamic(placed) || isLinearStatic(placed);
                            });
  if (staticsFirst) std::stable_partition(steps.begin(), steps.end(), isLinearStatic);
  return steps;
}

QxVmkDataAnalysisStep* FindStep(const QxVmkDataObjectSet& model, StepRef place) {
  const QxVmkDataSubCase* subcase = FindSubCaseById(model, place.subcaseId);
  if (!subcase) return nullptr;
  // Numbers start at 1 and the group at 0. The cast gives null both for a null entry and for one
  // that is no step.
  return dynamic_cast<QxVmkDataAnalysisStep*>(
      subcase->GetAnalysisStepGroup().Get(place.stepNumber - 1, nullptr));
}

QxVmkDataAbstractStepParam* StepParamOf(const QxVmkDataAnalysisStep& step) {
  return dynamic_cast<QxVmkDataAbstractStepParam*>(step.GetStepParam());
}

QxVmkDataInitialCondition* InitialConditionOf(const QxVmkDataAnalysisStep& step) {
  return dynamic_cast<QxVmkDataInitialCondition*>(step.GetInitialCondition());
}

StepType StepTypeOf(const QxVmkDataAnalysisStep& step) {
  const QxVmkDataAbstractStepParam* param = StepParamOf(step);
  return param ? param->GetType() : StepType::None;
}

LoadDomain LoadDomainOf(StepType type) {
  switch (type) {
    case StepType::ModalHarmonic:
    case StepType::DirectHarmonic:
      return LoadDomain::Frequency;
    case StepType::DirectTransient:
    case StepType::LinearModalTransient:
    case StepType::ExplicitTransient:
    case StepType::TransientHeat:
      return LoadDomain::Time;
    // StepType::Frequency, steady heat and None end here as well.
    default:
      return LoadDomain::Static;
  }
}

bool AnyIsHeatTransfer(const std::vector<PlacedStep>& steps) {
  return std::ranges::any_of(
      steps, [](const PlacedStep& placed) { return IsHeatTransfer(StepTypeOf(*placed.step)); });
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
