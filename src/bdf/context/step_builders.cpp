#include "src/bdf/context/step_builders.h"

#include <algorithm>
#include <set>

#include "src/bdf/context/sub_part_context.h"
#include "src/bdf/share/lookup/lookup.h"
#include "src/bdf/share/steps/step_creation.h"
#include "src/bdf/share/steps/step_settings.h"
#include "src/bdf/share/steps/steps.h"
#include "src/bdf/share/text/messages.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

using Model = QxVmkDataObjectSet;
using enum CaseKeyword;

std::map<SubcaseKey, SubcaseRecord>& Records() { return SubPartContext().subcases; }

// The first of the two that the record gives.
CaseKeyword LinkOf(const SubcaseRecord& record, CaseKeyword first, CaseKeyword second) {
  return record[first] != 0 ? first : second;
}

// A link that has been followed is taken out of the record, so that those which remain can be
// reported.
int TakeLink(SubcaseRecord& record, CaseKeyword first, CaseKeyword second) {
  return std::exchange(record[LinkOf(record, first, second)], 0);
}

std::string NameOf(CaseKeyword keyword) { return SubPartContext().keywordNames.at(keyword); }

void WarnIfTyped(const SubcaseRecord& record) {
  if (record.analysisType != StepType::None) Warn(Message::AnalysisEntryUnused);
}

// The model's subcase that begins with the static step of that subcase of the deck.
int SubcaseOfPreload(Model& model, int number) {
  if (const std::optional<StepRef> place = LookupImportStep({number})) return place->subcaseId;
  return AddAnalysisStep(model, {number}, kNewSubcase, StepType::Static, Perturbation::Off)
      .subcaseId;
}

void BuildOneStepEach(Model& model, StepType type, Perturbation perturbation) {
  const bool isTransient = type == StepType::DirectTransient || type == StepType::TransientHeat;
  for (const auto& [key, record] : Records()) {
    const MessageSubject subject("subcase", key.number);
    if (isTransient && record[Tstep] == 0) ThrowError(Message::TransientWithoutTstep);
    if (isTransient && record[Dload] == 0) ThrowError(Message::TransientWithoutDload);
    WarnIfTyped(record);
    AddAnalysisStep(model, key, kNewSubcase, type, perturbation);
  }
}

// A subcase that asks for heat transfer is steady heat transfer, as in SOL 153. A held freedom of
// the model is a temperature once it has a heat-transfer step, so a structural subcase beside one
// could only come back as something else.
void BuildStepsSol101(Model& model) {
  const auto isHeat = [](const auto& entry) {
    return entry.second.analysisType == StepType::SteadyHeat;
  };
  if (!std::ranges::any_of(Records(), isHeat)) {
    return BuildOneStepEach(model, StepType::Static, Perturbation::Off);
  }
  std::erase_if(Records(), [](const auto& entry) {
    if (entry.second.analysisType == StepType::SteadyHeat) return false;
    const MessageSubject subject("subcase", entry.first.number);
    ReportError(
        "a structural subcase cannot share SOL 101 with heat transfer; left out with its "
        "loads and constraints");
    return true;
  });
  BuildOneStepEach(model, StepType::SteadyHeat, Perturbation::On);
}
void BuildStepsSol129(Model& model) {
  BuildOneStepEach(model, StepType::DirectTransient, Perturbation::On);
}
void BuildStepsSol153(Model& model) {
  BuildOneStepEach(model, StepType::SteadyHeat, Perturbation::On);
}
void BuildStepsSol159(Model& model) {
  BuildOneStepEach(model, StepType::TransientHeat, Perturbation::On);
}

