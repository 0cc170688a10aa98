// MATS1: nonlinear elasticity and plasticity.
#pragma once

#include "src/bdf/share/framework/sub_part.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

CardImporter ReadCardMATS1;
KindExporter WriteCardMATS1;

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
