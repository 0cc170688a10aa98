/*
 * Works out which load sets of the model take the values of a card, and at what scale. StepsOfDeck
 * indexes the steps once by the sets their subcases select and gives steps with different loads
 * separate load sets. Combinations are recorded by member and dynamic loads by EXCITEID, so
 * ResolveLoadTargets can climb from a SID to the steps that reach it; EnsureSubcaseLoadSets starts
 * from an SPC or temperature set and makes load sets where steps lack one. The state lives at
 * namespace level and resolved SIDs are cached, so recording comes first and ResetLoadTargets goes
 * between decks.
 */
#include "src/bdf/loads/load_targets.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <tuple>

#include "src/bdf/context/sub_part_context.h"
#include "src/bdf/share/lookup/lookup.h"
#include "src/bdf/share/text/messages.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

using Model = QxVmkDataObjectSet;
using Step = QxVmkDataAnalysisStep;
using Selection = std::pair<CaseKeyword, int>;
using Form = QxDynamicLoadRecord::Form;

// The sets of a step of which the model keeps no record.
struct StepSets {
  CaseKeyword loadKeyword = CaseKeyword::Load;
  int temperatures = 0;
  int initialTemperatures = 0;
  bool onlyExtractsModes = false;
};

// Steps get the same loads when they agree in load set, its keyword, domain, temperature set and
// SPC set.
using Signature = std::tuple<int, CaseKeyword, LoadDomain, int, int>;

// The selecting map keeps the ids from the case control even after a split moves a step to a new
// load set.
struct DeckSteps {
  std::map<const Step*, StepSets> sets;
  std::map<Selection, Steps> selecting;
  bool heatTransfer = false;
  bool spcSetsCarryLoads = false;
  std::map<Signature, int> madeLoadSets;
};

struct Term {
  double scale;
  int setId;
};

// Built for one deck and returned whatever model is passed later. It holds bare pointers to that
// model's steps, so it must be reset before another model is read.
std::optional<DeckSteps> deckSteps;
std::set<Selection> combinationIds;
std::map<Selection, std::vector<Term>> LoadCombinationTerms;         // by member
std::map<int, std::vector<QxDynamicLoadRecord>> DynamicLoadRecords;  // by EXCITEID
std::set<int> lostExcitations;
std::map<int, LoadTargets> targetsOfSid;
std::map<Selection, LoadTargets> targetsOfSelection;

LoadDomain DomainOf(const Step& step) { return LoadDomainOf(StepTypeOf(step)); }

// A step that only extracts modes takes no values from its SPC set, so it has its own loads beside
// a step of that set that does.
Signature SignatureOf(DeckSteps& deck, const Step& step) {
  const StepSets& sets = deck.sets[&step];
  const bool takesSpcValues = deck.spcSetsCarryLoads && !sets.onlyExtractsModes;
  return {step.GetLoadSet(), sets.loadKeyword, DomainOf(step), sets.temperatures,
          takesSpcValues ? step.GetSpcSet() : 0};
}

// A new id unless `id` is given.
int CreateLoadSet(Model& model, int id = 0) {
  if (id == 0) id = SubPartContext().NextId(IdKind::Load);
  SubPartContext().ReserveId(IdKind::Load, id);
  return CreateObject<QxVmkDataLoadSet>(model, "default", id).id;
}

// The first step keeps the set.
void SplitSharedLoadSets(Model& model, DeckSteps& deck) {
  std::set<int> kept;
  std::map<Signature, int> loadSets;
  for (const auto& [place, step] : AllSteps(model)) {
    const int shared = step->GetLoadSet();
    if (shared == 0) continue;
    // The key holds the load set's id, so it is formed before SetLoadSet changes it. Where steps
    // 1, 2 and 3 all have set 10 and only step 1 has temperature set 5, step 1 keeps 10, step 2
    // gets a new set and step 3 finds that one under the equal signature.
    const auto [own, isNew] = loadSets.try_emplace(SignatureOf(deck, *step), shared);
    if (isNew && !kept.insert(shared).second) own->second = CreateLoadSet(model);
    step->SetLoadSet(own->second);
  }
}

int InitialTemperatureSetOf(const SubcaseRecord& record, StepType type) {
  using enum CaseKeyword;
  // In a structural solution IC selects initial displacements.
  const int ic = IsHeatTransfer(type) ? record[Ic] : 0;
  // A transient heat step prefers IC to TEMPERATURE(INITIAL); another heat step uses IC only where
  // the latter is 0. With IC 4 and TEMPERATURE(INITIAL) 3 the first gets 4 and the second 3.
  const bool takesIc =
      ic != 0 && (type == StepType::TransientHeat || record[TemperatureInitial] == 0);
  return takesIc ? ic : record[TemperatureInitial];
}