void BuildStepsSol106(Model& model) {
  std::map<SubcaseKey, SubcaseRecord> modeRecords;
  int subcaseId = kNewSubcase;
  for (auto& [key, record] : Records()) {
    const MessageSubject subject("subcase", key.number);
    WarnIfTyped(record);
    const StepRef place =
        AddAnalysisStep(model, key, subcaseId, StepType::Static, Perturbation::Off);
    if (record[Method] == 0) continue;

    // The modes of the loaded structure are a second step, with the same constraints.
    subcaseId = place.subcaseId;
    const SubcaseKey second = {key.number, 2};
    AddAnalysisStep(model, second, subcaseId, StepType::Frequency, Perturbation::On);
    SubcaseRecord& modes = modeRecords[second];
    modes[Spc] = record[Spc];
    modes[Mpc] = record[Mpc];
    modes[TemperatureInitial] = record[TemperatureInitial];
    modes[Method] = std::exchange(record[Method], 0);
  }
  Records().merge(modeRecords);
}

// A modal response extracts its modes once, by the first METHOD of the deck. Gives the subcases
// that are there for nothing else.
std::set<int> ShareFirstMethod() {
  int first = 0;
  std::set<int> onlyForModes;
  for (const auto& [key, record] : Records()) {
    if (first == 0) first = record[Method];
    if (record[Method] != 0 && record[Load] == 0 && record[Dload] == 0 &&
        record[TemperatureLoad] == 0) {
      onlyForModes.insert(key.number);
    }
  }
  for (auto& [key, record] : Records()) {
    if (record[Method] == 0 && record[Dload] != 0) record[Method] = first;
    onlyForModes.erase(record[Statsub]);
    onlyForModes.erase(record[StatsubPreload]);
  }
  return onlyForModes;
}

// A subcase is dynamic when it has all the `needed` selections; the others are of `otherType`.
void BuildDynamicSteps(Model& model, StepType type, std::initializer_list<CaseKeyword> needed,
                       StepType otherType = StepType::Static) {
  const bool isModal = type == StepType::ModalHarmonic || type == StepType::LinearModalTransient;
  const std::set<int> onlyForModes = isModal ? ShareFirstMethod() : std::set<int>();
  std::set<int> others;
  for (const auto& [key, record] : Records()) {
    const auto lacks = [&selected = record](CaseKeyword keyword) { return selected[keyword] == 0; };
    if (std::ranges::any_of(needed, lacks) && !onlyForModes.contains(key.number)) {
      others.insert(key.number);
    }
  }
  // Only a dynamic subcase follows its link; the others leave it out.
  std::set<int> preloads;
  for (const auto& [key, record] : Records()) {
    if (!others.contains(key.number)) preloads.insert({record[Statsub], record[StatsubPreload]});
  }
  for (auto& [key, record] : Records()) {
    const MessageSubject subject("subcase", key.number);
    const bool isDynamic = !others.contains(key.number);
    if (isDynamic || type != StepType::ModalHarmonic) WarnIfTyped(record);
    if (isDynamic) {
      if (isModal && record[Method] == 0) Warn(Message::ModalStepWithoutMethod);
      const CaseKeyword link = LinkOf(record, Statsub, StatsubPreload);
      const int preload = TakeLink(record, Statsub, StatsubPreload);
      const bool hasPreload = preload != 0 && others.contains(preload);
      // A solver stops on such a deck, so the one written runs an analysis that it never asked for.
      if (preload != 0 && !hasPreload) {
        ReportError(NameOf(link) + " " + std::to_string(preload) +
                    " names no static subcase; left out, so no static step comes before this one");
      }
      const int subcaseId = hasPreload ? SubcaseOfPreload(model, preload) : kNewSubcase;
      const StepRef place = AddAnalysisStep(model, key, subcaseId, type, Perturbation::On);
      // A subcase that is only there for the modes must not gain the default time steps.
      auto* increment = record[Tstep] == 0 ? IncrementOf(*FindStep(model, place)) : nullptr;
      if (increment) increment->SetEndTime(0.0);
    } else if (otherType == StepType::Static ||
               (key.number != 0 && preloads.contains(key.number))) {
      SubcaseOfPreload(model, key.number);
    } else {
      Warn("it has no TSTEP, and becomes a transient step with default time steps");
      AddAnalysisStep(model, key, kNewSubcase, otherType, Perturbation::Off);
    }
  }
}

