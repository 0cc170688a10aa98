#include "src/bdf/analysis/analysis_sub_part.h"

#include "src/bdf/context/sub_part_context.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

QxVmkNastranAnalysisStepFemSubPart::QxVmkNastranAnalysisStepFemSubPart()
    : QxVmkNastranFemSubPart("analysis pass") {
  SubPartContext().RegisterIdCounter(IdKind::AnalysisStep, &idCounter);
  exporters[0] = exporters[1] = [](QxVmkDataObjectSet*) { return true; };
}

QxVmkNastranAnalysisStepFemSubPart::~QxVmkNastranAnalysisStepFemSubPart() {
  SubPartContext().Clear();
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
