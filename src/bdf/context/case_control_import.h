// From the deck's SOL and case control to subcase records, and on to analysis steps.
#pragma once

#include <map>
#include <string>

#include "src/bdf/python/python_reader.h"
#include "src/bdf/share/framework/base_translator.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

void ImportSolution(const QxBdfStates& states);

// Runs before the bulk cards, which find their steps through the records.
void ImportCaseControl(QxVmkDataObjectSet& model, const QxBdfStates& states,
                       const std::map<std::string, Category>& keyCategory);

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
