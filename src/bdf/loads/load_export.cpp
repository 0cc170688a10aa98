/*
 * Gives every load writer the entries of its load type together with the SID that its card must
 * carry. The collector goes through the uses of the load sets, and the route of an entry decides
 * its SID: a static one, one for temperatures, one for an inertia card, or the EXCITEID of a
 * TLOAD1 or RLOAD2. Those two cards are written on the way, before the visitor sees the entry.
 * What must outlast one load type, such as the terms of LOAD and DLOAD cards, goes into the shared
 * context, which holds it until Clear.
 */
#include "src/bdf/loads/load_export.h"

#include "src/bdf/context/case_control_export.h"
#include "src/bdf/context/sub_part_context.h"
#include "src/bdf/loads/dynamic_loads.h"
#include "src/bdf/share/entries/constraint_entries.h"
#include "src/bdf/share/lookup/lookup.h"
#include "src/bdf/share/text/messages.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

// The set id fills the upper 32 bits and the grid the lower ones: set 2 and grid 5 give
// 8589934597. Without the casts to unsigned, a negative grid would spread its sign over the bits
// of the set.
std::uint64_t PairKey(int setId, int grid) {
  return std::uint64_t{static_cast<std::uint32_t>(setId)} << 32 | static_cast<std::uint32_t>(grid);
}

std::vector<int> FindSpcSetOfLoadSet(const QxVmkDataObjectSet& model, int loadSetId) {
  const std::set<int>& ids = SubPartContext().GetSetSelections(model).SpcSetsOfLoadSet(loadSetId);
  std::vector<int> spcSets(ids.begin(), ids.end());
  // A 0 stands for a step that selects no SPC set. It is reported and taken out, so callers get
  // only real set ids, possibly none.
  if (std::erase(spcSets, 0) > 0) {
    const MessageSubject subject("load set", loadSetId);
    ReportError(Message::LoadSetWithoutSpcSet);
  }
  return spcSets;
}

void WarnOfUnwrittenLoads(const QxVmkDataLoadSet& set) {
  WarnAbout("load set", set.id,
            "loads that are incomplete, given by region or on no element are not written");
}

}  // namespace

// Looks the key up with find, so that asking about a grid does not create an entry for it.
int FreedomsBySet::Of(int setId, int grid) const {
  const auto found = masks_.find(PairKey(setId, grid));
  return found == masks_.end() ? 0 : found->second;
}

// With the mask 0b0011, adding 0b0110 returns 0b0100 and leaves 0b0111. The new bits must be
// worked out before the mask takes them in, or the result would be 0.
int FreedomsBySet::Add(int setId, int grid, int freedoms) {
  int& mask = masks_[PairKey(setId, grid)];
  const int added = freedoms & ~mask;
  mask |= freedoms;
  return added;
}

QxVmkNastranLoadExportContext& QxVmkNastranLoadExportContext::Instance() {
  static QxVmkNastranLoadExportContext context;
  return context;
}

void QxVmkNastranLoadExportContext::AddDloadTerm(int loadSetId, int cardId, int exciteId) {
  dloadTerms[loadSetId].push_back(cardId);
  loadSetOfSid.try_emplace(exciteId, loadSetId);
}

// The first separate SID also brings in the SID of the ordinary static loads, if the set has any,
// so that the LOAD card joins both. With static SID 101 and separate SIDs 102 and 103 the terms
// are 101, 102, 103. It is the same static SID that CollectStaticLoadIds gives, as both ask
// GetOrAllocStaticLoadSetId.
void QxVmkNastranLoadExportContext::AddSeparateLoadSid(const LoadSetUse& use, int separateSid) {
  std::vector<int>& members = loadTerms[use.set->id];
  if (members.empty() && use.routes.contains(LoadRoute::Static)) {
    members.push_back(SubPartContext().GetOrAllocStaticLoadSetId(use.set->id));
  }
  members.push_back(separateSid);
}

void QxVmkNastranLoadExportContext::AddStaticLoadSid(int loadSetId, int sid) {
  loadSetOfSid.try_emplace(sid, loadSetId);
}

