// From the SID of a card to the load sets that its values go to.
//
// Steps share a load set only when they get the same loads. The sets are split before anything is
// filed in them, so nothing ever has to be copied.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "src/bdf/context/subcase_record.h"
#include "src/bdf/share/steps/steps.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

// A TLOAD1, RLOAD1 or RLOAD2. The defaults are those of a load that no such card excites.
struct QxDynamicLoadRecord {
  enum class Form { Plain, Tload1, Rload1, Rload2 };

  bool IsTimeDomain() const { return form == Form::Plain || form == Form::Tload1; }

  Form form = Form::Plain;
  int sid = 0;
  int exciteId = 0;
  std::string type;
  double factor = 1.0;  // stands in place of the magnitude table
  double phase = 0.0;
  int tableId1 = 0;  // magnitude
  int tableId2 = 0;  // phase
};

struct QxLoadTarget {
  int loadSetId = 0;
  double scale = 1.0;
  QxDynamicLoadRecord record;
  LoadDomain domain = LoadDomain::Static;  // of the set's steps
  bool isMerged = false;                   // reached by way of a step's SPC or TEMPERATURE set
};

using LoadTargets = std::vector<QxLoadTarget>;
using Steps = std::vector<QxVmkDataAnalysisStep*>;

bool HasHeatTransferStep(QxVmkDataObjectSet& model);

// The steps to which the case control gave the set. TemperatureInitial stands for IC as well.
const Steps& FindStepsSelecting(QxVmkDataObjectSet& model, CaseKeyword keyword, int setId);

// A solver refuses a combination that lists another combination of its own kind. The member is
// reported, to be left out.
void ReportNestedCombination(std::string_view cardName, int member);

// The keyword is Load or Dload. Their ids are noted before any combination is read.
void NoteCombinationId(CaseKeyword keyword, int sid);
bool IsCombinationId(CaseKeyword keyword, int id);
void RecordLoadCombinationTerm(CaseKeyword keyword, int memberId, int combinationId, double scale);
void RecordDynamicLoadRecord(const QxDynamicLoadRecord& record);
void RecordLostExcitation(int exciteId);  // of a dynamic load that was left out

// Whether the loads of a LOAD or DLOAD set, or of one of their members, arrive anywhere.
bool ReachesSubcase(QxVmkDataObjectSet& model, CaseKeyword keyword, int sid);
void WarnOfUnselectedDynamicLoads(QxVmkDataObjectSet& model);

// The LOAD cards that list the set, in the order read.
std::vector<int> LoadCombinationsOf(int sid);

// Ask only once all combinations and dynamic loads are recorded. The first warns, once for each
// set, when there is none; the second gives only those by way of a dynamic load.
const LoadTargets& ResolveLoadTargets(QxVmkDataObjectSet& model, int sid);
LoadTargets ResolveDynamicTargets(QxVmkDataObjectSet& model, int exciteId);

// The load sets of the steps that select an SPC or TEMPERATURE(LOAD) set; a step without one gets
// one. Of an SPC set only the steps count in which a prescribed value is a load.
const LoadTargets& EnsureSubcaseLoadSets(QxVmkDataObjectSet& model, CaseKeyword keyword, int setId);

void ResetLoadTargets();

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