// A buckling step has the records of two subcases, and its loads are those of the static one.
void NoteRecord(const SubcaseRecord& record, const Step& step, StepSets& sets) {
  using enum CaseKeyword;
  // A step can have two records, so DLOAD counts only if the step's load set is the one this
  // record names.
  if (record[Load] == 0 && record[Dload] != 0 && record[Dload] == step.GetLoadSet()) {
    sets.loadKeyword = Dload;
  }
  // The record without METHOD wins in either order: with temperature set 5 in the static record
  // and 7 in the one with METHOD, the result is 5. The value of the METHOD record stands only
  // while no other has given one.
  const auto note = [&record](int& set, int selected) {
    if (selected != 0 && (set == 0 || record[Method] == 0)) set = selected;
  };
  sets.onlyExtractsModes |=
      StepTypeOf(step) == StepType::Frequency || record.bucklesUnderStepBefore;
  note(sets.temperatures, record[TemperatureLoad]);
  note(sets.initialTemperatures, InitialTemperatureSetOf(record, StepTypeOf(step)));
}

DeckSteps& StepsOfDeck(Model& model) {
  using enum CaseKeyword;
  if (deckSteps) return *deckSteps;
  DeckSteps& deck = deckSteps.emplace();
  for (const auto& [key, record] : SubPartContext().subcases) {
    const std::optional<StepRef> place = LookupImportStep(key);
    if (const Step* step = place ? FindStep(model, *place) : nullptr) {
      NoteRecord(record, *step, deck.sets[step]);
    }
  }
  for (const auto& [place, step] : AllSteps(model)) {
    const StepSets& sets = deck.sets[step];
    for (const Selection& selection : {Selection{Spc, step->GetSpcSet()},
                                       {Mpc, step->GetMpcSet()},
                                       {sets.loadKeyword, step->GetLoadSet()},
                                       {TemperatureLoad, sets.temperatures},
                                       {TemperatureInitial, sets.initialTemperatures}}) {
      if (selection.second != 0) deck.selecting[selection].push_back(step);
    }
    deck.heatTransfer |= IsHeatTransfer(StepTypeOf(*step));
  }
  // In a heat deck load cards may be the first to file something by SPC set.
  deck.spcSetsCarryLoads = deck.heatTransfer;
  // Comes after the index is filled, so that a card's SID still finds steps whose load set gets a
  // new id here.
  SplitSharedLoadSets(model, deck);
  return deck;
}

// The set itself and the combinations that list it.
std::vector<Term> ExpandLoadCombination(CaseKeyword keyword, int sid) {
  // Terms are kept by member, so this climbs from a set to its users: if LOAD 100 lists set 5 at
  // 2.0, set 5 gives {2.0, 100} and {1.0, 5}. A member listed twice gives two terms, and both
  // count.
  const auto listed = LoadCombinationTerms.find({keyword, sid});
  std::vector<Term> terms =
      listed == LoadCombinationTerms.end() ? std::vector<Term>() : listed->second;
  // A combination that lists a member with its own id already stands for sid; adding 1.0 as well
  // would apply the loads twice.
  if (std::ranges::count(terms, sid, &Term::setId) == 0) terms.push_back({1.0, sid});
  return terms;
}

// One target for each of the load sets that the steps have among them.
void AppendSplitLoadSets(const Steps& steps, double scale, const QxDynamicLoadRecord& record,
                         LoadTargets& targets) {
  std::set<int> seen;
  for (const Step* step : steps) {
    // The domain of the first step holds for the others with the same load set, since sets are
    // split and made by signature, which includes the domain.
    if (seen.insert(step->GetLoadSet()).second) {
      targets.push_back({step->GetLoadSet(), scale, record, DomainOf(*step)});
    }
  }
}

// The steps in which the record is of use.
Steps FindSubcasesSelectingLoad(Model& model, int setId, const QxDynamicLoadRecord& record) {
  if (record.form == Form::Plain) return FindStepsSelecting(model, CaseKeyword::Load, setId);
  Steps steps = FindStepsSelecting(model, CaseKeyword::Dload, setId);
  const LoadDomain domain = record.IsTimeDomain() ? LoadDomain::Time : LoadDomain::Frequency;
  if (std::erase_if(steps, [domain](const Step* step) { return DomainOf(*step) != domain; }) > 0) {
    WarnAbout("dynamic load", record.sid,
              "it does not fit the kind of its subcase; left out there");
  }
  return steps;
}

