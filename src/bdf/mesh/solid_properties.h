// PSOLID, and the axisymmetric properties: PAXSYMH, which is only read, and PLPLANE, only written.
#pragma once

#include "src/bdf/share/framework/sub_part.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

CardImporter ReadCardPSOLID, ReadCardPAXSYMH;
KindExporter WriteCardPSOLID, WriteCardPLPLANE;

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
