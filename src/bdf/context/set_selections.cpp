#include "src/bdf/context/set_selections.h"

#include <algorithm>
#include <unordered_map>

#include "src/bdf/context/sub_part_context.h"
#include "src/bdf/share/constraint_entries.h"
#include "src/bdf/share/lookup.h"
#include "src/bdf/share/mesh_lookup.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

using Freedoms = std::unordered_map<int, int>;  // by grid

// The cards that a step's loads put into its SPC set.
struct SpcAdditions {
  std::map<int, int> freedoms;  // those that are moved, and not held already
  int thermalLoadSet = 0;       // the load set, when it holds temperatures or has ambient points

  bool IsEmpty() const { return freedoms.empty() && thermalLoadSet == 0; }
  bool operator<(const SpcAdditions& other) const {
    return std::tie(thermalLoadSet, freedoms) < std::tie(other.thermalLoadSet, other.freedoms);
  }
};

// One SPC set of the model, and the ids under which it is written.
struct SpcSetPlan {
  Freedoms held;
  std::map<SpcAdditions, int> ids;
  std::map<const LoadSetUse*, int> idOfUse;
  std::set<int> idsWithCards;
};

template <class Visit>
void ForEachEntry(const QxVmkDataObjectSet& model, const LoadSetUse& use, Visit visit) {
  for (const int key : use.set->GetLoadGroupDict().GetKeys()) {
    const auto type = static_cast<LoadType>(key);
    use.Collect(model, type, [&](const LoadEntry& entry) { visit(type, entry); });
  }
}

Freedoms HeldFreedomsOf(const QxVmkDataObjectSet& model, int spcSet) {
  Freedoms held;
  if (const QxVmkDataConstrainSet* set = FindConstrainSet(model, spcSet)) {
    for (const auto [grid, freedoms] : CollectSpcData(model, *set).entries) held[grid] |= freedoms;
  }
  return held;
}

SpcAdditions AdditionsOf(const QxVmkDataObjectSet& model, const LoadSetUse& use,
                         const Freedoms& held) {
  SpcAdditions additions;
  ForEachEntry(model, use, [&](LoadType type, const LoadEntry& entry) {
    if (use.IsEnforced(type, entry)) {
      const auto found = held.find(entry.id);
      const int added = entry.heldFreedoms & ~(found == held.end() ? 0 : found->second);
      if (added != 0) additions.freedoms[entry.id] |= added;
    } else if (use.RouteOf(type, entry) == LoadRoute::ConstraintSet) {
      additions.thermalLoadSet = use.set->id;
    }
  });
  return additions;
}

// The first step keeps the model's id.
int PlanSpcId(const QxVmkDataObjectSet& model, int spcSet, const LoadSetUse* use,
              SpcSetPlan& plan) {
  if (const auto known = plan.idOfUse.find(use); known != plan.idOfUse.end()) return known->second;
  if (plan.ids.empty()) plan.held = HeldFreedomsOf(model, spcSet);
  const auto [variant, isNew] =
      plan.ids.try_emplace(use ? AdditionsOf(model, *use, plan.held) : SpcAdditions(), spcSet);
  if (isNew && plan.ids.size() > 1) variant->second = SubPartContext().NextId(IdKind::Constraint);
  if (!plan.held.empty() || !variant->first.IsEmpty()) plan.idsWithCards.insert(variant->second);
  return plan.idOfUse[use] = variant->second;
}

}  // namespace

std::size_t InertiaCards::Add(const LoadEntry& entry) {
  Vector& vector = vectors_[{entry.system, entry.values}];
  const std::size_t use = vector.usesOfGrid[entry.id]++;
  if (use == vector.cards.size()) vector.cards.push_back(count_++);
  return vector.cards[use];
}

bool LoadSetUse::Collect(const QxVmkDataObjectSet& model, LoadType type,
                         const std::function<void(const LoadEntry&)>& visit) const {
  if (isInitial && type == LoadType::Temperature) return true;
  return CollectLoadFemData(model, *set, type, LoadDomainOf(stepType), visit);
}

LoadRoute LoadSetUse::RouteOf(LoadType type, const LoadEntry& entry) const {
  using enum LoadRoute;
  const bool isDynamic = LoadDomainOf(stepType) != LoadDomain::Static;
  const bool varies = entry.magnitudeFunction != 0 || !entry.timeDomain;
  if (type == LoadType::FaceConvection || type == LoadType::FaceRadiation) return ConstraintSet;
  if (type == LoadType::Temperature) {
    if (!IsHeatTransfer(stepType)) return isDynamic && varies ? Dynamic : ThermalLoad;
    return isDynamic && (varies || !allHaveSpcSet) ? Dynamic : ConstraintSet;
  }
  if (!entry.HasValue()) return ConstraintSet;
  if (isDynamic) return Dynamic;
  const bool isField =
      type == LoadType::Gravity || (type == LoadType::Acceleration && !IsEnforced(type, entry));
  return isField ? Inertia : Static;
}

bool LoadSetUse::IsEnforced(LoadType type, const LoadEntry& entry) const {
  if (type != LoadType::Acceleration) return IsMotion(type);
  return entry.magnitudeFunction != 0 || LoadDomainOf(stepType) != LoadDomain::Static;
}

