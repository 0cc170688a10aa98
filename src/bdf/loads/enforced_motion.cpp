#include "src/bdf/loads/enforced_motion.h"

#include <algorithm>
#include <boost/algorithm/string/join.hpp>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <tuple>

#include "src/bdf/context/set_selections.h"
#include "src/bdf/context/sub_part_context.h"
#include "src/bdf/loads/deck_points.h"
#include "src/bdf/loads/load_store.h"
#include "src/bdf/loads/temperatures.h"
#include "src/bdf/share/entries/constraint_entries.h"
#include "src/bdf/share/geometry/geometry.h"
#include "src/bdf/share/lookup/lookup.h"
#include "src/bdf/share/text/messages.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

using enum LoadType;

struct SpcValue {
  int spcSet;
  PointValue given;
};

// A value that reaches a load set by way of a LOAD card, which some solvers do not combine with
// enforced values.
struct CombinedValue {
  auto operator<=>(const CombinedValue&) const = default;

  std::string cardName;
  int sid;
  int combination;
  int loadSetId;
  bool hasValue;
};

// The freedoms of a grid that an SPCD or TEMPBC prescribes in a load set. A deck may hold
// millions, so the card's name is not kept as text.
struct Enforcement {
  int sid;
  int loadSetId;
  int grid;
  int freedoms;
  bool isTempbc;
  int unmoved;  // those that no load moves, and that stay held
};

using FreedomsByGrid = std::map<int, int>;

// A subcase whose SPC set, if it has one, lacks freedoms that a card moves.
struct UnheldKey {
  auto operator<=>(const UnheldKey&) const = default;

  std::string cardName;
  int sid;
  StepRef step;
  int spcSet;
};

struct EnforcedMotionState {
  std::vector<SpcValue> spcValues;
  std::map<CombinedValue, LoadEntry> combined;
  std::vector<Enforcement> enforcements;
  // What no load moves, such as an SPCD of zero, holds in a step whose SPC set does not.
  std::map<const QxVmkDataAnalysisStep*, FreedomsByGrid> heldAtZero;

  // By load set: the freedoms that a card has given a value, even zero, and those with a load.
  FreedomsBySet prescribed;
  FreedomsBySet moved;
  std::set<int> movingLoadSets;

  std::map<int, EnforcedTemperature> temperatures;  // by point
};

EnforcedMotionState state;

// Of the translations. An applied load (0 or LOAD) counts as a displacement.
LoadType GetEnforcedMotionTypeIds(const QxDynamicLoadRecord& record) {
  switch (record.type.empty() ? '0' : record.type.front()) {
    case '0':
    case '1':
    case 'L':
    case 'D':
      return Displacement;
    case '2':
    case 'V':
      return Velocity;
    case '3':
    case 'A':
      return Acceleration;
    default:
      ThrowError(Message::UnknownExcitationType);
  }
}

LoadType GetEnforcedRotationTypeIds(const QxDynamicLoadRecord& record) {
  const LoadType translation = GetEnforcedMotionTypeIds(record);
  if (translation == Displacement) return RotDisplacement;
  return translation == Velocity ? RotVelocity : RotAcceleration;
}

void AddMotion(QxVmkDataObjectSet& model, const QxLoadTarget& target, LoadType type,
               const PointValue& given) {
  Vec3 values{};
  int freedoms = 0;
  for (int i = 0; i < std::ssize(values); ++i) {
    const int freedom = given.freedoms & FreedomBit(FirstComponentOf(type) + i);
    if (freedom != 0) values[i] = given.value;
    freedoms |= freedom;
  }
  if (freedoms == 0 || LoadVanishes(given.value * (target.scale * target.record.factor))) return;
  if (type == RotVelocity || type == RotAcceleration) {
    return Warn("an enforced velocity or acceleration of a rotation is left out; it stays held");
  }
  AddLoadValues(model, target,
                {type, DisplacementSystemOf(model, given.point), std::array{given.point}, values});
  state.moved.Add(target.loadSetId, given.point, freedoms);
  state.movingLoadSets.insert(target.loadSetId);
}

