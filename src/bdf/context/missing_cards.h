// A deck that was cut short, or lacks an INCLUDE, would otherwise pass for a complete one.
#pragma once

#include <utility>
#include <vector>

#include "src/bdf/context/subcase_record.h"
#include "src/bdf/python/card_object.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

using CardlessSelections = std::vector<std::pair<CaseKeyword, int>>;

// Warns of what the subcases select, or a card lists as a set, and the deck has no card of. Gives
// the METHOD and TSTEP selections among them, whose steps run by settings of their own instead.
CardlessSelections WarnOfMissingCards(const CardTable& bulk);

// For those, once the steps are built: what is written in the place of the card.
void ReportWhatRunsInstead(const QxVmkDataObjectSet& model, const CardlessSelections& selections);

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
