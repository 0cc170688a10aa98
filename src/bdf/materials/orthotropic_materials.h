// MAT8.
#pragma once

#include "src/bdf/share/framework/sub_part.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

// Reads MAT8 cards into the model's materials and writes them back.
CardImporter ReadCardMAT8;
KindExporter WriteCardMAT8;

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