int LoadSetUse::StaticSidCount() const {
  return static_cast<int>(routes.count(LoadRoute::Static) + inertiaCardCount);
}

SetSelections::SetSelections(const QxVmkDataObjectSet& model) {
  for (const auto* set : ObjectsOf<QxVmkDataConstrainSet>(model)) {
    SubPartContext().ReserveId(IdKind::Constraint, set->id);
    if (!CollectMpcData(model, *set).entries.empty()) mpcSets_.insert(set->id);
  }
  for (const auto& [place, step] : AllSteps(model)) {
    SubPartContext().ReserveId(IdKind::Constraint, step->GetSpcSet());
    if (const QxVmkDataLoadSet* set = InitialLoadSetOf(model, *step)) usedSets_.insert(set);
  }
  FindUses(model);
  PlanSpcSets(model);
}

void SetSelections::FindUses(const QxVmkDataObjectSet& model) {
  const std::set<const QxVmkDataLoadSet*> initialSets = usedSets_;
  std::map<std::pair<int, bool>, std::size_t> known;
  for (const auto& [place, step] : AllSteps(model)) {
    const auto* set =
        step->GetLoadSet() == 0 ? nullptr : FindLoadSetById(model, step->GetLoadSet());
    if (!set) continue;
    const StepType type = StepTypeOf(*step);
    const auto [use, isNew] =
        known.try_emplace({set->id, LoadDomainOf(type) == LoadDomain::Static}, uses_.size());
    if (isNew) uses_.push_back({set, type, initialSets.contains(set)});
    uses_[use->second].allHaveSpcSet &= step->GetSpcSet() != 0;
    useOfStep_[step] = use->second;
    usedSets_.insert(set);
  }
  for (LoadSetUse& use : uses_) {
    std::map<LoadType, InertiaCards> inertia;
    ForEachEntry(model, use, [&](LoadType type, const LoadEntry& entry) {
      const LoadRoute route = use.RouteOf(type, entry);
      use.routes.insert(route);
      if (route == LoadRoute::Inertia) inertia[type].Add(entry);
    });
    for (const auto& [type, cards] : inertia) use.inertiaCardCount += cards.Count();
  }
}

void SetSelections::PlanSpcSets(const QxVmkDataObjectSet& model) {
  std::map<int, SpcSetPlan> plans;
  for (const auto& [place, step] : AllSteps(model)) {
    const int spcSet = step->GetSpcSet();
    const LoadSetUse* use = UseOf(*step);
    const int id = spcSet == 0 ? 0 : PlanSpcId(model, spcSet, use, plans[spcSet]);
    if (use) spcSetsOfLoadSet_[use->set->id].insert(id);
    // The point of a step's ambient temperature is written with the grids.
    const bool hasAmbientPoint = !IsZero(step->GetAmbientTemp()) && FindNodeSet(model);
    if (hasAmbientPoint || plans[spcSet].idsWithCards.contains(id)) spcSetOfStep_[step] = id;
  }
  for (const auto& [spcSet, plan] : plans) {
    for (const auto& [additions, id] : plan.ids) {
      if (id != spcSet) spcSetCopies_[spcSet].push_back(id);
    }
  }
}

const LoadSetUse* SetSelections::UseOf(const QxVmkDataAnalysisStep& step) const {
  const auto found = useOfStep_.find(&step);
  return found == useOfStep_.end() ? nullptr : &uses_[found->second];
}

int SetSelections::SpcSetOf(const QxVmkDataAnalysisStep& step) const {
  const auto found = spcSetOfStep_.find(&step);
  return found == spcSetOfStep_.end() ? 0 : found->second;
}

int SetSelections::MpcSetOf(const QxVmkDataAnalysisStep& step) const {
  return mpcSets_.contains(step.GetMpcSet()) ? step.GetMpcSet() : 0;
}

std::vector<int> SetSelections::CopiesOfSpcSet(int id) const {
  const auto found = spcSetCopies_.find(id);
  return found == spcSetCopies_.end() ? std::vector<int>() : found->second;
}

const QxVmkDataLoadSet* InitialLoadSetOf(const QxVmkDataObjectSet& model,
                                         const QxVmkDataAnalysisStep& step) {
  const QxVmkDataInitialCondition* initial = InitialConditionOf(step);
  if (!initial) return nullptr;
  if (const QxVmkDataLoadSet* linked = initial->GetInitialLoadSet()) return linked;
  const int id = initial->GetInitLoadSetId();
  return id > 0 ? FindLoadSetById(model, id) : nullptr;
}

const SetSelections& QxVmkNastranSubPartContext::GetSetSelections(const QxVmkDataObjectSet& model) {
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
  return use->StaticSidCount() == 1 ? use->set->id : GetOrAllocStaticLoadSetId(use->set->id);
}

int QxVmkNastranSubPartContext::GetTemperatureLoadSetIdForCase(const QxVmkDataObjectSet& model,
                                                               const QxVmkDataAnalysisStep& step) {
  const LoadSetUse* use = GetSetSelections(model).UseOf(step);
  if (!use || !use->routes.contains(LoadRoute::ThermalLoad)) return 0;
  return GetOrAllocTemperatureLoadSetId(use->set->id);
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
