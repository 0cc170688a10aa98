// TABDMP1 on import. It is written with the analysis steps that use it.
#pragma once

#include "src/bdf/share/framework/sub_part.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

CardImporter ReadCardTABDMP1;

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
