/*
 * Plans, before the cards are written, which ids the steps select for their loads and constraints.
 * The SetSelections constructor groups steps that use a load set alike into one LoadSetUse, whose
 * FindRoutes sorts the entries by LoadRoute. PlanSpcSets then hands those uses to an SpcPlanner,
 * which adds the freedoms or values that the loads need to the step's own constraints and picks an
 * id for the result. The context builds the plan on first request and answers from it afterwards.
 * The order is fixed: routes depend on all the steps of a use, and SPC ids on what FindRoutes has
 * counted.
 */
#include "src/bdf/context/set_selections.h"

#include <algorithm>
#include <unordered_map>

#include "src/bdf/context/sub_part_context.h"
#include "src/bdf/share/entries/constraint_entries.h"
#include "src/bdf/share/lookup/lookup.h"
#include "src/bdf/share/lookup/mesh_lookup.h"
#include "src/bdf/share/text/messages.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

using Freedoms = std::unordered_map<int, int>;  // by grid

// The cards that a step's loads put into its SPC set.
struct SpcAdditions {
  std::map<int, int> freedoms;  // those that are moved, and not held already
  int valuesOfLoadSet = 0;      // the load set, when SPC cards carry its values or ambient points

  // Makes this a key of Plan::byAdditions, so that uses which add the same cards to one source
  // share one id.
  bool operator<(const SpcAdditions& other) const {
    return std::tie(valuesOfLoadSet, freedoms) < std::tie(other.valuesOfLoadSet, other.freedoms);
  }
};

// Goes through Collect rather than the groups themselves, so initial temperatures are passed over
// here as well.
template <class Visit>
void ForEachEntry(const QxVmkDataObjectSet& model, const LoadSetUse& use, Visit visit) {
  for (const int key : use.set->GetLoadGroupDict().GetKeys()) {
    const auto type = static_cast<LoadType>(key);
    use.Collect(model, type, [&](const LoadEntry& entry) { visit(type, entry); });
  }
}

// Where a step's constraints come from, and the id that it would like to select; 0 for none.
struct SpcSource {
  auto operator<=>(const SpcSource&) const = default;

  int id = 0;
  const QxVmkDataConstrainSet* constraints = nullptr;
};

// In a model without constrain sets, a step's displacements would like the id of their load.
SpcSource SourceOf(const QxVmkDataObjectSet& model, const QxVmkDataAnalysisStep& step,
                   const LoadSetUse* use) {
  const int id = step.GetSpcSet();
  // The id is kept even when no such set is found; the step then only wishes for the id and brings
  // no constraints.
  if (id != 0) return {id, FindConstrainSet(model, id)};
  const bool hasConstrainSets = !ObjectsIn(model, category::kConstrainSet).empty();
  const auto* group =
      use && !hasConstrainSets ? GetLoadGroupOfType(*use->set, LoadType::Displacement) : nullptr;
  const QxVmkDataObject* load = group ? group->GetLoadGroup().Get(0, nullptr) : nullptr;
  // A negative load id counts as no wish, like 0.
  return {load ? std::max(load->id, 0) : 0};
}

Freedoms HeldFreedomsOf(const QxVmkDataObjectSet& model, const SpcSource& source) {
  ConstraintEntries<HeldGrid> found;
  if (source.constraints) found = CollectSpcData(model, *source.constraints);
  Freedoms held;
  // Freedoms are bits, so several entries on one grid are joined into one mask.
  for (const auto [grid, freedoms] : found.entries) held[grid] |= freedoms;
  return held;
}

// Values make the SPC set belong to its load set, so only that set's id is noted for them. A
// motion without a value on the SPC card only needs its freedom held, and adds just the bits that
// the source does not hold yet: with 0b011 held and 0b110 moved, 0b100 is added.
SpcAdditions AdditionsOf(const QxVmkDataObjectSet& model, const LoadSetUse& use,
                         const Freedoms& held) {
  SpcAdditions additions;
  ForEachEntry(model, use, [&](LoadType type, const LoadEntry& entry) {
    const bool onSpcCard = use.RouteOf(type, entry) == LoadRoute::ConstraintSet;
    if (onSpcCard && (entry.HasValue() || !IsMotion(type))) {
      additions.valuesOfLoadSet = use.set->id;
    } else if (use.IsEnforced(type, entry)) {
      const auto found = held.find(entry.id);
      const int added = entry.heldFreedoms & ~(found == held.end() ? 0 : found->second);
      if (added != 0) additions.freedoms[entry.id] |= added;
    }
  });
  return additions;
}