const std::vector<QxDynamicLoadRecord>& GetDynamicRecords(int exciteId) {
  const auto found = DynamicLoadRecords.find(exciteId);
  if (found == DynamicLoadRecords.end()) ThrowError(Message::MissingDynamicLoad);
  return found->second;
}

bool IsExcited(int sid) {
  return DynamicLoadRecords.contains(sid) || lostExcitations.contains(sid);
}

void AppendDynamicTargets(Model& model, int exciteId, double scale, LoadTargets& targets) {
  if (!DynamicLoadRecords.contains(exciteId)) return;
  for (const QxDynamicLoadRecord& record : GetDynamicRecords(exciteId)) {
    for (const Term& term : ExpandLoadCombination(CaseKeyword::Dload, record.sid)) {
      // Scales multiply along the way: a set at 2.0 in a LOAD whose dynamic load stands at 1.5 in
      // a DLOAD arrives at 3.0. The record's own factor is not in this product but travels with
      // the target.
      AppendSplitLoadSets(FindSubcasesSelectingLoad(model, term.setId, record), scale * term.scale,
                          record, targets);
    }
  }
}

// A value on an SPC means nothing to a step's modes, and is no excitation in a dynamic step.
Steps StepsTakingSpcValues(DeckSteps& deck, Steps steps) {
  std::erase_if(steps, [&deck](const Step* step) { return deck.sets[step].onlyExtractsModes; });
  const auto isDynamic = [](const Step* step) {
    return !IsHeatTransfer(StepTypeOf(*step)) && DomainOf(*step) != LoadDomain::Static;
  };
  if (std::erase_if(steps, isDynamic) > 0) {
    Warn("in a dynamic subcase the values of this set are left out; its freedoms are held at zero");
  }
  return steps;
}

// The set made for steps that select a temperature set and no loads takes the temperature set's id
// where nothing else has it. The writer gives the set's temperatures its id, so a deck read again
// keeps the ids of its TEMPERATURE(LOAD) at every pass. 0 where it takes a new id.
int OwnIdOfMadeSet(Model& model, const DeckSteps& deck, CaseKeyword keyword, int setId) {
  using enum CaseKeyword;
  if (keyword != TemperatureLoad || setId <= 0 || FindLoadSetById(model, setId)) return 0;
  const auto selects = [&](CaseKeyword other) { return deck.selecting.contains({other, setId}); };
  const auto hasIt = [setId](const PlacedStep& placed) {
    return placed.step->GetLoadSet() == setId;
  };
  // With TEMPERATURE(LOAD) 7 and no other use of 7 the made set is 7; if a step also selects LOAD
  // 7, the answer is 0 and NextId supplies the id. A second set made for the same temperature set
  // finds 7 taken by the first one's step.
  const bool isFree = !selects(Load) && !selects(Dload) && !selects(TemperatureInitial) &&
                      std::ranges::none_of(AllSteps(model), hasIt);
  return isFree ? setId : 0;
}

}  // namespace

bool HasHeatTransferStep(Model& model) { return StepsOfDeck(model).heatTransfer; }

const Steps& FindStepsSelecting(Model& model, CaseKeyword keyword, int setId) {
  static const Steps kNone;
  const auto& selecting = StepsOfDeck(model).selecting;
  const auto found = selecting.find({keyword, setId});
  return found == selecting.end() ? kNone : found->second;
}

void ReportNestedCombination(std::string_view cardName, int member) {
  const std::string id = std::to_string(member);
  ReportError("member " + id + " is " + std::string(cardName) + " " + id +
              ", and combinations do not nest; member left out");
}

void NoteCombinationId(CaseKeyword keyword, int sid) { combinationIds.insert({keyword, sid}); }

bool IsCombinationId(CaseKeyword keyword, int id) { return combinationIds.contains({keyword, id}); }

void RecordLoadCombinationTerm(CaseKeyword keyword, int memberId, int combinationId, double scale) {
  LoadCombinationTerms[{keyword, memberId}].push_back({scale, combinationId});
}

void RecordDynamicLoadRecord(const QxDynamicLoadRecord& record) {
  DynamicLoadRecords[record.exciteId].push_back(record);
}

void RecordLostExcitation(int exciteId) { lostExcitations.insert(exciteId); }

