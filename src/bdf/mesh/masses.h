// CONM1, CONM2 and PMASS. Every mass element has a property of its own and comes back as a CONM2.
#pragma once

#include "src/bdf/share/framework/sub_part.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

CardImporter ReadCardCONM1, ReadCardCONM2, ReadCardPMASS;

KindExporter WriteCardCONM2, WriteCardCONM2General;

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