class SpcPlanner {
 public:
  struct Choice {
    int id = 0;
    bool hasCards = false;
    bool isNew = false;  // no earlier step selects it
  };

  explicit SpcPlanner(const QxVmkDataObjectSet& model) : model_(model) {}

  // Looks up by source, then by use, then by what the use adds, so the entries of a use are
  // collected once for each source. A null use is a valid key and adds nothing.
  Choice Choose(const SpcSource& source, const LoadSetUse* use) {
    const auto [known, isNewSource] = plans_.try_emplace(source);
    Plan& plan = known->second;
    if (isNewSource) plan.held = HeldFreedomsOf(model_, source);
    if (plan.byUse.contains(use)) return plan.byUse.at(use);

    const auto [variant, isNew] =
        plan.byAdditions.try_emplace(use ? AdditionsOf(model_, *use, plan.held) : SpcAdditions());
    if (isNew) variant->second = ChooseByCards(source.id, plan.held, variant->first);
    // Copied before the flag is cleared: only the call that brings up a new set sees isNew, and
    // later steps with the same plan get false. Otherwise PlanSpcSets would list an id twice for
    // its set.
    const Choice choice = variant->second;
    variant->second.isNew = false;
    plan.byUse[use] = variant->second;
    return choice;
  }

 private:
  struct Plan {
    Freedoms held;
    std::map<SpcAdditions, Choice> byAdditions;
    std::map<const LoadSetUse*, Choice> byUse;
  };

  // The first step keeps the model's id. A step without a set gets a new one.
  int TakeId(int wished) {
    // A wish of 0 is never put into taken_, and a wish that is already taken is replaced by new
    // ids until one is free.
    while (wished == 0 || !taken_.insert(wished).second) {
      wished = SubPartContext().NextId(IdKind::Constraint);
    }
    return wished;
  }

  // A set with values always gets an id of its own, as the comparison below sees only grids and
  // freedoms. A set without cards keeps its id but reports hasCards as false. The others are
  // compared by their cards: if sets 3 and 7 both hold just grid 10 in 0b1, the step with 7 is
  // given id 3 and isNew is false.
  Choice ChooseByCards(int wished, Freedoms all, const SpcAdditions& additions) {
    for (const auto& [grid, freedoms] : additions.freedoms) all[grid] |= freedoms;
    const bool carriesValues = additions.valuesOfLoadSet != 0;
    if (wished == 0 && !carriesValues && all.empty()) return {};
    if (carriesValues || all.empty()) return {TakeId(wished), carriesValues, true};
    std::vector<std::pair<int, int>> cards(all.begin(), all.end());
    // The hash map has no fixed order, so equal cards would compare as different without the sort.
    std::ranges::sort(cards);
    const auto [same, isNew] = idOfCards_.try_emplace(std::move(cards));
    if (isNew) same->second = TakeId(wished);
    return {same->second, true, isNew};
  }

  const QxVmkDataObjectSet& model_;
  std::map<SpcSource, Plan> plans_;
  std::map<std::vector<std::pair<int, int>>, int> idOfCards_;
  std::set<int> taken_;
};

}  // namespace

bool HasCardToItself(LoadType type) {
  return type == LoadType::Gravity || type == LoadType::AngularVelocity ||
         type == LoadType::AngularAcceleration;
}

std::size_t InertiaCards::Add(const LoadEntry& entry) {
  if (!gridsShareACard_) return count_++;
  Vector& vector = vectors_[{entry.system, entry.values}];
  const std::size_t use = vector.usesOfGrid[entry.id]++;
  // The n-th use of a grid goes to the n-th card of its vector. Grids 1, 2, 1 with equal values
  // give cards 0, 0, 1. A grid's uses grow by one at a time, so `use` never exceeds the number of
  // cards.
  if (use == vector.cards.size()) vector.cards.push_back(count_++);
  return vector.cards[use];
}

