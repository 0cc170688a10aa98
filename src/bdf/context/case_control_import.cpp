/*
 * Turns the SOL text and the case-control entries of a parsed deck into subcase records in the
 * shared context, from which the analysis steps are then built. ImportSolution has to run first,
 * because a HEAT entry is judged against the solution number it stores. ImportCaseControl then
 * feeds each entry to ReadEntry, which fills the record of the subcase the entry names, and notes
 * the deck's parameters before it has the steps built.
 */
#include "src/bdf/context/case_control_import.h"

#include <algorithm>
#include <set>

#include "src/bdf/context/missing_cards.h"
#include "src/bdf/context/step_builders.h"
#include "src/bdf/context/sub_part_context.h"
#include "src/bdf/python/card_fields.h"
#include "src/bdf/python/python_values.h"
#include "src/bdf/share/text/messages.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

namespace py = boost::python;

// These only say what is printed or plotted.
constexpr std::string_view kOutputEntries[] = {
    "ACCELERATION",  "BOUTPUT",       "DISPLACEMENTS", "ECHO",      "ECHOOFF",     "ECHOON",
    "EDE",           "EKE",           "ELFORCES",      "ELSDCON",   "ELSTRAIN",    "ELSTRESS",
    "ELSUM",         "ENTHALPY",      "ESE",           "FLUX",      "FORCES",      "GPFORCES",
    "GPKE",          "GPSDCON",       "GPSTRAIN",      "GPSTRESS",  "GROUNDCHECK", "HDOT",
    "LABEL",         "LINES",         "MAXLINES",      "MEFFMASS",  "MPCFORCES",   "NLLOAD",
    "NLSTRESS",      "OFREQUENCY",    "OLOAD",         "OTIME",     "OUTPUT",      "PAGE",
    "SACCELERATION", "SDISPLACEMENT", "SET",           "SPCFORCES", "STRAINS",     "STRESSES",
    "STRFIELD",      "SUBTITLE",      "SVECTOR",       "SVELOCITY", "THERMAL",     "TITLE",
    "VECTOR",        "VELOCITY",      "WEIGHTCHECK",
};

bool IsOutputEntry(std::string_view name) {
  // From four letters on, a name counts as an abbreviation: DISP matches DISPLACEMENTS. Shorter
  // ones must match in full, so SET is known and DIS is not; without this an empty name would be a
  // prefix of every entry.
  constexpr std::size_t kShortestAbbreviation = 4;
  return std::ranges::any_of(kOutputEntries, [name](std::string_view full) {
    return name.size() < kShortestAbbreviation ? full == name : full.starts_with(name);
  });
}

std::string FirstText(const py::object& entry, const char* attribute) {
  const std::vector<std::string> texts = PyObjectToStringList(entry.attr(attribute));
  return texts.empty() ? "" : texts.front();
}

int GetCaseItemId(const py::object& entry) { return ParseInt(FirstText(entry, "id")); }
std::string GetCaseItemText(const py::object& entry) { return FirstText(entry, "value"); }
int GetCaseItemValue(const py::object& entry) { return ParseInt(GetCaseItemText(entry)); }

StepType GetAnalysisTypeBySolName(std::string_view name) {
  using enum StepType;
  static const std::map<std::string_view, StepType> kTypes = {
      {"STATICS", Static},
      {"MODES", Frequency},
      {"DFREQ", DirectHarmonic},
      {"MFREQ", ModalHarmonic},
      {"MTRAN", LinearModalTransient},
      {"HEAT", SteadyHeat},
      {"HSTAT", SteadyHeat},
      {"HSTRAN", TransientHeat},
      {"NLSTATICS", Static},
      {"NLTRAN", DirectTransient},
  };
  // Names have to match whole; one that is not listed gives None, after a warning. STATICS and
  // NLSTATICS both give Static, so the result does not tell them apart.
  if (const auto found = kTypes.find(name); found != kTypes.end()) return found->second;
  Warn(Message::UnknownAnalysisType);
  return None;
}

