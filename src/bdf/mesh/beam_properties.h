// PBAR, PBEAM, PBARL and PBEAML, which all come back as PBEAM.
#pragma once

#include "src/bdf/share/framework/sub_part.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

// The last also reads PBEAML.
CardImporter ReadCardPBAR, ReadCardPBEAM, ReadCardPBARL;

KindExporter WriteCardPBEAM;

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
