// CWELD and CFAST, with PWELD and PFAST.
#pragma once

#include "src/bdf/share/sub_part.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

CardImporter ReadCardCWELD, ReadCardCFAST, ReadCardPWELD, ReadCardPFAST;

KindExporter WriteCardCWELD, WriteCardCFAST, WriteCardPWELD, WriteCardPFAST;

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
