// CBAR, CBEAM, CROD and CTUBE. The first three are beams to the host.
#pragma once

#include "src/bdf/share/framework/sub_part.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

// The first also reads CBAR.
CardImporter ReadCardCBEAM, ReadCardCROD, ReadCardCTUBE;

// The first writes the rods among the beams as CROD.
KindExporter WriteCardCBEAM, WriteCardCTUBE;

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
