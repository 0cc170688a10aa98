// The constraint cards and the load cards.
#pragma once

#include "src/bdf/share/framework/sub_part.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

class QxVmkNastranConstraintFemSubPart : public QxVmkNastranFemSubPart {
 public:
  QxVmkNastranConstraintFemSubPart();
  ~QxVmkNastranConstraintFemSubPart();
};

class QxVmkNastranLoadFemSubPart : public QxVmkNastranFemSubPart {
 public:
  QxVmkNastranLoadFemSubPart();
  ~QxVmkNastranLoadFemSubPart();
};

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
