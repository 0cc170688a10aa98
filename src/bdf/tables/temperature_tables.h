// TABLEST and TABLEHT: a table for each temperature, which the model holds as one function of two
// variables.
#pragma once

#include "src/bdf/share/framework/sub_part.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

CardImporter ReadCardTABLEST;
KindExporter WriteCardTABLEST, WriteCardTABLEHT;

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