bool LoadSetUse::Collect(const QxVmkDataObjectSet& model, LoadType type,
                         const std::function<void(const LoadEntry&)>& visit) const {
  // True, because nothing is lost: these temperatures are no load of the step.
  if (isInitial && type == LoadType::Temperature) return true;
  return CollectLoadFemData(model, *set, type, LoadDomainOf(stepType), visit);
}

// The order of the tests matters: a gravity load in a dynamic step has to leave as Dynamic before
// the inertia test is reached. The answer depends on allHaveSpcSet and inertiaCardCount, so it is
// final only after FindRoutes.
LoadRoute LoadSetUse::RouteOf(LoadType type, const LoadEntry& entry) const {
  using enum LoadRoute;
  const bool isDynamic = LoadDomainOf(stepType) != LoadDomain::Static;
  const bool varies = entry.magnitudeFunction != 0 || !entry.timeDomain;
  if (type == LoadType::FaceConvection || type == LoadType::FaceRadiation) return ConstraintSet;
  if (type == LoadType::Temperature) {
    if (!IsHeatTransfer(stepType)) return isDynamic && varies ? Dynamic : ThermalLoad;
    // A constant temperature in transient heat transfer goes onto the SPC card only if every step
    // of the use has an SPC set; a single step without one makes it Dynamic for them all.
    return isDynamic && (varies || !allHaveSpcSet) ? Dynamic : ConstraintSet;
  }
  if (!entry.HasValue() || HoldsItsValue(type)) return ConstraintSet;
  if (isDynamic) return Dynamic;
  const bool isField =
      HasCardToItself(type) || (type == LoadType::Acceleration && !IsEnforced(type, entry));
  return isField ? Inertia : Static;
}

bool LoadSetUse::IsEnforced(LoadType type, const LoadEntry& entry) const {
  // A static acceleration without a magnitude function is a field that acts on the structure, not
  // a motion that is imposed on it.
  if (type != LoadType::Acceleration) return IsMotion(type);
  return entry.magnitudeFunction != 0 || LoadDomainOf(stepType) != LoadDomain::Static;
}

bool LoadSetUse::HoldsItsValue(LoadType type) const {
  const bool isDisplacement = type == LoadType::Displacement || type == LoadType::RotDisplacement;
  return isDisplacement && inertiaCardCount > 0 && LoadDomainOf(stepType) == LoadDomain::Static;
}

// The route of an enforced displacement depends on the inertia cards, which depend on nothing.
void LoadSetUse::FindRoutes(const QxVmkDataObjectSet& model) {
  // Two passes: in the first the count is still 0, so enforced displacements do not yet go to the
  // SPC card for its sake, which leaves the inertia cards unaffected. The second pass sees the
  // final count. Call this once for a use, as the count is added to and not reset.
  std::map<LoadType, InertiaCards> inertia;
  ForEachEntry(model, *this, [&](LoadType type, const LoadEntry& entry) {
    if (RouteOf(type, entry) == LoadRoute::Inertia) {
      // The second `type` goes to the InertiaCards constructor, which decides by it whether grids
      // may share a card.
      inertia.try_emplace(type, type).first->second.Add(entry);
    }
  });
  for (const auto& [type, cards] : inertia) inertiaCardCount += cards.Count();
  ForEachEntry(model, *this,
               [&](LoadType type, const LoadEntry& entry) { routes.insert(RouteOf(type, entry)); });
}

bool LoadSetUse::AppliesTemperatures() const {
  const bool isModal =
      stepType == StepType::ModalHarmonic || stepType == StepType::LinearModalTransient;
  return !isModal || routes.contains(LoadRoute::Dynamic);
}

int LoadSetUse::StaticSidCount() const {
  // Routes are a set, so all the plain static loads count as one SID, while each inertia card
  // counts as one more: forces with two gravity loads need 1 + 2 = 3.
  return static_cast<int>(routes.count(LoadRoute::Static) + inertiaCardCount);
}

