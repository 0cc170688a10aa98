// How modes and buckling loads are extracted: EIGR, EIGRL and EIGB.
#pragma once

#include "src/bdf/share/framework/sub_part.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

CardImporter ReadCardEIGB;
CardImporter ReadCardEIGR;
CardImporter ReadCardEIGRL;

void WriteEigenCards(const QxVmkDataObjectSet& model);

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
