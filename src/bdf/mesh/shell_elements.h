// CTRIA3, CTRIA6, CQUAD4 and CQUAD8, and CQUADX, which is only written.
#pragma once

#include "src/bdf/share/framework/sub_part.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

// The first and the third also read CTRIAR and CQUADR.
CardImporter ReadCardCTRIA3, ReadCardCTRIA6, ReadCardCQUAD4, ReadCardCQUAD8;

KindExporter WriteCardCTRIA3, WriteCardCTRIA6, WriteCardCQUAD4, WriteCardCQUAD8, WriteCardCQUADX4,
    WriteCardCQUADX8;

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