SetSelections::SetSelections(const QxVmkDataObjectSet& model) {
  for (const auto* set : ObjectsOf<QxVmkDataConstrainSet>(model)) {
    if (!CollectMpcData(model, *set).entries.empty()) mpcSets_.insert(set->id);
  }
  for (const auto& [place, step] : AllSteps(model)) {
    // Done for all steps before PlanSpcSets, where TakeId may draw new ids.
    SubPartContext().ReserveId(IdKind::Constraint, step->GetSpcSet());
    if (const QxVmkDataLoadSet* set = InitialLoadSetOf(model, *step)) usedSets_.insert(set);
  }
  FindUses(model);
  PlanSpcSets(model);
}

void SetSelections::FindUses(const QxVmkDataObjectSet& model) {
  // A copy, because the loop adds load sets to usedSets_, and those would then pass for initial
  // ones.
  const std::set<const QxVmkDataLoadSet*> initialSets = usedSets_;
  // By load set id and whether the step is static, so a set used by one static and two transient
  // steps gets two uses.
  std::map<std::pair<int, bool>, std::size_t> known;
  for (const auto& [place, step] : StepsInWrittenOrder(model)) {
    const auto* set =
        step->GetLoadSet() == 0 ? nullptr : FindLoadSetById(model, step->GetLoadSet());
    if (!set) continue;
    const StepType type = StepTypeOf(*step);
    const auto [use, isNew] =
        known.try_emplace({set->id, LoadDomainOf(type) == LoadDomain::Static}, uses_.size());
    if (isNew) uses_.push_back({set, type, initialSets.contains(set)});
    uses_[use->second].allHaveSpcSet &= step->GetSpcSet() != 0;
    // An index, since a pointer into uses_ would not survive its growth.
    useOfStep_[step] = use->second;
    usedSets_.insert(set);
  }
  // Only now, as any later step could still have cleared allHaveSpcSet.
  for (LoadSetUse& use : uses_) use.FindRoutes(model);
}

void SetSelections::PlanSpcSets(const QxVmkDataObjectSet& model) {
  SpcPlanner planner(model);
  for (const auto& [place, step] : StepsInWrittenOrder(model)) {
    const LoadSetUse* use = UseOf(*step);
    const SpcSource source = SourceOf(model, *step, use);
    // A value is enforced where its freedom is held, so a step without an SPC set may need one.
    const auto [id, hasCards, isNew] =
        source.id == 0 && !use ? SpcPlanner::Choice() : planner.Choose(source, use);
    if (use) spcSetsOfLoadSet_[use->set->id].insert(id);
    if (source.constraints) {
      // The entry is made even if nothing is added to it: an empty list says that the set is used
      // but its cards are already written under another set's id.
      std::vector<int>& ids = spcIdsOfSet_[source.id];
      if (isNew) ids.push_back(id);
    }

    // The point of a step's ambient temperature is written with the grids.
    const bool hasAmbientPoint = !IsZero(step->GetAmbientTemp()) && FindNodeSet(model);
    // Without an entry SpcSetOf gives 0, even if the planner took an id for the step.
    if (hasAmbientPoint || hasCards) spcSetOfStep_[step] = id;
  }
}

bool SetSelections::WritesOwnId(int loadSetId) const {
  return std::ranges::any_of(uses_, [loadSetId](const LoadSetUse& use) {
    return use.set->id == loadSetId &&
           (use.StaticSidCount() > 0 || use.routes.contains(LoadRoute::Dynamic));
  });
}

const LoadSetUse* SetSelections::UseOf(const QxVmkDataAnalysisStep& step) const {
  const auto found = useOfStep_.find(&step);
  // Points into uses_, which does not grow after construction.
  return found == useOfStep_.end() ? nullptr : &uses_[found->second];
}

int SetSelections::SpcSetOf(const QxVmkDataAnalysisStep& step) const {
  const auto found = spcSetOfStep_.find(&step);
  return found == spcSetOfStep_.end() ? 0 : found->second;
}

int SetSelections::MpcSetOf(const QxVmkDataAnalysisStep& step) const {
  // A step may name a set that holds no MPC entries; it then selects none.
  return mpcSets_.contains(step.GetMpcSet()) ? step.GetMpcSet() : 0;
}