bool ReachesSubcase(Model& model, CaseKeyword keyword, int sid) {
  // An excited set counts as reached even if its dynamic load is selected nowhere or was left out;
  // WarnOfUnselectedDynamicLoads reports the first case.
  if (keyword == CaseKeyword::Load && IsExcited(sid)) return true;
  return !FindStepsSelecting(model, keyword, sid).empty();
}

void WarnOfUnselectedDynamicLoads(Model& model) {
  const auto isSelected = [&model](const Term& term) {
    return ReachesSubcase(model, CaseKeyword::Dload, term.setId);
  };
  for (const auto& [exciteId, records] : DynamicLoadRecords) {
    for (const QxDynamicLoadRecord& record : records) {
      if (std::ranges::none_of(ExpandLoadCombination(CaseKeyword::Dload, record.sid), isSelected)) {
        const MessageSubject subject("dynamic load", record.sid);
        Warn(Message::LoadSetNotSelected);
      }
    }
  }
}

std::vector<int> LoadCombinationsOf(int sid) {
  std::vector<int> combinations;
  for (const Term& term : ExpandLoadCombination(CaseKeyword::Load, sid)) {
    if (term.setId != sid) combinations.push_back(term.setId);
  }
  return combinations;
}

const LoadTargets& ResolveLoadTargets(Model& model, int sid) {
  const auto [known, isNew] = targetsOfSid.try_emplace(sid);
  LoadTargets& targets = known->second;
  // The entry is made before it is filled, so an empty answer is cached too and its warning comes
  // once. Map entries do not move, so the returned reference outlasts later calls.
  if (!isNew) return targets;
  bool lostExcitation = false;
  for (const Term& term : ExpandLoadCombination(CaseKeyword::Load, sid)) {
    lostExcitation |= lostExcitations.contains(term.setId);
    // Each term is tried both ways, as a LOAD selection and as an EXCITEID. For a FORCE in set 5
    // that LOAD 100 lists at 2.0, a static step with LOAD 100 gives its load set at 2.0.
    AppendSplitLoadSets(FindSubcasesSelectingLoad(model, term.setId, {}), term.scale, {}, targets);
    AppendDynamicTargets(model, term.setId, term.scale, targets);
  }
  if (targets.empty() && lostExcitation) {
    Warn("this load set is left out with the dynamic load that excites it");
  } else if (targets.empty()) {
    Warn(Message::LoadSetNotSelected);
  }
  if (std::ranges::any_of(targets, [](const QxLoadTarget& target) {
        return target.record.form == Form::Plain && target.domain != LoadDomain::Static;
      })) {
    Warn("a dynamic subcase selects this set by LOAD; it becomes a constant excitation there");
  }
  return targets;
}

LoadTargets ResolveDynamicTargets(Model& model, int exciteId) {
  LoadTargets targets;
  AppendDynamicTargets(model, exciteId, 1.0, targets);
  return targets;
}

const LoadTargets& EnsureSubcaseLoadSets(Model& model, CaseKeyword keyword, int setId) {
  const auto [known, isNew] = targetsOfSelection.try_emplace({keyword, setId});
  if (!isNew) return known->second;
  DeckSteps& deck = StepsOfDeck(model);
  Steps steps = FindStepsSelecting(model, keyword, setId);
  if (keyword == CaseKeyword::Spc) {
    // Constraints are read before loads, so the sets are still empty.
    if (!std::exchange(deck.spcSetsCarryLoads, true)) SplitSharedLoadSets(model, deck);
    steps = StepsTakingSpcValues(deck, std::move(steps));
  }
  for (Step* step : steps) {
    if (step->GetLoadSet() != 0) continue;
    // The signature is taken with load set 0, so steps that agree in the rest share the made set.
    // Two static steps with TEMPERATURE(LOAD) 7 and no loads get one set; if one of them is
    // dynamic, each gets its own.
    int& made = deck.madeLoadSets[SignatureOf(deck, *step)];
    if (made == 0) made = CreateLoadSet(model, OwnIdOfMadeSet(model, deck, keyword, setId));
    step->SetLoadSet(made);
  }
  AppendSplitLoadSets(steps, 1.0, {}, known->second);
  for (QxLoadTarget& target : known->second) target.isMerged = true;
  return known->second;
}

void ResetLoadTargets() {
  // Records and answers go together; a cached target kept alone would name load sets of the old
  // model.
  deckSteps.reset();
  combinationIds.clear();
  LoadCombinationTerms.clear();
  DynamicLoadRecords.clear();
  lostExcitations.clear();
  targetsOfSid.clear();
  targetsOfSelection.clear();
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