void BuildStepsSol103(Model& model) { BuildDynamicSteps(model, StepType::Frequency, {Method}); }
void BuildStepsSol108(Model& model) {
  BuildDynamicSteps(model, StepType::DirectHarmonic, {Frequency, Dload});
}
void BuildStepsSol109(Model& model) {
  BuildDynamicSteps(model, StepType::DirectTransient, {Tstep}, StepType::DirectTransient);
}
void BuildStepsSol111(Model& model) {
  BuildDynamicSteps(model, StepType::ModalHarmonic, {Frequency, Dload});
}
void BuildStepsSol112(Model& model) {
  BuildDynamicSteps(model, StepType::LinearModalTransient, {Tstep, Dload});
}

// The static subcases behind a buckling subcase; 0 for none.
struct BucklingSources {
  int preload = 0;
  int load = 0;
};

// A solver stops on a link that names no static subcase; the deck written in its place buckles
// under other loads, so the error says which.
BucklingSources TakeBucklingSources(SubcaseRecord& record, const std::set<int>& statics) {
  const CaseKeyword loadLink = LinkOf(record, Statsub, StatsubBuckling);
  BucklingSources sources = {std::exchange(record[StatsubPreload], 0),
                             TakeLink(record, Statsub, StatsubBuckling)};
  const auto namesNone = [&statics](int number) {
    return number != 0 && !statics.contains(number);
  };
  if (namesNone(sources.preload)) {
    ReportError(NameOf(StatsubPreload) + " " + std::to_string(sources.preload) +
                " names no static subcase; left out, so the buckling step has no preload");
    sources.preload = 0;
  }
  const int unknownLoad = namesNone(sources.load) ? std::exchange(sources.load, 0) : 0;
  const bool isGiven = sources.load != 0;
  if (sources.load == 0 && !statics.empty()) {
    // As in a solver, the first static subcase is the default.
    const bool skipPreload = *statics.begin() == sources.preload && statics.size() > 1;
    sources.load = *std::next(statics.begin(), skipPreload ? 1 : 0);
  }
  // A preload is written as the static subcase before the buckling step, and a buckling load of
  // nothing has no card to be written with: the preload's loads are the ones that it buckles under.
  const auto& records = Records();
  const auto loadless = [&records](int number) {
    const SubcaseRecord& load = records.at({number});
    return load[Load] == 0 && load[TemperatureLoad] == 0;
  };
  if (sources.preload != 0 && sources.load != 0 && loadless(sources.load)) {
    ReportError((isGiven ? NameOf(loadLink) + " " + std::to_string(sources.load) + " names"
                         : "its first static subcase, " + std::to_string(sources.load) + ", is") +
                " a subcase without loads, under which nothing buckles; in its place the "
                "buckling step takes the loads of its preload, subcase " +
                std::to_string(sources.preload));
    sources.load = std::exchange(sources.preload, 0);
  }
  if (unknownLoad != 0) {
    ReportError(NameOf(loadLink) + " " + std::to_string(unknownLoad) +
                " names no static subcase; in its place the buckling step takes " +
                (sources.load != 0   ? "the loads of subcase " + std::to_string(sources.load)
                 : record[Load] != 0 ? "its own loads"
                                     : "no loads"));
  }
  return sources;
}

bool HasMassParameters() {
  const std::map<std::string, double>& given = SubPartContext().deckParams;
  return (given.contains("WTMASS") && !IsZero(given.at("WTMASS") - 1.0)) ||
         (given.contains("COUPMASS") && given.at("COUPMASS") > 0.0);
}

bool HaveSameConstraints(const SubcaseRecord& a, const SubcaseRecord& b) {
  return a[Spc] == b[Spc] && a[Mpc] == b[Mpc];
}

