/*
 * Hands out ids and answers lookups from one shared object. The sub-parts own the counters and
 * register pointers to them; SeedIdCounters then reserves the ids that the model uses, which has
 * to happen before new ones are drawn. Case control records are searched through an index built at
 * the first lookup, and replacement ids are remembered in maps, so that a repeated request gets
 * the same answer.
 */
#include "src/bdf/context/sub_part_context.h"

#include <algorithm>
#include <limits>

#include "src/bdf/share/lookup/lookup.h"
#include "src/bdf/share/text/messages.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

// Nodes and elements are absent, as their ids sit inside sets and not on objects of their own.
constexpr std::pair<IdKind, std::string_view> kSeededCategories[] = {
    {IdKind::Function, category::kFunction},
    {IdKind::CoordinateSystem, category::kCoordinateSystem},
    {IdKind::Region, category::kRegion},
    {IdKind::Material, category::kMaterial},
    {IdKind::AnalysisStep, category::kAnalysisStep},
    {IdKind::Property, category::kProperty},
    {IdKind::Constraint, category::kConstrainSet},
    {IdKind::Load, category::kLoadSet},
    {IdKind::Contact, category::kContact},
};

template <class Set>
void IndexAndReserveIds(const QxVmkDataObjectSet& model, IdCounter& counter) {
  for (Set* set : ObjectsOf<Set>(model)) {
    const QxVmkGroupInt32 ids = set->GetIdGroup();
    const QxVmkDictInt32Int32 rows = set->GetIdIndexDict();
    // A dictionary at least as large as the id list is taken as complete. With 3 ids and 2
    // entries, each id is checked and the missing one is added with its row, counted from 0.
    const bool indexed = rows.Size() >= ids.Size();
    counter.Reserve(1);
    for (std::size_t row = 0; row < ids.Size(); ++row) {
      const int id = ids.Get(row, 0);
      if (!indexed && !rows.HasKey(id)) set->InsertIdIndexDict(id, static_cast<int>(row));
      counter.Reserve(id);
    }
  }
}

}  // namespace

QxVmkNastranSubPartContext& QxVmkNastranSubPartContext::Instance() {
  static QxVmkNastranSubPartContext context;
  return context;
}

void QxVmkNastranSubPartContext::Clear() {
  // The registered pointers must outlive the reset, or NextId would follow a null pointer. The
  // counts behind them are not reset here.
  const auto counters = idCounters;
  *this = {};
  idCounters = counters;
}

void QxVmkNastranSubPartContext::SeedIdCounters(const QxVmkDataObjectSet& model) {
  for (const auto& [kind, name] : kSeededCategories) {
    for (const QxVmkDataObject* object : ObjectsIn(model, name)) ReserveId(kind, object->id);
  }
  IndexAndReserveIds<QxVmkDataMeshNodeSet>(model, *idCounters[Key(IdKind::Node)]);
  IndexAndReserveIds<QxVmkDataMeshElementSet>(model, *idCounters[Key(IdKind::Element)]);
}

std::vector<StepRef> QxVmkNastranSubPartContext::FindSubcasesByKeyword(CaseKeyword keyword,
                                                                       int value) {
  // Built from the records as they stand now; later changes to them do not reach it. Two subcases
  // that both select LOAD 5 end up together under {Load, 5}.
  if (selections.empty()) {
    for (const auto& [key, record] : subcases) {
      for (int i = 0; i < std::ssize(record.values); ++i) {
        selections[{static_cast<CaseKeyword>(i), record.values[i]}].push_back(key);
      }
    }
  }
  const auto selecting = selections.find({keyword, value});
  // A keyword that a record does not select is indexed under 0 as well, so 0 must not count as a
  // match.
  if (value == 0 || selecting == selections.end()) return {};

  // The two subcases of a buckling analysis share one step.
  std::vector<StepRef> steps;
  std::set<StepRef> seen;
  for (const SubcaseKey key : selecting->second) {
    const std::optional<StepRef> step = LookupImportStep(key);
    if (step && seen.insert(*step).second) steps.push_back(*step);
  }
  return steps;
}