// Linear statics asked for heat transfer is linear steady heat transfer; no other structural
// solution analyses heat.
StepType ReadAnalysisEntry(std::string_view entry, const std::string& name) {
  const MessageSubject subject(entry, name);
  const auto kind = SubPartContext().solKinds.find(SubPartContext().solNumber);
  // A solution number missing from solKinds passes this test, so HEAT is refused only for a known
  // solution of another kind: under SOL 103 it gives None, under SOL 101 SteadyHeat.
  if (name == "HEAT" && kind != SubPartContext().solKinds.end() &&
      kind->second != SolutionKind::Statics && kind->second != SolutionKind::SteadyHeat &&
      kind->second != SolutionKind::TransientHeat) {
    Warn("heat transfer needs SOL 101, 153 or 159; the subcase becomes a structural one");
    return StepType::None;
  }
  return GetAnalysisTypeBySolName(name);
}

// Every subcase repeats the entries above it, so an unknown one is reported only the first time.
void ReadEntry(const QxNastranTransObj& entry, std::set<std::string>& reported) {
  const py::object* object = entry.GetObject();
  if (!object || object->is_none()) ThrowError(Message::EntryWithoutObject);
  QxVmkNastranSubPartContext& context = SubPartContext();
  const std::string name = entry.GetType();
  const SubcaseKey key = {GetCaseItemId(*object)};
  if (name == "SUBCASE") {
    // try_emplace leaves a record that exists untouched, and a subcase with no further entries
    // still gets one.
    context.subcases.try_emplace(key);
  } else if (name == "ANALYSIS") {
    context.subcases[key].analysisType = ReadAnalysisEntry(name, GetCaseItemText(*object));
  } else if (name == "APP") {
    // The older executive form of ANALYSIS = HEAT, for every subcase that does not say otherwise.
    context.subcases[key].analysisType = ReadAnalysisEntry(name, "HEAT");
  } else if (const auto known = context.keywordIds.find(name); known != context.keywordIds.end()) {
    // Aliases share a slot, so TSTEP and TSTEPNL in one subcase both set Tstep and the entry read
    // last stays.
    context.subcases[key][known->second] = GetCaseItemValue(*object);
  } else if (reported.insert(name).second) {
    const MessageSubject subject(IsOutputEntry(name) ? "output request" : "case control", name);
    Warn(Message::UnknownCaseKeyword);
  }
}

// They have a say in which steps the subcases become.
void NoteParameters(const CardTable& bulk) {
  if (!bulk.contains("params")) return;
  for (const auto& [name, cards] : bulk.at("params")) {
    for (const QxNastranTransObj& card : cards) {
      const CardFields fields(RawFieldsOf(*card.GetObject()));
      // A parameter given twice keeps the value read last.
      SubPartContext().deckParams[std::string(fields.Text(1))] = fields.Real(2);
    }
  }
}

}  // namespace

void ImportSolution(const QxBdfStates& states) {
  const std::optional<int> number = LeadingInt(states.sol);
  const MessageSubject subject("SOL", states.sol);
  if (!number && !states.sol.empty()) Warn(Message::SolutionNotRead);
  // Text without a number is stored as 0, and an empty SOL gives 0 with no warning.
  SubPartContext().SetSolNumber(number.value_or(0));
}

void ImportCaseControl(QxVmkDataObjectSet& model, const QxBdfStates& states,
                       const std::map<std::string, Category>& keyCategory) {
  // Nothing further runs here, so such a deck gets no analysis steps from this function.
  if (states.controlCase.empty()) return Warn(Message::NoCaseControl);
  const auto& [group, subcases] = *states.controlCase.begin();
  if (!keyCategory.contains(group)) ThrowError(Message::ImportStopped);

  std::set<std::string> reported;
  for (const auto& [number, entries] : subcases) {
    // The number is only checked; the record is chosen by the id that each entry carries.
    if (!LeadingInt(number)) throw std::invalid_argument("invalid stoi argument");
    for (const QxNastranTransObj& entry : entries) ReadEntry(entry, reported);
  }
  // Subcase 0 stands for the entries above the first subcase.
  if (SubPartContext().subcases.size() > 1) SubPartContext().subcases.erase(SubcaseKey{0});

  const CardlessSelections cardless = CardlessSelectionsOf(states.findings);

  NoteParameters(states.bulkCards);
  {
    const MessageSubject subject("SOL", states.sol);
    BuildAnalysisSteps(model);
  }
  // This looks up the steps in the model that the selections belong to, so it can only come after
  // they are built.
  ReportWhatRunsInstead(model, cardless);
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
