/*
 * Chooses the one solution under which all subcases of the model can be written, and runs its case
 * control writer. Each subcase becomes a sequence of step types with a nonlinear flag, which is
 * cut into chunks of one or two and looked up in a fixed table; a Choice carried from subcase to
 * subcase merges the results. The import runs the same path muted and then compares the SOL and
 * subcase numbers in the shared context with those of the deck, so the comparison must come after
 * that trial write.
 */
#include "src/bdf/analysis/solution_control.h"

#include <map>
#include <optional>
#include <span>

#include "src/bdf/context/case_control_export.h"
#include "src/bdf/context/sub_part_context.h"
#include "src/bdf/share/lookup/lookup.h"
#include "src/bdf/share/steps/step_settings.h"
#include "src/bdf/share/text/messages.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

using StepEntry = std::pair<StepType, bool>;  // and whether it is nonlinear
using StepSequence = std::vector<StepEntry>;

struct Solution {
  int number;  // subcases go together when it is the same
  void (*write)(const QxVmkDataObjectSet&);
};

using SolTable = std::map<StepSequence, Solution>;

constexpr int kStatics = 101;

void ReportNoCaseControl(const std::string& reason) {
  ReportError(reason + "; the deck has no case control");
}

// Stands in the table as a writer, so a complex eigenvalue step counts as known and takes part in
// the choice; the error is filed only if its solution is the one chosen.
void RefuseComplexModes(const QxVmkDataObjectSet&) {
  ReportNoCaseControl("complex eigenvalue analysis is not supported");
}

SolTable BuildSolTable() {
  using enum StepType;
  constexpr StepEntry kLinear = {Static, false};
  constexpr StepEntry kNonlinear = {Static, true};
  SolTable table = {
      {{kLinear}, {kStatics, WriteCaseControlSol101}},
      {{kNonlinear}, {106, WriteCaseControlSol106}},
      {{kNonlinear, kNonlinear}, {106, WriteCaseControlSol106}},
      {{kNonlinear, {Frequency, false}}, {106, WriteCaseControlSol106}},
      {{{DirectTransient, true}}, {109, WriteCaseControlSol129}},  // goes with linear transients
      {{{SteadyHeat, false}}, {153, WriteCaseControlSol153}},
      {{{TransientHeat, false}}, {159, WriteCaseControlSol159}},
  };
  // Each type is entered alone and behind one linear static step, so Frequency gives the keys
  // {Frequency} and {Static, Frequency}, both leading to 103. A nonlinear preload has to be listed
  // in the table above.
  const std::pair<StepType, Solution> withOrWithoutPreload[] = {
      {Frequency, {103, WriteCaseControlSol103}},
      {LinearBuckling, {105, WriteCaseControlSol105}},
      {DirectComplexFrequency, {107, RefuseComplexModes}},
      {DirectHarmonic, {108, WriteCaseControlSol108}},
      {DirectTransient, {109, WriteCaseControlSol109}},
      {ModalComplexFrequency, {110, RefuseComplexModes}},
      {ModalHarmonic, {111, WriteCaseControlSol111}},
      {LinearModalTransient, {112, WriteCaseControlSol112}},
  };
  for (const auto& [type, solution] : withOrWithoutPreload) {
    const StepEntry entry = {type, false};
    table.emplace(StepSequence{entry}, solution);
    table.emplace(StepSequence{kLinear, entry}, solution);
  }
  return table;
}

// Built once and never changed, so the pointers into it that FindSolution hands out stay valid for
// as long as a Choice holds them.
const SolTable& GetSolTable() {
  static const SolTable table = BuildSolTable();
  return table;
}

const Solution* FindSolution(std::span<const StepEntry> steps) {
  const auto found = GetSolTable().find({steps.begin(), steps.end()});
  return found == GetSolTable().end() ? nullptr : &found->second;
}

// A pair that is not in the table still fits when its two steps, looked up alone, have the same
// number: two linear static steps give 101 and 101, so 101. For a single step the fallback repeats
// the failed lookup and gives null.
const Solution* FindSolutionOfChunk(std::span<const StepEntry> chunk) {
  if (const Solution* whole = FindSolution(chunk)) return whole;
  const Solution* first = FindSolution(chunk.first(1));
  const Solution* last = FindSolution(chunk.last(1));
  return first && last && first->number == last->number ? first : nullptr;
}

// Steps are looked up two at a time, but a preload is not parted from the step that it serves.
std::size_t ChunkSize(std::span<const StepEntry> steps) {
  // For Static, Static, Frequency, all linear, the first step goes alone, so that the next chunk
  // is Static with Frequency, which gives 103. Cut by twos, Frequency would lose its preload.
  // Needs at least one step.
  const bool preloadIsNext = steps.size() > 2 && steps[1].first == StepType::Static &&
                             steps[2].first != StepType::Static &&
                             FindSolution(steps.subspan(1, 2));
  return steps.size() == 1 || preloadIsNext ? 1 : 2;
}

// None when an entry is no step or has no step parameter.
std::optional<StepSequence> SequenceOf(const QxVmkDataSubCase& subcase) {
  StepSequence sequence;
  for (const QxVmkDataObject* entry : GetGroupObjects(subcase.GetAnalysisStepGroup())) {
    const auto* step = dynamic_cast<const QxVmkDataAnalysisStep*>(entry);
    if (!step || !StepParamOf(*step)) return std::nullopt;
    const StepType type = StepTypeOf(*step);
    // Other types get false whatever their settings, as the table holds them only as linear and
    // the lookup compares the flag.
    const bool mayBeNonlinear = type == StepType::Static || type == StepType::DirectTransient;
    sequence.emplace_back(type, mayBeNonlinear && IsNonlinear(*step));
  }
  return sequence;
}