bool QxVmkNastranSubPartContext::FindTemperatureSubcases(int setId, std::vector<StepRef>& steps) {
  steps = FindSubcasesByKeyword(CaseKeyword::TemperatureLoad, setId);
  // False covers two cases: the set is selected as a load, or not at all. Only in the second is
  // the list of steps empty.
  if (!steps.empty()) return false;
  steps = FindSubcasesByKeyword(CaseKeyword::TemperatureInitial, setId);
  if (steps.empty()) steps = FindSubcasesByKeyword(CaseKeyword::Ic, setId);
  return !steps.empty();
}

int QxVmkNastranSubPartContext::GetOrAllocStaticLoadSetId(int loadSetId) {
  return GetOrAlloc(loadIdRemap, loadSetId);
}

// Decided once for each set, as it is asked for each temperature that the set writes.
int QxVmkNastranSubPartContext::GetOrAllocTemperatureLoadSetId(const QxVmkDataObjectSet& model,
                                                               int loadSetId) {
  const auto [known, isNew] = temperatureLoadIdRemap.try_emplace(loadSetId, loadSetId);
  if (isNew && GetSetSelections(model).WritesOwnId(loadSetId)) {
    known->second = NextId(IdKind::Load);
  }
  return known->second;
}

int QxVmkNastranSubPartContext::GetOrAllocInitialTemperatureSetId(int subcaseId) {
  return GetOrAlloc(initialTemperatureIdRemap, subcaseId);
}

int QxVmkNastranSubPartContext::GetOrAlloc(std::map<int, int>& remap, int key) {
  if (!remap.contains(key)) remap.emplace(key, NextId(IdKind::Load));
  return remap.at(key);
}

int QxVmkNastranSubPartContext::GetMappedId(int nodeId) const {
  const auto found = idMap.find(nodeId);
  if (found != idMap.end()) return found->second;
  Warn(Message::MissingNode);
  return 0;
}

bool QxVmkNastranSubPartContext::MayCopyTablePoints(std::size_t count) {
  constexpr std::size_t kMostCopiedPoints = 1'000'000;
  // A refused request is not counted. After 900,000 points, 200,000 more are refused, but 100,000
  // still pass and reach the limit exactly.
  if (copiedTablePoints + count > kMostCopiedPoints) return false;
  copiedTablePoints += count;
  return true;
}

void QxVmkNastranSubPartContext::AddRadiationSides(int boundaryId, RadiationSides sides) {
  // A side of 0 has no material and joins no group: front 3 and back 0 list the boundary under 3
  // only.
  for (const int key : {sides.front, sides.back}) {
    if (key != 0) idGroups[key].push_back(boundaryId);
  }
  radiationSides[boundaryId] = sides;
}

QxVmkNastranSubPartContext::RadiationSides QxVmkNastranSubPartContext::GetRadiationSides(
    int boundaryId) const {
  const auto found = radiationSides.find(boundaryId);
  return found == radiationSides.end() ? RadiationSides() : found->second;
}

QxVmkNastranRegionFemSubPart::QxVmkNastranRegionFemSubPart() : QxVmkNastranFemSubPart("") {
  // No card carries the id of a region, so it need not fit a field.
  idCounter = IdCounter(std::numeric_limits<int>::max());
  // The context keeps just this pointer, so the object must stay alive and in place while region
  // ids are reserved or drawn.
  SubPartContext().RegisterIdCounter(IdKind::Region, &idCounter);
}

QxVmkNastranContactFemSubPart::QxVmkNastranContactFemSubPart() : QxVmkNastranFemSubPart("") {
  SubPartContext().RegisterIdCounter(IdKind::Contact, &idCounter);
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
