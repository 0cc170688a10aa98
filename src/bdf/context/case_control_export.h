// The SOL line and the SUBCASE blocks, one writer for each solution. Each also records what its
// blocks select, for the writers of the bulk cards.
#pragma once

#include <vector>

#include "src/bdf/context/subcase_record.h"
#include "src/bdf/share/steps/steps.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

void WriteCaseControlSol101(const QxVmkDataObjectSet& model);
void WriteCaseControlSol103(const QxVmkDataObjectSet& model);
void WriteCaseControlSol105(const QxVmkDataObjectSet& model);
void WriteCaseControlSol106(const QxVmkDataObjectSet& model);
void WriteCaseControlSol108(const QxVmkDataObjectSet& model);
void WriteCaseControlSol109(const QxVmkDataObjectSet& model);
void WriteCaseControlSol111(const QxVmkDataObjectSet& model);
void WriteCaseControlSol112(const QxVmkDataObjectSet& model);
void WriteCaseControlSol129(const QxVmkDataObjectSet& model);
void WriteCaseControlSol153(const QxVmkDataObjectSet& model);
void WriteCaseControlSol159(const QxVmkDataObjectSet& model);

// What that line of the step's written block selects; 0 when there is none.
int WrittenSelectionOf(StepRef place, CaseKeyword keyword);

struct WrittenSelection {
  const QxVmkDataAnalysisStep& step;
  int id;
};

// The steps whose written block has a line of that keyword, and what the line selects.
std::vector<WrittenSelection> WrittenSelections(const QxVmkDataObjectSet& model,
                                                CaseKeyword keyword);

// The same for initial temperatures, whichever line selects them.
std::vector<WrittenSelection> WrittenInitialTemperatures(const QxVmkDataObjectSet& model);

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
