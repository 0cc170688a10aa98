// CELAS1, CELAS2 and CVISC, with PELAS, PDAMP and PVISC.
#pragma once

#include "src/bdf/share/framework/sub_part.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

CardImporter ReadCardCELAS1, ReadCardCELAS2, ReadCardCVISC, ReadCardPELAS, ReadCardPDAMP,
    ReadCardPVISC;

KindExporter WriteCardCELAS1, WriteCardCELAS1Ground, WriteCardPELAS, WriteCardPDAMP, WriteCardPVISC;

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
