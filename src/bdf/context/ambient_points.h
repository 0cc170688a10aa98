// The scalar points that carry ambient temperatures in the written deck.
#pragma once

#include "src/bdf/context/sub_part_context.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

// Gives the point that has these temperatures in these SPC sets and is free in all others. A new
// one is written with its SPC cards.
int WriteAmbientPoint(const AmbientTemperatures& temperatures);

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
