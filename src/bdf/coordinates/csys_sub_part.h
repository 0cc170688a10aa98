// The coordinate-system cards.
#pragma once

#include "src/bdf/share/sub_part.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

class QxVmkNastranCsysFemSubPart : public QxVmkNastranFemSubPart {
 public:
  QxVmkNastranCsysFemSubPart();
  ~QxVmkNastranCsysFemSubPart();
};

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
