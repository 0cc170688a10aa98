/*
 * Turns one subcase of a deck into an analysis step of the model. AddAnalysisStep first has the
 * step registry settle the subcase id and step number, then builds the step with its parameters
 * and solver settings and appends it to the subcase with that id. The registry and the model must
 * stay in step, since the number handed out is also the step's id.
 */
#include "src/bdf/share/steps/step_creation.h"

#include "src/bdf/share/lookup/lookup.h"
#include "src/bdf/share/text/messages.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

// The class and the name passed to New belong together: type_names.cpp finds dynamic parameters by
// such a name and then casts to the class it expects, so a mismatch would yield none.
QxVmkDataAbstractStepParam* CreateStepParam(StepType type) {
  switch (type) {
    case StepType::Static:
      return QxVmkDataStaticStepParam::New("ST step param static");
    case StepType::Frequency:
      return QxVmkDataFrequencyStepParam::New("ST step param frequency");
    case StepType::LinearBuckling:
      return QxVmkDataLinearBucklingStepParam::New("ST step param linear buckling");
    case StepType::ModalHarmonic:
      return QxVmkDataModalHarmonicStepParam::New("ST step param modal harmonic");
    case StepType::DirectTransient:
      return QxVmkDataDirectTransientStepParam::New("ST step param direct transient");
    case StepType::LinearModalTransient:
      return QxVmkDataLinearModalTransientStepParam::New("ST step param linear modal transient");
    case StepType::SteadyHeat:
      return QxVmkDataSteadyHeatStepParam::New("ST step param steady heat");
    case StepType::TransientHeat:
      return QxVmkDataTransientHeatTransferStepParam::New("ST step param transient heat transfer");
    default:
      ThrowError(Message::UnsupportedStepType);
  }
}

void CreateSolverParams(StepType type, QxVmkDataAnalysisStep& step) {
  using enum StepType;
  step.SetLinearSolverParam(QxVmkDataLinearStaticSolverParam::New("ST solver param linear static"));
  // The linear solver is set for every type; these four get an eigenvalue solver on top of it.
  if (type == Frequency || type == LinearBuckling || type == ModalHarmonic ||
      type == LinearModalTransient) {
    step.SetEigenSolverParam(QxVmkDataEigenSolverParam::New("ST solver param eigen"));
  }
}

void CreateAnalysisStepInSubCase(QxVmkDataObjectSet& model, StepRef place, StepType type,
                                 Perturbation perturbation) {
  // First, as it refuses the types that cannot be imported.
  QxVmkDataAbstractStepParam* param = CreateStepParam(type);
  auto* step = QxVmkDataAnalysisStep::New("ST invalid");
  step->id = place.stepNumber;
  step->SetStepParam(param);
  step->SetInitialCondition(QxVmkDataInitialCondition::New("default"));
  CreateSolverParams(type, *step);
  step->SetLinearPerturbationEnable(perturbation == Perturbation::On);
  FindOrCreateObject<QxVmkDataSubCase>(model, "ST invalid", place.subcaseId)
      .GetAnalysisStepGroup()
      .PushBack(step);
}

}  // namespace

StepRef AddAnalysisStep(QxVmkDataObjectSet& model, SubcaseKey key, int subcaseId, StepType type,
                        Perturbation perturbation) {
  // A step joins those that an earlier deck left in its subcase, and must not be taken for one.
  const QxVmkDataSubCase* held = FindSubCaseById(model, NextImportSubcaseId());
  // Asked before registering, which uses up the next subcase id. If that id is 3 and the model's
  // subcase 3 holds 2 steps, a new subcase starts at step 3. The count has no effect when the
  // caller names an existing subcase.
  const int heldSteps = held ? static_cast<int>(held->GetAnalysisStepGroup().Size()) : 0;
  RegisterImportStep(key, {subcaseId, kNextStep}, heldSteps);
  // Reads back the numbers that the registry filled in for those left open.
  const StepRef place = LookupImportStep(key).value();
  CreateAnalysisStepInSubCase(model, place, type, perturbation);
  return place;
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