void AddEnforcedValue(QxVmkDataObjectSet& model, const QxLoadTarget& target,
                      const PointValue& given) {
  if (HasHeatTransferStep(model)) {
    AddLoadValues(model, target,
                  {Temperature, kBasicSystem, std::array{given.point}, std::array{given.value}});
  } else {
    AddMotion(model, target, GetEnforcedMotionTypeIds(target.record), given);
    AddMotion(model, target, GetEnforcedRotationTypeIds(target.record), given);
  }
}

void NoteCombinations(QxVmkDataObjectSet& model, int sid, const PointValue& given) {
  for (const int combination : LoadCombinationsOf(sid)) {
    const auto note = [&](int loadSetId, const QxDynamicLoadRecord& record) {
      LoadEntry entry = {.id = given.point,
                         .magnitudeFunction = record.tableId1,
                         .timeDomain = record.IsTimeDomain(),
                         .heldFreedoms = given.freedoms};
      entry.values.front() = given.value;
      const std::string& cardName = VmkTranslatorGlobal::GetMessageContext().cardName;
      state.combined.try_emplace({cardName, sid, combination, loadSetId, entry.HasValue()}, entry);
    };
    for (const QxVmkDataAnalysisStep* step :
         FindStepsSelecting(model, CaseKeyword::Load, combination)) {
      note(step->GetLoadSet(), {});
    }
    for (const QxLoadTarget& target : ResolveDynamicTargets(model, combination)) {
      note(target.loadSetId, target.record);
    }
  }
}

void Enforce(QxVmkDataObjectSet& model, int sid, const LoadTargets& targets,
             const PointValue& given) {
  if (targets.empty() || !RequireFreedoms(model, given)) return;
  NoteCombinations(model, sid, given);
  const bool isTempbc = VmkTranslatorGlobal::GetMessageContext().cardName == "TEMPBC";
  const bool isHeat = HasHeatTransferStep(model);
  for (const QxLoadTarget& target : targets) {
    // A value of zero, and a velocity or acceleration of a rotation, are no load.
    int unmoved = 0;
    if (!isHeat && IsZero(given.value * (target.scale * target.record.factor))) {
      unmoved = given.freedoms;
    } else if (!isHeat && GetEnforcedRotationTypeIds(target.record) != RotDisplacement) {
      unmoved = given.freedoms & (FreedomBit(4) | FreedomBit(5) | FreedomBit(6));
    }
    state.enforcements.push_back(
        {sid, target.loadSetId, given.point, given.freedoms, isTempbc, unmoved});
    state.prescribed.Add(target.loadSetId, given.point, given.freedoms);
    AddEnforcedValue(model, target, given);
  }
}

// The flags of the constraint, less the freedoms that the load set moves.
std::vector<int> ReleaseFreedoms(const std::vector<int>& grids, std::vector<int> flags,
                                 int loadSet) {
  constexpr std::size_t kFlags = DofFlags().size();
  for (std::size_t row = 0; row < std::min(grids.size(), flags.size() / kFlags); ++row) {
    const DofFlags moved = FreedomFlags(state.moved.Of(loadSet, grids[row]));
    for (std::size_t i = 0; i < kFlags; ++i) {
      if (moved[i] != 0) flags[kFlags * row + i] = 0;
    }
  }
  return flags;
}

// All but the flags. Constraints that the host had put into the set are shared.
int CopySpcSet(QxVmkDataObjectSet& model, int spcSet) {
  const int id = SubPartContext().NextId(IdKind::Constraint);
  const QxVmkDataFemDynamic& source = SinglePointConstrainOf(model, spcSet);
  const QxVmkDataFemDynamic& copy = SinglePointConstrainOf(model, id);
  copy.GetFem()->SetIdGroup(ToVector(source.GetFem()->GetIdGroup()));
  Append(copy.GetCoordinateSystemGroup(), ToVector(source.GetCoordinateSystemGroup()));
  for (auto* other : GroupToVector<QxVmkDataSinglePointConstrain>(
           FindConstrainSet(model, spcSet)->GetConstrainGroup())) {
    if (other->GetFemDynamic() != &source) {
      FindConstrainSet(model, id)->GetConstrainGroup().PushBack(other);
    }
  }
  return id;
}