// The static subcases that become steps of their own, for their buckling steps to follow: where
// one of those has other constraints, or the deck has mass parameters, which only a static step
// can hold.
std::set<int> FollowedStatics(const std::map<int, BucklingSources>& sourcesOf) {
  std::set<int> followed;
  for (const auto& [number, sources] : sourcesOf) {
    if (sources.load == 0 || sources.preload != 0) continue;
    if (HasMassParameters() ||
        !HaveSameConstraints(Records().at({number}), Records().at({sources.load}))) {
      followed.insert(sources.load);
    }
  }
  return followed;
}

// A buckling step buckles under the loads of its static subcase, so loads that the buckling
// subcase selects itself are named as they go.
void WarnOfOwnLoads(const SubcaseRecord& record, const SubcaseRecord& load) {
  for (const CaseKeyword keyword : {Load, TemperatureLoad}) {
    if (record[keyword] == 0 || record[keyword] == load[keyword]) continue;
    Warn("its own " + NameOf(keyword) + " " + std::to_string(record[keyword]) +
         " is left out; the loads of its static subcase hold");
  }
}

// Otherwise a buckling step carries the loads and constraints of its static subcase.
void TakeOverBucklingLoad(SubcaseRecord& record, const SubcaseRecord& load) {
  if (!HaveSameConstraints(record, load)) {
    Warn("its own SPC and MPC are left out; those of its static subcase hold");
  }
  WarnOfOwnLoads(record, load);
  for (const CaseKeyword keyword : {Spc, Mpc, Load, TemperatureLoad}) {
    record[keyword] = load[keyword];
  }
}

// For a subcase that gives both the load and the METHOD. Gives the model's subcase.
int AddOwnStaticStep(Model& model, int number) {
  const SubcaseKey key = {number, 0};
  for (const CaseKeyword keyword : {Spc, Mpc, Load, TemperatureLoad, TemperatureInitial}) {
    Records()[key][keyword] = Records().at({number})[keyword];
  }
  return AddAnalysisStep(model, key, kNewSubcase, StepType::Static, Perturbation::Off).subcaseId;
}

void BuildStepsSol105(Model& model) {
  std::set<int> statics;
  for (const auto& [key, record] : Records()) {
    if (record[Method] == 0) statics.insert(key.number);
  }
  std::map<int, BucklingSources> sourcesOf;
  for (auto& [key, record] : Records()) {
    const MessageSubject subject("subcase", key.number);
    if (statics.contains(key.number)) {
      WarnIfTyped(record);
      continue;
    }
    if (record.analysisType == StepType::None) Warn(Message::AnalysisEntryUnused);
    sourcesOf[key.number] = TakeBucklingSources(record, statics);
  }

  const std::set<int> followed = FollowedStatics(sourcesOf);
  std::map<int, StepRef> loadCarriers;
  int withoutPreload = kNewSubcase;
  for (const auto& [number, sources] : sourcesOf) {
    const MessageSubject subject("subcase", number);
    SubcaseRecord& record = Records().at({number});
    int subcaseId = kNewSubcase;
    if (sources.preload == 0 &&
        (sources.load == 0 ? HasMassParameters() : followed.contains(sources.load))) {
      subcaseId = sources.load == 0 ? AddOwnStaticStep(model, number)
                                    : SubcaseOfPreload(model, sources.load);
      if (sources.load != 0) WarnOfOwnLoads(record, Records().at({sources.load}));
      record[Load] = record[TemperatureLoad] = 0;
      record.bucklesUnderStepBefore = true;
    } else {
      if (sources.load != 0) TakeOverBucklingLoad(record, Records().at({sources.load}));
      if (sources.preload != 0) subcaseId = SubcaseOfPreload(model, sources.preload);
    }
    const bool standsAlone = subcaseId == kNewSubcase;
    const StepRef place = AddAnalysisStep(model, {number}, standsAlone ? withoutPreload : subcaseId,
                                          StepType::LinearBuckling, Perturbation::On);
    if (standsAlone) withoutPreload = place.subcaseId;
    if (sources.load != 0) loadCarriers.try_emplace(sources.load, place);
  }
  // Last, because a subcase that is also a preload must keep the step of its own.
  for (const auto& [number, place] : loadCarriers) RegisterImportStep({number}, place);
}

