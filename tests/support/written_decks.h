// Two decks that the plug-in wrote, compared card by card as a solver would read them.
#pragma once

#include <string>

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

// Where two written decks first differ, ids and a real's last digit aside; empty when they do not.
// Ids may move between two writes, as subcases and sets get new numbers, but nothing else may.
std::string FirstDifference(const std::string& one, const std::string& two);

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