void HoldAtZero(QxVmkDataObjectSet& model, int spcSet, const FreedomsByGrid& held) {
  const QxVmkDataFemDynamic& constraint = SinglePointConstrainOf(model, spcSet);
  for (const auto& [grid, freedoms] : held) {
    constraint.GetFem()->GetIdGroup().PushBack(grid);
    constraint.GetCoordinateSystemGroup().PushBack(DisplacementSystemOf(model, grid));
    Append(constraint.GetFem()->GetValueInt32Group(), FreedomFlags(freedoms));
  }
}

// The first step keeps the set. A step without one gets a new set for what it holds at zero.
void ReleaseInSteps(QxVmkDataObjectSet& model, int spcSet, const Steps& steps) {
  std::vector<int> grids, flags;
  if (spcSet != 0) {
    const QxVmkDataFem& held = *SinglePointConstrainOf(model, spcSet).GetFem();
    grids = ToVector(held.GetIdGroup());
    flags = ToVector(held.GetValueInt32Group());
  }
  std::map<std::pair<std::vector<int>, FreedomsByGrid>, int> setOfFlags;
  for (QxVmkDataAnalysisStep* step : steps) {
    const auto extra = state.heldAtZero.find(step);
    const auto [own, isNew] = setOfFlags.try_emplace(
        {ReleaseFreedoms(grids, flags, step->GetLoadSet()),
         extra == state.heldAtZero.end() ? FreedomsByGrid() : extra->second});
    if (isNew) {
      const bool keeps = setOfFlags.size() == 1 && spcSet != 0;
      own->second = keeps    ? spcSet
                    : spcSet ? CopySpcSet(model, spcSet)
                             : SubPartContext().NextId(IdKind::Constraint);
    }
    step->SetSpcSet(own->second);
  }
  // Once every copy has its grids.
  for (const auto& [cards, id] : setOfFlags) {
    const auto& [released, atZero] = cards;
    if (spcSet != 0) SinglePointConstrainOf(model, id).GetFem()->SetValueInt32Group(released);
    HoldAtZero(model, id, atZero);
  }
}

// The deck's numbers of the subcases that each step of the model came from; the two subcases of a
// buckling analysis share one.
std::map<StepRef, std::set<int>> DeckSubcaseNumbers() {
  std::map<StepRef, std::set<int>> numbers;
  for (const auto& [key, record] : SubPartContext().subcases) {
    if (const std::optional<StepRef> place = LookupImportStep(key)) {
      numbers[*place].insert(key.number);
    }
  }
  return numbers;
}

std::set<int> DeckSubcasesOf(const std::map<StepRef, std::set<int>>& numbers, StepRef place) {
  const auto found = numbers.find(place);
  return found == numbers.end() ? std::set{place.subcaseId} : found->second;
}

// What an SPC set holds, by grid. In a heat deck that is a temperature.
class HeldFreedoms {
 public:
  explicit HeldFreedoms(QxVmkDataObjectSet& model)
      : model_(model), isHeat_(HasHeatTransferStep(model)) {}

  int Of(int spcSet, int grid) {
    if (spcSet == 0) return 0;
    if (isHeat_) return HoldsTemperature(spcSet, grid) ? kTemperatureFreedom : 0;
    const auto [known, isNew] = bySet_.try_emplace(spcSet);
    const QxVmkDataConstrainSet* set = isNew ? FindConstrainSet(model_, spcSet) : nullptr;
    if (set) {
      for (const auto [held, freedoms] : CollectSpcData(model_, *set).entries) {
        known->second[held] |= freedoms;
      }
    }
    const auto found = known->second.find(grid);
    return found == known->second.end() ? 0 : found->second;
  }

 private:
  const QxVmkDataObjectSet& model_;
  bool isHeat_;
  std::map<int, std::map<int, int>> bySet_;
};

