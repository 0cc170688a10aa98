// MPC.
#pragma once

#include "src/bdf/share/framework/sub_part.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

// Declares the MPC reader and writer through two shared function types.
CardImporter ReadCardMPC;
KindExporter WriteCardsMPC;

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
