// The coordinate-system cards.
#pragma once

#include "src/bdf/share/framework/sub_part.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

// Registers the CORD2 readers and writers when built, and clears the waiting systems when
// destroyed.
class QxVmkNastranCsysFemSubPart : public QxVmkNastranFemSubPart {
 public:
  QxVmkNastranCsysFemSubPart();
  ~QxVmkNastranCsysFemSubPart();
};

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
