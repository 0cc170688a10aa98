// PROD and PTUBE.
#pragma once

#include "src/bdf/share/framework/sub_part.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

CardImporter ReadCardPROD, ReadCardPTUBE;
KindExporter WriteCardPROD, WriteCardPRODTruss, WriteCardPTUBE;

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