// Whether the set holds a load of any kind, or of those that `isOfKind` takes, once the bulk data
// is read.
bool HoldsLoads(const Model& model, int id, bool (*isOfKind)(LoadType) = nullptr) {
  const QxVmkDataLoadSet* set = id == 0 ? nullptr : FindLoadSetById(model, id);
  if (!set) return false;
  const QxVmkDictInt32Pointer groups = set->GetLoadGroupDict();
  return std::ranges::any_of(groups.GetKeys(), [&groups, isOfKind](int type) {
    const auto* group = dynamic_cast<const QxVmkDataLoadGroup*>(groups.GetValue(type, nullptr));
    return group && group->GetLoadGroup().Size() > 0 &&
           (!isOfKind || isOfKind(static_cast<LoadType>(type)));
  });
}

// The static subcase of the deck whose step begins that subcase of the model; 0 for none.
int PreloadAt(const Model& model, int subcaseId) {
  const QxVmkDataAnalysisStep* first = FindStep(model, {subcaseId, 1});
  if (!first || StepTypeOf(*first) != StepType::Static) return 0;
  for (const auto& [key, record] : Records()) {
    if (record[Method] == 0 && LookupImportStep(key) == StepRef{subcaseId, 1}) return key.number;
  }
  return 0;
}

// A buckling step with a preload, whose own loads are all zero or left out, is one that a solver
// cannot solve. As for a buckling subcase without loads, it takes those of its preload, which is
// what the deck written from it reads back as: alone when the buckling steps after the preload's
// static step all do so and have its constraints, and the deck has no mass parameters; otherwise
// after the preload's static step.
struct LoadlessBuckling {
  int number;  // of the deck's subcase
  SubcaseRecord* record;
  StepRef place;
};

void BuckleUnderPreload(Model& model, int subcaseId,
                        const std::vector<LoadlessBuckling>& loadless) {
  const int preload = PreloadAt(model, subcaseId);
  const SubcaseRecord& preloadRecord = Records().at({preload});
  for (const LoadlessBuckling& buckling : loadless) {
    const MessageSubject subject("subcase", buckling.number);
    const SubcaseRecord& record = *buckling.record;
    const int given = record[Load] != 0 ? record[Load] : record[TemperatureLoad];
    ReportError("its buckling loads, " + NameOf(record[Load] != 0 ? Load : TemperatureLoad) + " " +
                std::to_string(given) +
                ", come to no load, under which nothing buckles; in its place the buckling step "
                "takes the loads of its preload, subcase " +
                std::to_string(preload));
  }
  QxVmkDataSubCase& subcase = *FindSubCaseById(model, subcaseId);
  QxVmkGroupPointer::Values steps;
  subcase.GetAnalysisStepGroup().Get(steps);
  const bool standAlone =
      !HasMassParameters() && loadless.size() + 1 == steps.size() &&
      std::ranges::all_of(loadless, [&preloadRecord](const LoadlessBuckling& buckling) {
        return HaveSameConstraints(*buckling.record, preloadRecord);
      });
  if (!standAlone) {
    for (const LoadlessBuckling& buckling : loadless) {
      FindStep(model, buckling.place)->SetLoadSet(0);
      SubcaseRecord& record = *buckling.record;
      record[Load] = record[TemperatureLoad] = 0;
      record.bucklesUnderStepBefore = true;
    }
    return;
  }
  const int loads = FindStep(model, {subcaseId, 1})->GetLoadSet();
  for (const LoadlessBuckling& buckling : loadless) {
    FindStep(model, buckling.place)->SetLoadSet(loads);
    SubcaseRecord& record = *buckling.record;
    record[Load] = preloadRecord[Load];
    record[TemperatureLoad] = preloadRecord[TemperatureLoad];
  }
  steps.erase(steps.begin());
  for (std::size_t i = 0; i < steps.size(); ++i) steps[i]->id = static_cast<int>(i) + 1;
  subcase.GetAnalysisStepGroup().Set(steps);
  DropImportStep({subcaseId, 1}, {subcaseId, 2});
}

