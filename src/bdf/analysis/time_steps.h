// The time steps of a linear transient: TSTEP.
#pragma once

#include "src/bdf/share/framework/sub_part.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

CardImporter ReadCardTSTEP;

void WriteCardTSTEP(const QxVmkDataObjectSet& model);

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
