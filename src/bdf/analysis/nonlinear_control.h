// Increments, tolerances and iterations of nonlinear steps: NLPARM and TSTEPNL.
#pragma once

#include "src/bdf/share/framework/sub_part.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

CardImporter ReadCardNLPARM;
CardImporter ReadCardTSTEPNL;

void WriteCardNLPARM(const QxVmkDataObjectSet& model);
void WriteCardTSTEPNL(const QxVmkDataObjectSet& model);

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
