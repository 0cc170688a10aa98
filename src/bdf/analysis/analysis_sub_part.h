// The cards that configure analysis steps, and the three passes in which steps are written.
#pragma once

#include "src/bdf/share/framework/sub_part.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

class QxVmkNastranAnalysisStepFemSubPart : public QxVmkNastranFemSubPart {
 public:
  QxVmkNastranAnalysisStepFemSubPart();
  ~QxVmkNastranAnalysisStepFemSubPart();

 private:
  bool RunSolutionControlOnce(const QxVmkDataObjectSet& model);
  bool WriteAnalysisCards(const QxVmkDataObjectSet& model);

  // These tell the three runs of an export apart.
  bool solControlTried = false;
  int SolControlWrittenCount = 0;
  int PassesAfterSolControl = 0;
  int ParamCardsWrittenCount = 0;
};

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
