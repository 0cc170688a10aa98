// CBUSH and PBUSH. The model orients a bush by a rectangular coordinate system only.
#pragma once

#include "src/bdf/share/framework/sub_part.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

CardImporter ReadCardCBUSH, ReadCardPBUSH;

KindExporter WriteCardCBUSH, WriteCardPBUSH;

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
