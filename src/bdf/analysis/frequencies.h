// The excitation frequencies of a frequency response: FREQ, and FREQ1 to FREQ5.
#pragma once

#include "src/bdf/share/framework/sub_part.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

CardImporter ReadCardFREQ;
CardImporter ReadCardFREQ1;
CardImporter ReadCardFREQ2;
CardImporter ReadCardFREQ3;
CardImporter ReadCardFREQ4;
CardImporter ReadCardFREQ5;

void WriteFreqCards(const QxVmkDataObjectSet& model);

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
