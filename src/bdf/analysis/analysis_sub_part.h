// The cards that configure analysis steps, and the three passes in which steps are written.
#pragma once

#include "src/bdf/share/sub_part.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

class QxVmkNastranAnalysisStepFemSubPart : public QxVmkNastranFemSubPart {
 public:
  QxVmkNastranAnalysisStepFemSubPart();
  ~QxVmkNastranAnalysisStepFemSubPart();
};

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
