// CGAP and PGAP.
#pragma once

#include "src/bdf/share/framework/sub_part.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

CardImporter ReadCardCGAP, ReadCardPGAP;

KindExporter WriteCardCGAP, WriteCardPGAP;

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
