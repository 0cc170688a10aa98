// CBAR, CBEAM, CROD and CTUBE. The first three are beams to the host.
#pragma once

#include <string_view>

#include "src/bdf/share/framework/sub_part.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

// The first also reads CBAR.
CardImporter ReadCardCBEAM, ReadCardCROD, ReadCardCTUBE;

// The first writes the rods among the beams as CROD.
KindExporter WriteCardCBEAM, WriteCardCTUBE;

// CBEAM, or CROD when the beams are all rods.
std::string_view CardOfLineElements(const QxVmkDataObjectSet& model);

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