std::optional<std::vector<int>> SetSelections::SpcIdsOf(const QxVmkDataObject& set) const {
  const auto found = spcIdsOfSet_.find(set.id);
  return found == spcIdsOfSet_.end() ? std::nullopt : std::optional(found->second);
}

const QxVmkDataLoadSet* InitialLoadSetOf(const QxVmkDataObjectSet& model,
                                         const QxVmkDataAnalysisStep& step) {
  const QxVmkDataInitialCondition* initial = InitialConditionOf(step);
  if (!initial) return nullptr;
  // A linked set wins over the id, which is only looked up without a link.
  if (const QxVmkDataLoadSet* linked = initial->GetInitialLoadSet()) return linked;
  const int id = initial->GetInitLoadSetId();
  return id > 0 ? FindLoadSetById(model, id) : nullptr;
}

std::optional<LoadRoute> PlannedRouteOf(const QxVmkDataObjectSet& model,
                                        const QxVmkDataAnalysisStep& step, LoadType type,
                                        const LoadEntry& entry) {
  const auto* set = step.GetLoadSet() == 0 ? nullptr : FindLoadSetById(model, step.GetLoadSet());
  if (!set) return std::nullopt;
  LoadSetUse use = {set, StepTypeOf(step)};
  use.allHaveSpcSet = step.GetSpcSet() != 0;
  // Needed even for one entry, because an inertia load elsewhere in the set can move a
  // displacement to the SPC card.
  use.FindRoutes(model);
  return use.RouteOf(type, entry);
}

const SetSelections& QxVmkNastranSubPartContext::GetSetSelections(const QxVmkDataObjectSet& model) {
  // Built once and kept, so later calls do not look at their model again, and changes made to it
  // after the first call do not reach the plan.
  if (!setSelections) setSelections.emplace(model);
  return *setSelections;
}

int QxVmkNastranSubPartContext::GetSpcSetIdForCase(const QxVmkDataObjectSet& model,
                                                   const QxVmkDataAnalysisStep& step) {
  return GetSetSelections(model).SpcSetOf(step);
}

int QxVmkNastranSubPartContext::GetMpcSetIdForCase(const QxVmkDataObjectSet& model,
                                                   const QxVmkDataAnalysisStep& step) {
  return GetSetSelections(model).MpcSetOf(step);
}

int QxVmkNastranSubPartContext::GetDynamicLoadSetIdForCase(const QxVmkDataObjectSet& model,
                                                           const QxVmkDataAnalysisStep& step) {
  const LoadSetUse* use = GetSetSelections(model).UseOf(step);
  return use && use->routes.contains(LoadRoute::Dynamic) ? use->set->id : 0;
}

int QxVmkNastranSubPartContext::GetStaticLoadSetIdForCase(const QxVmkDataObjectSet& model,
                                                          const QxVmkDataAnalysisStep& step) {
  const LoadSetUse* use = GetSetSelections(model).UseOf(step);
  if (!use || use->StaticSidCount() == 0) return 0;
  // The LOAD card that joins several SIDs takes the set's id, and the cards that it joins get new
  // ones. So a deck comes back with the LOAD ids of its subcases, which a second round trip keeps.
  if (use->StaticSidCount() > 1 && use->routes.contains(LoadRoute::Static)) {
    GetOrAllocStaticLoadSetId(use->set->id);
  }
  return use->set->id;
}

int QxVmkNastranSubPartContext::GetTemperatureLoadSetIdForCase(const QxVmkDataObjectSet& model,
                                                               const QxVmkDataAnalysisStep& step) {
  const LoadSetUse* use = GetSetSelections(model).UseOf(step);
  // Initial temperatures never get this route, since Collect skips them, so they are not selected
  // as a load here.
  if (!use || !use->routes.contains(LoadRoute::ThermalLoad)) return 0;
  if (!use->AppliesTemperatures()) {
    Warn("its temperatures are left out: without a dynamic load, a modal response applies none");
    return 0;
  }
  return GetOrAllocTemperatureLoadSetId(model, use->set->id);
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