// "subcase 2", "subcases 2 and 3", "subcases 2, 3 and 5".
std::string ListSubcases(const std::set<int>& numbers) {
  std::string list = numbers.size() == 1 ? "subcase " : "subcases ";
  for (auto number = numbers.begin(); number != numbers.end(); ++number) {
    if (number != numbers.begin()) list += std::next(number) == numbers.end() ? " and " : ", ";
    list += std::to_string(*number);
  }
  return list;
}

std::string ListFreedoms(const std::map<int, int>& freedomsByGrid) {
  constexpr std::size_t kShown = 3;
  std::string list;
  std::size_t shown = 0;
  for (const auto& [grid, freedoms] : freedomsByGrid) {
    if (shown++ == kShown) {
      const std::size_t more = freedomsByGrid.size() - kShown;
      return list + " and " + std::to_string(more) + (more == 1 ? " more grid" : " more grids");
    }
    const std::string components = FormatDofComponents(FreedomFlags(freedoms));
    list += (list.empty() ? "grid " : ", grid ") + std::to_string(grid) +
            (components.size() > 1 ? " components " : " component ") + components;
  }
  return list;
}

// A set may move a freedom only once, so what several members of a combination gave is added up.
std::vector<CollectedLoad> SumByGrid(const std::vector<CollectedLoad>& loads) {
  std::vector<CollectedLoad> sums;
  std::map<std::pair<int, int>, std::size_t> rows;
  for (const CollectedLoad& load : loads) {
    const auto [row, isNew] = rows.try_emplace({load.sid, load.id}, sums.size());
    if (isNew) {
      sums.push_back(load);
      continue;
    }
    CollectedLoad& sum = sums[row->second];
    for (std::size_t i = 0; i < sum.values.size(); ++i) sum.values[i] += load.values[i];
    sum.heldFreedoms |= load.heldFreedoms;
    if (load.HasValue()) sum.route = load.route;
  }
  return sums;
}

// Calls back with the freedoms of each value that needs a card. A displacement on an SPCD has a
// card for each component, the other motions and the values on SPC cards one for each value.
template <class WriteValue>
void ForEachValueCard(LoadType type, const CollectedLoad& load, WriteValue write) {
  const bool onSpcCard = load.route == LoadRoute::ConstraintSet;
  const bool joinsEqual = onSpcCard || (type != Displacement && type != RotDisplacement);
  // Values that cancel still need a card, for the case control selects their set.
  const bool cancelled = !load.HasValue() && !onSpcCard;
  int written = 0;
  for (int i = 0; i < 3; ++i) {
    int freedoms = FreedomBit(FirstComponentOf(type) + i) & load.heldFreedoms & ~written;
    if (freedoms == 0 || (IsZero(load.values[i]) && !cancelled)) continue;
    for (int j = i + 1; j < 3 && joinsEqual; ++j) {
      const int other = FreedomBit(FirstComponentOf(type) + j) & load.heldFreedoms;
      if (load.values[j] == load.values[i]) freedoms |= other;
    }
    written |= freedoms;
    write(freedoms, load.values[i]);
  }
}

void WriteCardsSPCD(LoadType type, const CollectedLoad& load) {
  ForEachValueCard(type, load, [&](int freedoms, double value) {
    CardWriter("SPCD", LoadBannerCount)
        .Int(load.sid)
        .Int(load.id)
        .Text(FormatDofComponents(FreedomFlags(freedoms)))
        .Real(value)
        .End();
  });
}

// The values that stay on the SPC set, and the freedoms held at zero.
void WriteCardsSPC(LoadType type, int spcSet, const CollectedLoad& load) {
  ForEachValueCard(type, load, [&](int freedoms, double value) {
    LoadExportContext().writtenSpc1.Add(spcSet, load.id, freedoms);
    CardWriter("SPC", LoadBannerCount)
        .Int(spcSet)
        .Int(load.id)
        .Text(FormatDofComponents(FreedomFlags(freedoms)))
        .Real(value)
        .End();
  });
  WriteCardSPC1(spcSet, load.id, load.heldFreedoms);
}

bool WriteMotion(const QxVmkDataObjectSet& model, LoadType type) {
  WriteEnforcedMotion(model, type);
  return true;
}

}  // namespace