bool IsLinear(SolutionKind kind) {
  using enum SolutionKind;
  return kind != NonlinearStatics && kind != NonlinearTransient && kind != SteadyHeat &&
         kind != TransientHeat;
}

void DropUnusedSelections(SubcaseRecord& record, StepType type, SolutionKind kind) {
  const auto drop = [&record](CaseKeyword keyword, const std::string& reason) {
    if (std::exchange(record[keyword], 0) == 0) return;
    Warn(SubPartContext().keywordNames.at(keyword) + " is left out: " + reason);
  };
  drop(Random, "random response is not supported");
  for (const CaseKeyword link : {Statsub, StatsubPreload, StatsubBuckling}) {
    drop(link, "this subcase cannot take it");
  }
  // A solver extracts modes without them; the deck written would hold loads that nothing selects.
  if (type == StepType::Frequency) {
    drop(Load, "normal modes take no loads");
    drop(Dload, "normal modes take no loads");
  }
  if (record[Load] != 0) drop(Dload, "a step holds one load set, and LOAD is selected too");
  // A solver ignores it there, but it would turn the step into a nonlinear one.
  if (IsLinear(kind)) {
    drop(Nlparm, "this solution is linear");
  } else if (type != StepType::Static && type != StepType::SteadyHeat) {
    drop(Nlparm, "a transient step takes its iterations from its TSTEPNL");
  }
  // Statics go before the dynamic steps of several solutions, and HEAT asks for heat transfer,
  // steady or transient as the solution says.
  const bool agrees = record.analysisType == type ||
                      (record.analysisType == StepType::SteadyHeat && IsHeatTransfer(type));
  if (record.analysisType != StepType::None && record.analysisType != StepType::Static && !agrees) {
    Warn("its ANALYSIS is left out; the solution number decides");
  }
}

void AttachSets(Model& model, const SubcaseRecord& record, QxVmkDataAnalysisStep& step) {
  if (const int id = record[Spc]; id != 0) {
    step.SetSpcSet(id);
    const auto constraints =
        FindOrCreateObject<QxVmkDataConstrainSet>(model, "default", id).GetConstrainGroup();
    if (constraints.Size() == 0) {
      constraints.PushBack(QxVmkDataSinglePointConstrain::New("ST single point constrain"));
    }
  }
  if (const int id = record[Mpc]; id != 0) {
    step.SetMpcSet(id);
    FindOrCreateObject<QxVmkDataConstrainSet>(model, "default", id);
  }
  if (const int id = record[Load] != 0 ? record[Load] : record[Dload]; id != 0) {
    step.SetLoadSet(id);
    FindOrCreateObject<QxVmkDataLoadSet>(model, "default", id);
  }
}

void AttachSetsToSteps(Model& model, SolutionKind kind) {
  for (auto& [key, record] : Records()) {
    const MessageSubject subject("subcase", key.number);
    const std::optional<StepRef> place = LookupImportStep(key);
    if (QxVmkDataAnalysisStep* step = place ? FindStep(model, *place) : nullptr) {
      DropUnusedSelections(record, StepTypeOf(*step), kind);
      AttachSets(model, record, *step);
    } else {
      Warn("it becomes no analysis step; left out with its loads and constraints");
    }
  }
}

void BuildNoSteps(Model&) { Warn("complex eigenvalue analysis is not supported"); }

}  // namespace

