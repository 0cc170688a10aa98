// The table cards.
#pragma once

#include "src/bdf/share/framework/sub_part.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

// The constructor fills the inherited dispatch maps; the class adds no data of its own.
class QxVmkNastranFunctionFemSubPart : public QxVmkNastranFemSubPart {
 public:
  QxVmkNastranFunctionFemSubPart();
  ~QxVmkNastranFunctionFemSubPart();
};

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