bool ReadCardSPCD(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  enum { SID = 1, kFieldCount = 3 };
  const auto fields = OpenCard(card, kFieldCount);
  const auto values = fields ? ReadPointValues(*fields) : std::nullopt;
  if (!fields || !values) return false;
  const LoadTargets& targets = ResolveLoadTargets(*model, fields->Int(SID));
  // An unknown TYPE must refuse the card before any of it is stored.
  for (const QxLoadTarget& target : targets) GetEnforcedMotionTypeIds(target.record);

  for (const PointValue& given : *values) {
    if (HasHeatTransferStep(*model)) {
      EnforceTemperature(*model, fields->Int(SID), given.point, given.value);
    } else {
      Enforce(*model, fields->Int(SID), targets, given);
    }
  }
  return true;
}

void EnforceTemperature(QxVmkDataObjectSet& model, int sid, int point, double temperature) {
  EnforcedTemperature& enforced = state.temperatures[point];
  LoadTargets targets;
  for (const QxLoadTarget& target : ResolveLoadTargets(model, sid)) {
    // A steady temperature is written as the SPC value that it is, of which a point has one.
    const bool isHeld = (state.prescribed.Of(target.loadSetId, point) & kTemperatureFreedom) != 0;
    if (target.record.form != QxDynamicLoadRecord::Form::Plain || !isHeld) {
      targets.push_back(target);
      continue;
    }
    const double first = enforced.constantByLoadSet[target.loadSetId];
    if (first != target.scale * target.record.factor * temperature) {
      std::ostringstream text;
      text << "point " << point << " is given " << first << " and "
           << target.scale * target.record.factor * temperature << "; the first holds";
      Warn(text.str());
    }
  }
  // Convection and radiation have no place for a change in time, but they keep the amplitude, as
  // an SPCD overrides the value of its SPC.
  for (const QxLoadTarget& target : targets) {
    enforced.variesInTime |= target.record.tableId1 != 0;
    enforced.constantByLoadSet[target.loadSetId] +=
        target.scale * target.record.factor * temperature;
  }
  // A scalar point lives on only as an ambient temperature.
  if (SubPartContext().IsMarkedId(point)) return;
  Enforce(model, sid, targets, {point, kTemperatureFreedom, temperature});
}

const EnforcedTemperature& EnforcedTemperatureOf(int point) { return state.temperatures[point]; }

void NoteSpcValue(QxVmkDataObjectSet& model, int spcSet, const PointValue& given) {
  // The load sets have to be split now, while they are empty.
  EnsureSubcaseLoadSets(model, CaseKeyword::Spc, spcSet);
  state.spcValues.push_back({spcSet, given});
}

// Solvers differ on which of two values of one freedom holds, so the one kept is named. A value
// holds over a card that holds its freedom at zero: the set holds the freedom on more cards than
// give it values.
void WarnOfSpcValuesGivenTwice(QxVmkDataObjectSet& model) {
  using Freedom = std::tuple<int, int, int>;  // SPC set, point, component
  struct Given {
    double first;
    int cards = 0;
  };
  std::map<Freedom, Given> values;
  std::set<Freedom> told;
  for (const auto& [spcSet, given] : state.spcValues) {
    for (int component = 1; component <= 6; ++component) {
      if ((given.freedoms & FreedomBit(component)) == 0) continue;
      const auto key = std::tuple(spcSet, given.point, component);
      const auto [first, isFirst] = values.try_emplace(key, Given{given.value});
      ++first->second.cards;
      if (isFirst || first->second.first == given.value || !told.insert(key).second) continue;
      std::ostringstream text;
      text << "point " << given.point << " is given " << first->second.first << " and "
           << given.value << " in component " << component << "; the first holds";
      WarnAbout("SPC", spcSet, text.str());
    }
  }
  if (HasHeatTransferStep(model)) return;
  std::map<Freedom, int> holders;
  for (auto at = values.begin(); at != values.end();) {
    const int spcSet = std::get<0>(at->first);
    at = values.lower_bound(std::tuple(spcSet + 1, 0, 0));
    const auto* set = FindConstrainSet(model, spcSet);
    if (!set) continue;
    const std::vector<HeldGrid> entries = CollectSpcData(model, *set).entries;
    for (const HeldGrid& held : entries) {
      for (int component = 1; component <= 6; ++component) {
        const auto key = std::tuple(spcSet, held.grid, component);
        if ((held.freedoms & FreedomBit(component)) != 0 && values.contains(key)) ++holders[key];
      }
    }
  }
  for (const auto& [key, count] : holders) {
    const auto& [spcSet, point, component] = key;
    if (count <= values.at(key).cards || told.contains(key)) continue;
    std::ostringstream text;
    text << "point " << point << " is held at 0 and given " << values.at(key).first
         << " in component " << component << "; the value holds";
    WarnAbout("SPC", spcSet, text.str());
  }
}

