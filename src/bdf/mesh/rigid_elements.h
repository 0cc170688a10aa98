// RBAR, RBAR1, RBE2 and RBE3. Each holds its grids in two regions; a bar comes back as an RBE2.
#pragma once

#include "src/bdf/share/framework/sub_part.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

CardImporter ReadCardRBAR, ReadCardRBE2, ReadCardRBE3;

KindExporter WriteCardRBE2, WriteCardRBE3;

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
