// LOAD and DLOAD.
#pragma once

#include "src/bdf/share/framework/sub_part.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

CardImporter ReadCardLOAD;
KindExporter WriteCardsLOAD;

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
