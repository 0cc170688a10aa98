// FORCE, MOMENT, GRAV, ACCEL1 and RFORCE.
#pragma once

#include "src/bdf/share/framework/sub_part.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

CardImporter ReadCardFORCE, ReadCardMOMENT, ReadCardGRAV, ReadCardACCEL1, ReadCardRFORCE;
KindExporter WriteCardsFORCE, WriteCardsMOMENT, WriteCardsGRAV, WriteCardsACCEL1,
    WriteCardsRFORCEAcceleration, WriteCardsRFORCEVelocity;

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
