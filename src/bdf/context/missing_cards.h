// A deck that was cut short, or lacks an INCLUDE, would otherwise pass for a complete one. The
// module's check of references finds what names nothing; this files what it found.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "src/bdf/context/subcase_record.h"
#include "src/bdf/python/python_reader.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

// A selection whose card is missing or of another kind, and whose step runs by settings of its own
// instead; the text says so much.
struct CardlessSelection {
  CaseKeyword keyword;
  int id;
  std::string text;
};
using CardlessSelections = std::vector<CardlessSelection>;

// Files what the check found, but for those selections, which wait for the steps: gives whether it
// filed it.
bool FileDeckFinding(const DeckFinding& finding);
CardlessSelections CardlessSelectionsOf(const std::vector<DeckFinding>& findings);

// For those, once the steps are built: what is written in the place of the card.
void ReportWhatRunsInstead(const QxVmkDataObjectSet& model, const CardlessSelections& selections);

// What a step that selects a METHOD or TSTEP of this id runs by its own settings, as in "the step
// extracts the lowest 4 roots"; none where no step has such settings.
std::optional<std::string> WhatRunsInstead(const QxVmkDataObjectSet& model, CaseKeyword keyword,
                                           int id);

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
