// PSOLID, and the axisymmetric properties: PAXSYMH, which is only read, and PLPLANE, only written.
#pragma once

#include <limits>

#include "src/bdf/share/framework/sub_part.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

// The material system of a solid whose CORDM the deck left blank. Solvers differ on it, the basic
// system for some and the element's own for others, so it is neither 0 nor -1 and is written blank.
inline constexpr int kSolverMaterialSystem = std::numeric_limits<int>::min();

CardImporter ReadCardPSOLID, ReadCardPAXSYMH;
KindExporter WriteCardPSOLID, WriteCardPLPLANE;

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
