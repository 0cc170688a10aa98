// TABLED1, TABLED2, TABLEM1, TABLEM2, TABLES1 and TABLEH1.
#pragma once

#include "src/bdf/share/framework/sub_part.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

CardImporter ReadCardTABLEx1, ReadCardTABLEx2;

// TABLED1 writes the functions of time and those of frequency.
KindExporter WriteCardTABLES1, WriteCardTABLEM1, WriteCardTABLED1, WriteCardTABLEH1;

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
