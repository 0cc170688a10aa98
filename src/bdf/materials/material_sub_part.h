// The material cards.
#pragma once

#include "src/bdf/share/framework/sub_part.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

// Lists the readers and writers of the material cards, and clears their shared state on
// destruction.
class QxVmkNastranMatFemSubPart : public QxVmkNastranFemSubPart {
 public:
  QxVmkNastranMatFemSubPart();
  ~QxVmkNastranMatFemSubPart();
};

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