// A SID that was not recorded as an excitation or a joined static load is taken to be the id of
// the load set itself. The result is kept by load set, so a missing SPC set is reported once and
// not for each card. The reference stays valid while other sets are added, as a std::map does not
// move its entries, but not beyond Clear.
const std::vector<int>& QxVmkNastranLoadExportContext::FindSpcSetId(const QxVmkDataObjectSet& model,
                                                                    int sid) {
  const auto excited = loadSetOfSid.find(sid);
  const int loadSetId = excited == loadSetOfSid.end() ? sid : excited->second;
  const auto [found, isNew] = spcSets.try_emplace(loadSetId);
  if (isNew) found->second = FindSpcSetOfLoadSet(model, loadSetId);
  return found->second;
}

void QxLoadExportCollector::CollectLoadsOfType() {
  for (const auto* set : ObjectsOf<QxVmkDataLoadSet>(model_)) CheckLoadSetStepType(*set);
  for (const LoadSetUse& use : SubPartContext().GetSetSelections(model_).Uses()) {
    CollectLoadIds(use);
  }
}

void QxLoadExportCollector::CollectInitialConditionLoads() {
  std::set<int> collected;
  for (const WrittenSelection& initial : WrittenInitialTemperatures(model_)) {
    const QxVmkDataLoadSet* set = InitialLoadSetOf(model_, initial.step);
    const int sid = InitialConditionOf(initial.step)->GetInitLoadSetId();
    // The SID is marked as collected only after the other two tests, so a step without a usable
    // set does not block a later one.
    if (!set || sid <= 0 || !collected.insert(sid).second) continue;
    const auto visit = [&](const LoadEntry& entry) { visit_({entry, sid}); };
    if (!CollectLoadFemData(model_, *set, type_, LoadDomain::Static, visit)) {
      WarnOfUnwrittenLoads(*set);
    }
  }
}

void QxLoadExportCollector::CheckLoadSetStepType(const QxVmkDataLoadSet& set) const {
  if (!GetLoadGroupOfType(set, type_) || SubPartContext().GetSetSelections(model_).IsUsed(set)) {
    return;
  }
  const MessageSubject subject("load set", set.id);
  Warn(type_ == LoadType::Temperature ? Message::TemperatureSetWithoutStep
                                      : Message::LoadSetWithoutStep);
}

// SIDs of inertia cards and excitations belong to one use of a load set and start afresh here. The
// set of written thermal loads is not cleared, since it has to recognise the same load set in a
// later use.
void QxLoadExportCollector::CollectLoadIds(const LoadSetUse& use) {
  inertiaCards_ = InertiaCards(type_);
  separateSids_.clear();
  exciteIds_.clear();
  // A static and a dynamic step that share the set select the same temperature cards.
  const bool writesThermal =
      use.routes.contains(LoadRoute::ThermalLoad) && use.AppliesTemperatures();
  // The insertion happens only if this use really writes temperatures; otherwise it would mark the
  // set as written and a later use would leave them out.
  const bool thermalIsWritten = writesThermal && !thermalSets_.insert(use.set->id).second;
  const bool complete = use.Collect(model_, type_, [&](const LoadEntry& entry) {
    CollectedLoad load{entry, 0, use.RouteOf(type_, entry), &use, use.IsEnforced(type_, entry)};
    // Nor does it share an EXCITEID.
    if (HasCardToItself(type_)) exciteIds_.clear();
    if (load.route != LoadRoute::Dynamic) {
      if (load.route == LoadRoute::ThermalLoad && (!writesThermal || thermalIsWritten)) return;
      load.sid = CollectStaticLoadIds(load);
      visit_(load);
    } else if (LoadDomainOf(use.stepType) == LoadDomain::Time) {
      load.sid = AssignDynamicLoadIds(use.set->id, load.magnitudeFunction);
      visit_(load);
    } else {
      WriteFrequencyLoads(use.set->id, load);
    }
  });
  if (!complete) WarnOfUnwrittenLoads(*use.set);
}

