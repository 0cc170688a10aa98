/*
 * Fills one record per step: constraint ids, then load ids chosen by the type of the step, then
 * the ids of its control cards. A control card or damping table without data behind it is left
 * unselected, with a warning. Ids can be drawn from the counters of the shared context on the way,
 * so these must be seeded first. SharedInitialTemperature looks across all steps instead, and gets
 * its id by the same rule as a single record.
 */
#include "src/bdf/context/step_selections.h"

#include <algorithm>

#include "src/bdf/context/sub_part_context.h"
#include "src/bdf/share/lookup/lookup.h"
#include "src/bdf/share/steps/step_settings.h"
#include "src/bdf/share/text/messages.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

using Model = const QxVmkDataObjectSet;
using Step = const QxVmkDataAnalysisStep;

bool HasPoints(Model& model, int functionId) {
  const QxVmkDataFunction* function = FindFunctionById(model, functionId);
  return function && function->GetXDataDictGroup().Size() > 0;
}

bool HasEigenCard(Step& step) {
  return FrequencyParamOf(step) || StepParamAs<QxVmkDataLinearBucklingStepParam>(step);
}

bool HasFreqCard(Model& model, Step& step) {
  const QxVmkDataFreqSweepRange* range = SweepRangeOf(step);
  const FreqCardKind kind = GetFreqCardKind(range);
  return kind == FreqCardKind::Freq ? HasPoints(model, range->GetFunctionId())
                                    : kind != FreqCardKind::None;
}

bool HasTimeStepCard(Step& step) {
  const QxVmkDataTimeStepIncrement* increment = IncrementOf(step);
  // A nonlinear step passes with any one of the three settings; a linear one needs an increment,
  // and one that counts 0 time steps selects nothing.
  if (IsNonlinear(step)) return increment || StructuralOptionsOf(step) || ThermalOptionsOf(step);
  return increment && CountTimeSteps(*increment);
}

int DampingTableId(Model& model, Step& step) {
  const QxVmkDataAnalysisDamping* damping = DampingOf(step);
  if (!damping || !damping->GetModalDampingEnable()) return 0;
  if (HasPoints(model, damping->GetFunction())) return damping->GetFunction();
  Warn("its damping table is missing or empty; no SDAMPING is written");
  return 0;
}

int InitialTemperatureId(const PlacedStep& placed) {
  const QxVmkDataInitialCondition* initial = InitialConditionOf(*placed.step);
  if (!initial) return 0;
  const int id = initial->GetInitLoadSetId();
  if (id > 0) return id;
  // With id 0, no load set and a temperature of 0.0, steady heat selects nothing, while a
  // transient heat step with the same values still gets an id.
  const bool isEmpty = !initial->GetInitialLoadSet() && initial->GetTemperature() == 0.0;
  if (id == 0 && isEmpty && StepTypeOf(*placed.step) == StepType::SteadyHeat) return 0;
  // The remembered id is keyed by subcase alone, so a later step would share that of the first
  // step; it draws a new load id instead.
  if (placed.place.stepNumber > 1) return SubPartContext().NextId(IdKind::Load);
  return SubPartContext().GetOrAllocInitialTemperatureSetId(placed.place.subcaseId);
}

void SelectLoads(Model& model, const PlacedStep& placed, SubcaseRecord& record) {
  using enum CaseKeyword;
  QxVmkNastranSubPartContext& context = SubPartContext();
  Step& step = *placed.step;
  switch (StepTypeOf(step)) {
    case StepType::Static:
    case StepType::LinearBuckling:
      record[Load] = context.GetStaticLoadSetIdForCase(model, step);
      record[TemperatureLoad] = context.GetTemperatureLoadSetIdForCase(model, step);
      break;
    case StepType::SteadyHeat:
      record[Load] = context.GetStaticLoadSetIdForCase(model, step);
      record[TemperatureInitial] = InitialTemperatureId(placed);
      break;
    case StepType::TransientHeat:
      record[Dload] = context.GetDynamicLoadSetIdForCase(model, step);
      record[Ic] = InitialTemperatureId(placed);
      break;
    default:
      record[Dload] = context.GetDynamicLoadSetIdForCase(model, step);
      record[TemperatureLoad] = context.GetTemperatureLoadSetIdForCase(model, step);
      record[Sdamping] = DampingTableId(model, step);
  }
}

