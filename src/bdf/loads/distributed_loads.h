// PLOAD1 on beams and PLOAD4 on faces; PLOADX1 and PLOADE1 are only reported.
#pragma once

#include "src/bdf/share/framework/sub_part.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

CardImporter ReadCardPLOAD1, ReadCardPLOAD4, ReadCardPLOADX1;
KindExporter WriteCardsPLOAD1Force, WriteCardsPLOAD1Moment, WriteCardsPLOAD4;

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