int QxLoadExportCollector::CollectStaticLoadIds(const CollectedLoad& load) {
  const LoadSetUse& use = *load.use;
  if (load.route == LoadRoute::ThermalLoad) {
    return SubPartContext().GetOrAllocTemperatureLoadSetId(model_, use.set->id);
  }
  if (load.route == LoadRoute::Static && use.StaticSidCount() > 1) {
    const int sid = SubPartContext().GetOrAllocStaticLoadSetId(use.set->id);
    LoadExportContext().AddStaticLoadSid(use.set->id, sid);
    return sid;
  }
  // Only inertia loads of a set that needs several static SIDs get past this line. All others that
  // reach it go under the id of the load set.
  if (load.route != LoadRoute::Inertia || use.StaticSidCount() == 1) return use.set->id;
  const std::size_t card = inertiaCards_.Add(load);
  // Add gives the index of the card that the load belongs to, and an index equal to the size means
  // a card not seen before. If three loads give 0, 0 and 1, the first and third get a new SID and
  // the second shares that of the first.
  if (card == separateSids_.size()) {
    separateSids_.push_back(SubPartContext().NextId(IdKind::Load));
    LoadExportContext().AddSeparateLoadSid(use, separateSids_.back());
  }
  return separateSids_[card];
}

int QxLoadExportCollector::MagnitudeTable(int magnitudeFunction) const {
  return magnitudeFunction != 0 ? magnitudeFunction : ConstantLoadTableId(model_);
}

int QxLoadExportCollector::AssignDynamicLoadIds(int loadSetId, int magnitudeFunction) {
  // A new key starts at 0, which marks an excitation whose card is still to be written. In the
  // time domain there is no phase, so only the magnitude function tells excitations apart.
  int& exciteId = exciteIds_[{magnitudeFunction, 0, 0, 0.0}];
  if (exciteId == 0) {
    exciteId = SubPartContext().NextId(IdKind::Load);
    const int cardId = SubPartContext().NextId(IdKind::Load);
    CheckDynamicLoadTable(model_, magnitudeFunction);
    WriteCardTLOAD1(cardId, exciteId, type_, MagnitudeTable(magnitudeFunction));
    LoadExportContext().AddDloadTerm(loadSetId, cardId, exciteId);
  }
  return exciteId;
}

// Each component has a phase of its own, and so becomes an entry of its own. A motion's component
// holds its own freedom, as the SPCD of it will when the deck is read again; the first also holds
// the freedoms that have no value.
void QxLoadExportCollector::WriteFrequencyLoads(int loadSetId, const CollectedLoad& load) {
  // Starts with all held freedoms and loses those whose component has a value. If x, y and z are
  // held and the values are 0.5, 0 and 0.2, only y is left; the entry for x then holds x and y,
  // and the entry for z holds z alone.
  int held = load.heldFreedoms;
  for (std::size_t i = 0; i < load.values.size(); ++i) {
    if (IsMotion(type_) && !IsZero(load.values[i])) {
      held &= ~FreedomBit(FirstComponentOf(type_) + static_cast<int>(i));
    }
  }
  for (std::size_t i = 0; i < load.values.size(); ++i) {
    // A component of zero needs no entry, except the first of a load without any value, which
    // still has to carry the held freedoms.
    if (IsZero(load.values[i]) && (i > 0 || load.HasValue())) continue;
    int& exciteId = exciteIds_[{load.magnitudeFunction, load.phaseFunction, i, load.phases[i]}];
    if (exciteId == 0) {
      exciteId = SubPartContext().NextId(IdKind::Load);
      const int cardId = SubPartContext().NextId(IdKind::Load);
      CheckDynamicLoadTable(model_, load.magnitudeFunction);
      CheckDynamicLoadTable(model_, load.phaseFunction);
      WriteCardRLOAD2(cardId, exciteId, type_, MagnitudeTable(load.magnitudeFunction),
                      load.phases[i], load.phaseFunction);
      LoadExportContext().AddDloadTerm(loadSetId, cardId, exciteId);
    }
    CollectedLoad component = load;
    component.sid = exciteId;
    component.values = {};
    component.values[i] = load.values[i];
    if (IsMotion(type_)) {
      const int own = FreedomBit(FirstComponentOf(type_) + static_cast<int>(i));
      // The exchange hands over the remaining freedoms once and leaves 0, so later components hold
      // only their own.
      component.heldFreedoms = (load.heldFreedoms & own) | std::exchange(held, 0);
    }
    visit_(component);
  }
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