void SelectControls(Model& model, Step& step, SubcaseRecord& record) {
  const auto select = [&](CaseKeyword keyword, bool hasCard) {
    if (hasCard) {
      // Raised to 1 where the step id is smaller: step 7 selects 7, step 0 selects 1.
      record[keyword] = std::max(step.id, 1);
    } else {
      Warn("it lacks the settings for a " + SubPartContext().keywordNames.at(keyword) +
           " card; none is written");
    }
  };
  using enum StepType;
  // The checks below overlap: a ModalHarmonic step selects both Method and Frequency, a
  // LinearModalTransient step both Method and Tstep.
  const auto is = [type = StepTypeOf(step)](auto... types) { return ((type == types) || ...); };
  if (is(Frequency, LinearBuckling, ModalHarmonic, Spectrum, LinearModalTransient)) {
    select(CaseKeyword::Method, HasEigenCard(step));
  }
  if (is(ModalHarmonic, DirectHarmonic)) select(CaseKeyword::Frequency, HasFreqCard(model, step));
  if (is(DirectTransient, LinearModalTransient, TransientHeat)) {
    select(CaseKeyword::Tstep, HasTimeStepCard(step));
  }
  if (is(Static) && IsNonlinear(step)) {
    select(CaseKeyword::Nlparm, IncrementOf(step) || StructuralOptionsOf(step));
  }
  if (is(SteadyHeat)) select(CaseKeyword::Nlparm, ThermalOptionsOf(step));
}

}  // namespace

SubcaseRecord SelectionsOf(const QxVmkDataObjectSet& model, const PlacedStep& placed) {
  // Has to be a named local that lives until the return, as the warnings raised further down do
  // not say which subcase they concern.
  const MessageSubject subject("subcase", placed.place.subcaseId);
  SubcaseRecord record;
  record[CaseKeyword::Spc] = SubPartContext().GetSpcSetIdForCase(model, *placed.step);
  record[CaseKeyword::Mpc] = SubPartContext().GetMpcSetIdForCase(model, *placed.step);
  SelectLoads(model, placed, record);
  SelectControls(model, *placed.step, record);
  return record;
}

std::optional<std::pair<StepRef, int>> SharedInitialTemperature(const QxVmkDataObjectSet& model) {
  using Start = std::pair<const QxVmkDataLoadSet*, double>;
  // The pair Start(), no load set and 0.0, stands for no initial temperature, so a step set to 0.0
  // without a load set counts as having none.
  const auto startOf = [&model](const PlacedStep& placed) {
    const QxVmkDataInitialCondition* initial = InitialConditionOf(*placed.step);
    return Start(InitialLoadSetOf(model, *placed.step), initial ? initial->GetTemperature() : 0.0);
  };
  const std::vector<PlacedStep> steps = AllSteps(model);
  const auto first = std::ranges::find_if(
      steps, [&](const PlacedStep& placed) { return startOf(placed) != Start(); });
  if (first == steps.end()) return std::nullopt;
  for (const PlacedStep& placed : steps) {
    // A later step that is not static may leave its start empty without a warning. If the first
    // start is 20.0, a static second step without one is warned of, and so is any step at 30.0.
    const bool followsPreload =
        placed.place.stepNumber > 1 && StepTypeOf(*placed.step) != StepType::Static;
    if (startOf(placed) == startOf(*first) || (followsPreload && startOf(placed) == Start())) {
      continue;
    }
    WarnAbout("subcase", placed.place.subcaseId,
              "the steps differ in their initial temperature; the first that has one decides");
  }
  return std::pair(first->place, InitialTemperatureId(*first));
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