void SettleBucklingLoads(QxVmkDataObjectSet& model) {
  const QxVmkNastranSubPartContext& context = SubPartContext();
  const auto kind = context.solKinds.find(context.solNumber);
  if (kind == context.solKinds.end() || kind->second != SolutionKind::Buckling) return;
  std::map<int, std::vector<LoadlessBuckling>> bySubcase;  // of the model
  for (auto& [key, record] : Records()) {
    const std::optional<StepRef> place = LookupImportStep(key);
    const QxVmkDataAnalysisStep* step = place ? FindStep(model, *place) : nullptr;
    if (!step || record[Method] == 0 || StepTypeOf(*step) != StepType::LinearBuckling ||
        record.bucklesUnderStepBefore || HoldsLoads(model, step->GetLoadSet())) {
      continue;
    }
    if (PreloadAt(model, place->subcaseId) != 0) {
      bySubcase[place->subcaseId].push_back({key.number, &record, *place});
    }
  }
  for (const auto& [subcaseId, loadless] : bySubcase)
    BuckleUnderPreload(model, subcaseId, loadless);
}

// The cards of a subcase's loads may each be zero or left out with a word of their own; the user
// should also hear that the subcase then runs without them. Buckling is settled above. A static
// structural step keeps its TEMPERATURE(LOAD) in the set of its LOAD, so each is told by its kind.
void WarnOfLoadsThatComeToNothing(const QxVmkDataObjectSet& model) {
  using Kind = bool (*)(LoadType);
  const Kind notTemperature = [](LoadType type) { return type != LoadType::Temperature; };
  const Kind temperature = [](LoadType type) { return type == LoadType::Temperature; };
  for (const auto& [key, record] : Records()) {
    const std::optional<StepRef> place = LookupImportStep(key);
    const QxVmkDataAnalysisStep* step = place ? FindStep(model, *place) : nullptr;
    // A static subcase whose loads a buckling step took in place of its own is still named.
    if (!step || (StepTypeOf(*step) == StepType::LinearBuckling && record[Method] != 0)) continue;
    const bool isStructuralStatic = StepTypeOf(*step) == StepType::Static;
    const std::pair<CaseKeyword, Kind> selections[] = {
        {Load, isStructuralStatic ? notTemperature : nullptr},
        {Dload, nullptr},
        {TemperatureLoad, temperature},
    };
    for (const auto& [keyword, isOfKind] : selections) {
      if (record[keyword] == 0 || (keyword == TemperatureLoad && !isStructuralStatic) ||
          HoldsLoads(model, step->GetLoadSet(), isOfKind)) {
        continue;
      }
      const MessageSubject subject("subcase", key.number);
      const bool isTemperature = keyword == TemperatureLoad;
      Warn(std::string(isTemperature ? "its temperatures, " : "its loads, ") + NameOf(keyword) +
           " " + std::to_string(record[keyword]) +
           (isTemperature ? ", come to none" : ", come to no load") + "; it runs without them");
    }
  }
}

void BuildAnalysisSteps(QxVmkDataObjectSet& model) {
  static const std::map<SolutionKind, void (*)(Model&)> kBuilders = {
      {SolutionKind::Statics, BuildStepsSol101},
      {SolutionKind::Modes, BuildStepsSol103},
      {SolutionKind::Buckling, BuildStepsSol105},
      {SolutionKind::NonlinearStatics, BuildStepsSol106},
      {SolutionKind::DirectComplexModes, BuildNoSteps},
      {SolutionKind::DirectFrequency, BuildStepsSol108},
      {SolutionKind::DirectTransient, BuildStepsSol109},
      {SolutionKind::ModalComplexModes, BuildNoSteps},
      {SolutionKind::ModalFrequency, BuildStepsSol111},
      {SolutionKind::ModalTransient, BuildStepsSol112},
      {SolutionKind::NonlinearTransient, BuildStepsSol129},
      {SolutionKind::SteadyHeat, BuildStepsSol153},
      {SolutionKind::TransientHeat, BuildStepsSol159},
  };
  const QxVmkNastranSubPartContext& context = SubPartContext();
  if (!context.solKinds.contains(context.solNumber)) ThrowError(Message::UnknownSolution);
  const SolutionKind kind = context.solKinds.at(context.solNumber);
  if (!kBuilders.contains(kind)) ThrowError(Message::UnsupportedSolution);
  kBuilders.at(kind)(model);
  AttachSetsToSteps(model, kind);
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