// What the subcases seen so far agree on. A disagreement is only noted, and the later subcases are
// still checked; a false result ends the whole run at once.
struct Choice {
  // False for a step that no solution knows.
  bool Consider(std::span<const StepEntry> steps) {
    while (!steps.empty()) {
      const auto chunk = steps.first(ChunkSize(steps));
      steps = steps.subspan(chunk.size());
      const Solution* fitting = FindSolutionOfChunk(chunk);
      if (!fitting && chunk.size() == 1) return false;
      if (fitting ? !Agree(*fitting) : !solution) {
        disagreement = true;
        break;
      }
    }
    return true;
  }

  // Linear statics go with any solution.
  bool Agree(const Solution& other) {
    // 101 after 103 leaves 103 in place, and 103 after 101 replaces it, so linear statics may come
    // before or after; 103 and 105 clash.
    if (solution && other.number == kStatics) return true;
    if (solution && solution->number != kStatics && solution->number != other.number) return false;
    solution = &other;
    return true;
  }

  const Solution* solution = nullptr;
  bool disagreement = false;
};

bool ConsiderSubcase(const QxVmkDataObjectSet& model, const QxVmkDataSubCase& subcase,
                     Choice& choice) {
  const MessageSubject subject("subcase", subcase.id);
  const std::optional<StepSequence> steps = SequenceOf(subcase);
  // The lookup by id gives one subcase, so of two with the same id at least one is not the one
  // found and is refused here.
  if (FindSubCaseById(model, subcase.id) != &subcase) {
    ReportNoCaseControl("two subcases have this id");
  } else if (!steps || !choice.Consider(*steps)) {
    ReportNoCaseControl("it has a step that no solution analyses");
  } else {
    // An empty sequence passes Consider without changing the choice, so a subcase without steps
    // does not keep the others from being written.
    if (steps->empty()) Warn("it has no steps; not written");
    return true;
  }
  return false;
}

// An initial temperature may have an id although the model holds no load set of that id.
void ReserveInitialTemperatureIds(const QxVmkDataObjectSet& model) {
  for (const PlacedStep& placed : AllSteps(model)) {
    const QxVmkDataInitialCondition* initial = InitialConditionOf(*placed.step);
    if (initial) SubPartContext().ReserveId(IdKind::Load, initial->GetInitLoadSetId());
  }
}

// 0 for a subcase of the deck that is not written.
int WrittenNumberOf(const QxVmkDataObjectSet& model, SubcaseKey key, const SubcaseRecord& record) {
  // Goes from the deck's key to the step in the model, and from there to the key in the written
  // deck, which the trial write must have recorded.
  const std::optional<StepRef> place = LookupImportStep(key);
  const std::optional<SubcaseKey> written = place ? LookupExportStepMap(*place) : std::nullopt;
  if (!place || !written) return 0;
  // The static subcase whose loads a buckling step carries comes back as that step's STATSUB.
  const bool isCarried = record[CaseKeyword::Method] == 0 &&
                         StepTypeOf(*FindStep(model, *place)) == StepType::LinearBuckling;
  return isCarried ? WrittenSelectionOf(*place, CaseKeyword::Statsub) : written->number;
}

}  // namespace

bool WriteSolutionControl(const QxVmkDataObjectSet& model) {
  const MessageSubject subject("");
  const std::vector<QxVmkDataSubCase*> subcases = ObjectsOf<QxVmkDataSubCase>(model);
  if (subcases.empty()) {
    ReportError(Message::NoSubcase);
    return false;
  }
  Choice choice;
  for (const QxVmkDataSubCase* subcase : subcases) {
    if (!ConsiderSubcase(model, *subcase, choice)) return false;
  }
  if (choice.disagreement) {
    ReportNoCaseControl("no one solution analyses all the steps");
  } else if (!choice.solution) {
    ReportNoCaseControl("no subcase has a step");
    return false;
  } else {
    ReserveInitialTemperatureIds(model);
    choice.solution->write(model);
  }
  return true;
}

void WarnOfChangedCaseControl(const QxVmkDataObjectSet& model) {
  const QxVmkNastranSubPartContext& context = SubPartContext();
  if (context.subcases.empty()) return;
  {
    // No file is open, so all that this leaves is the record of what would be written.
    const MutedMessages muted;
    WriteSolutionControl(model);
  }
  if (context.exportSolNumber == 0 && !ObjectsIn(model, category::kSubcase).empty()) {
    WarnAbout("SOL", context.solNumber,
              "its subcases cannot come back under one SOL; the written deck would have no case "
              "control");
  } else if (context.exportSolNumber != 0 && context.exportSolNumber != context.solNumber) {
    WarnAbout("SOL", context.solNumber,
              "its subcases come back under SOL " + std::to_string(context.exportSolNumber));
  }
  for (const auto& [key, record] : context.subcases) {
    // Only the first step of a subcase is looked at, so a subcase of several steps is named once.
    // A deck subcase 10 that comes back as 2 is named "10 (now 2)".
    const int number = key.step == 1 ? WrittenNumberOf(model, key, record) : 0;
    if (number == 0 || number == key.number) continue;
    const MessageSubject subject(
        "subcase", std::to_string(key.number) + " (now " + std::to_string(number) + ")");
    Warn("it comes back under another number");
  }
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
