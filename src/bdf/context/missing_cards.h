// A deck that was cut short, or lacks an INCLUDE, would otherwise pass for a complete one.
#pragma once

#include "src/bdf/python/card_object.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

// Warns of what the subcases select, or a card lists as a set, and the deck has no card of.
void WarnOfMissingCards(const CardTable& bulk);

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
