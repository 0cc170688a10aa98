#include "src/bdf/analysis/analysis_sub_part.h"

#include "src/bdf/analysis/solution_control.h"
#include "src/bdf/context/sub_part_context.h"
#include "src/bdf/share/base_translator.h"
#include "src/bdf/writer/bdf_writer.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

QxVmkNastranAnalysisStepFemSubPart::QxVmkNastranAnalysisStepFemSubPart()
    : QxVmkNastranFemSubPart("analysis pass") {
  SubPartContext().RegisterIdCounter(IdKind::AnalysisStep, &idCounter);
  exporters = {
      {Key(AnalysisPass::SolutionControl),
       [this](auto* model) { return RunSolutionControlOnce(*model); }},
      {Key(AnalysisPass::Cards), [](auto*) { return true; }},
  };
}

QxVmkNastranAnalysisStepFemSubPart::~QxVmkNastranAnalysisStepFemSubPart() {
  SubPartContext().Clear();
}

bool QxVmkNastranAnalysisStepFemSubPart::RunSolutionControlOnce(const QxVmkDataObjectSet& model) {
  if (SolControlWrittenCount != 0) {
    ++PassesAfterSolControl;
  } else if (!std::exchange(solControlTried, true)) {
    try {
      if (WriteSolutionControl(model)) ++SolControlWrittenCount;
    } catch (...) {
      QxBdfWriter::MarkDeckIncomplete();
      throw;
    }
  }
  // A selection that fails has given its own reason.
  return true;
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
