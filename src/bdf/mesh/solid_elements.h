// CTETRA, CHEXA, CPENTA and CPYRAM, each of lower and of higher order.
#pragma once

#include "src/bdf/share/framework/sub_part.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

CardImporter ReadCardCTETRA, ReadCardCHEXA, ReadCardCPENTA, ReadCardCPYRAM;

KindExporter WriteCardCTETRA4, WriteCardCTETRA10, WriteCardCHEXA8, WriteCardCHEXA20,
    WriteCardCPENTA6, WriteCardCPENTA15, WriteCardCPYRAM5, WriteCardCPYRAM13;

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
