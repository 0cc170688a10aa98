// CHBDYE and CHBDYG. Each becomes a region of faces under its own id, for the heat loads to name;
// those write their own surfaces, so nothing is written from here.
#pragma once

#include "src/bdf/share/framework/sub_part.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

CardImporter ReadCardCHBDYE, ReadCardCHBDYG;

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