void FileSpcValues(QxVmkDataObjectSet& model) {
  WarnOfSpcValuesGivenTwice(model);
  for (const auto& [spcSet, given] : state.spcValues) {
    for (const QxLoadTarget& target : EnsureSubcaseLoadSets(model, CaseKeyword::Spc, spcSet)) {
      const int open = state.prescribed.Add(target.loadSetId, given.point, given.freedoms);
      if (open != 0) AddEnforcedValue(model, target, {given.point, open, given.value});
    }
  }
}

void ReleaseSpcDofsForSpcd(QxVmkDataObjectSet& model) {
  std::map<int, Steps> stepsBySpcSet;
  for (const auto& [place, step] : StepsInWrittenOrder(model)) {
    stepsBySpcSet[step->GetSpcSet()].push_back(step);
  }
  const auto changes = [](const auto* step) {
    return state.movingLoadSets.contains(step->GetLoadSet()) || state.heldAtZero.contains(step);
  };
  for (auto& [spcSet, steps] : stepsBySpcSet) {
    // Steps without a set keep none unless they hold something at zero.
    if (spcSet == 0) {
      std::erase_if(steps, [](const auto* step) { return !state.heldAtZero.contains(step); });
    }
    if (std::ranges::any_of(steps, changes)) ReleaseInSteps(model, spcSet, steps);
  }
  state.heldAtZero.clear();
}

void WarnOfCombinedValues(QxVmkDataObjectSet& model) {
  if (state.combined.empty()) return;
  const LoadType type = HasHeatTransferStep(model) ? Temperature : Displacement;
  const auto numbers = DeckSubcaseNumbers();
  std::map<int, std::vector<PlacedStep>> stepsOfLoadSet;
  for (const PlacedStep& placed : AllSteps(model)) {
    stepsOfLoadSet[placed.step->GetLoadSet()].push_back(placed);
  }
  struct Outcome {
    std::set<int> subcases;
    std::set<std::string> texts;
  };
  std::map<std::tuple<std::string, int, int>, Outcome> outcomes;
  for (const auto& [combined, entry] : state.combined) {
    for (const auto& [place, step] : stepsOfLoadSet[combined.loadSetId]) {
      const std::optional<LoadRoute> route = PlannedRouteOf(model, *step, type, entry);
      if (!route) continue;
      std::string text = "selects it directly by LOAD";
      if (*route == LoadRoute::Dynamic) text = "excites it directly by a TLOAD1";
      if (*route == LoadRoute::ConstraintSet) {
        text = combined.hasValue ? "keeps its value on the SPC set, as SPC"
                                 : "holds it on the SPC set";
      }
      Outcome& outcome = outcomes[{combined.cardName, combined.sid, combined.combination}];
      outcome.texts.insert(text);
      outcome.subcases.merge(DeckSubcasesOf(numbers, place));
    }
  }
  for (const auto& [card, outcome] : outcomes) {
    const auto& [cardName, sid, combination] = card;
    WarnAbout(cardName, sid,
              ListSubcases(outcome.subcases) +
                  (outcome.subcases.size() == 1 ? " reaches" : " reach") +
                  " it only through LOAD " + std::to_string(combination) +
                  ", which some solvers do not combine; the written deck " +
                  boost::join(outcome.texts, ", or "));
  }
}

void WarnOfUnheldFreedoms(QxVmkDataObjectSet& model) {
  if (state.enforcements.empty()) return;
  const auto numbers = DeckSubcaseNumbers();
  std::map<int, std::vector<PlacedStep>> stepsOfLoadSet;
  for (const PlacedStep& placed : AllSteps(model)) {
    // A transient heat step moves a temperature without holding it.
    const QxVmkDataAnalysisStep& step = *placed.step;
    if (StepTypeOf(step) == StepType::TransientHeat || step.GetLoadSet() == 0) continue;
    stepsOfLoadSet[step.GetLoadSet()].push_back(placed);
  }
  HeldFreedoms held(model);
  std::map<UnheldKey, std::map<int, int>> unheld;
  for (const Enforcement& moved : std::exchange(state.enforcements, {})) {
    for (const auto& [place, step] : stepsOfLoadSet[moved.loadSetId]) {
      const int spcSet = step->GetSpcSet();
      const int missing = moved.freedoms & ~held.Of(spcSet, moved.grid);
      if (missing == 0) continue;
      const std::string cardName = moved.isTempbc ? "TEMPBC" : "SPCD";
      unheld[{cardName, moved.sid, place, spcSet}][moved.grid] |= missing;
      // A motion of the same freedom in the step releases it all the same.
      const int atZero = missing & moved.unmoved & ~state.moved.Of(moved.loadSetId, moved.grid);
      if (atZero != 0) state.heldAtZero[step][moved.grid] |= atZero;
    }
  }
  for (const auto& [key, freedoms] : unheld) {
    const std::set<int> subcases = DeckSubcasesOf(numbers, key.step);
    const bool isOne = subcases.size() == 1;
    const std::string text =
        key.spcSet == 0
            ? ListSubcases(subcases) + (isOne ? " selects" : " select") +
                  " no SPC set to hold the freedoms that it prescribes; the written deck gives " +
                  (isOne ? "the subcase one" : "them one") + " that holds " + ListFreedoms(freedoms)
            : ListSubcases(subcases) + (isOne ? " selects" : " select") + " SPC set " +
                  std::to_string(key.spcSet) +
                  ", which does not hold the freedoms that it prescribes; the written deck adds " +
                  ListFreedoms(freedoms) +
                  (isOne ? " to the subcase's SPC set" : " to their SPC set");
    WarnAbout(key.cardName, key.sid, text);
  }
}

void ResetEnforcedMotion() { state = {}; }

void WriteEnforcedMotion(const QxVmkDataObjectSet& model, LoadType type,
                         const QxLoadExportCollector::Visitor& visitOthers) {
  std::vector<CollectedLoad> ofOneSet;
  const auto writeSet = [&] {
    for (const CollectedLoad& load : SumByGrid(std::exchange(ofOneSet, {}))) {
      const bool onSpcCard = load.route == LoadRoute::ConstraintSet && load.HasValue();
      if (!onSpcCard) WriteCardsSPCD(type, load);
      for (const int spcSet : LoadExportContext().FindSpcSetId(model, load.sid)) {
        if (onSpcCard) {
          WriteCardsSPC(type, spcSet, load);
        } else {
          WriteCardSPC1(spcSet, load.id, load.heldFreedoms);
        }
      }
    }
  };
  ForEachLoad(model, type, [&](const CollectedLoad& load) {
    if (!load.enforced) return visitOthers(load);
    if (!ofOneSet.empty() && ofOneSet.back().use != load.use) writeSet();
    ofOneSet.push_back(load);
  });
  writeSet();
}

bool WriteCardsSPCDDisplacement(QxVmkDataObjectSet* model) {
  return WriteMotion(*model, Displacement);
}
bool WriteCardsSPCDRotDisplacement(QxVmkDataObjectSet* model) {
  return WriteMotion(*model, RotDisplacement);
}
bool WriteCardsSPCDVelocity(QxVmkDataObjectSet* model) { return WriteMotion(*model, Velocity); }
bool WriteCardsSPCDRotVelocity(QxVmkDataObjectSet* model) {
  return WriteMotion(*model, RotVelocity);
}
bool WriteCardsSPCDRotAcceleration(QxVmkDataObjectSet* model) {
  return WriteMotion(*model, RotAcceleration);
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
