#include "src/bdf/loads/single_point_constraints.h"

#include <algorithm>
#include <map>
#include <set>

#include "src/bdf/context/sub_part_context.h"
#include "src/bdf/loads/deck_points.h"
#include "src/bdf/loads/enforced_motion.h"
#include "src/bdf/loads/load_export.h"
#include "src/bdf/loads/load_store.h"
#include "src/bdf/loads/load_targets.h"
#include "src/bdf/loads/set_unions.h"
#include "src/bdf/loads/temperatures.h"
#include "src/bdf/share/entries/constraint_entries.h"
#include "src/bdf/share/lookup/lookup.h"
#include "src/bdf/share/text/messages.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

enum { SID = 1, kFieldCount = 3 };

int FreedomsOf(std::string_view components) { return FreedomMask(ParseDofComponents(components)); }

// A freedom with a value is held as well, for the subcases in which the value is no load.
void AddSpcToConstrainSets(QxVmkDataObjectSet& model, int sid, const PointValue& given) {
  if (HasHeatTransferStep(model)) return HoldTemperature(model, sid, given.point, given.value);
  const std::vector<int>& spcSets = ExpandSpcAddSet(model, sid);
  if (spcSets.empty() || !RequireFreedoms(model, given)) return;
  const int system = DisplacementSystemOf(model, given.point);
  for (const int spcSet : spcSets) {
    const QxVmkDataFemDynamic& constraint = SinglePointConstrainOf(model, spcSet);
    constraint.GetFem()->GetIdGroup().PushBack(given.point);
    constraint.GetCoordinateSystemGroup().PushBack(system);
    Append(constraint.GetFem()->GetValueInt32Group(), FreedomFlags(given.freedoms));
    if (!LoadVanishes(given.value)) NoteSpcValue(model, spcSet, given);
  }
}

}  // namespace

std::optional<std::vector<PointValue>> ReadPointValues(const CardFields& fields) {
  enum { G1 = 2, C1, D1, kTriple = 3 };
  if (fields.From(G1).size() % kTriple != 0) return std::nullopt;
  std::vector<PointValue> values;
  for (std::size_t i = 0; G1 + i < fields.Size(); i += kTriple) {
    values.push_back({fields.Int(G1 + i), FreedomsOf(fields.Text(C1 + i)), fields.Real(D1 + i)});
  }
  return values;
}

bool RequireFreedoms(const QxVmkDataObjectSet& model, const PointValue& given) {
  if (!RequireGrid(model, given.point)) return false;
  if (given.freedoms != 0) return true;
  Warn("a grid without a component from 1 to 6 is left out");
  return false;
}

const QxVmkDataFemDynamic& SinglePointConstrainOf(QxVmkDataObjectSet& model, int spcSet) {
  auto& set = FindOrCreateObject<QxVmkDataConstrainSet>(model, "default", spcSet);
  const auto* first =
      dynamic_cast<QxVmkDataSinglePointConstrain*>(set.GetConstrainGroup().Get(0, nullptr));
  const QxVmkDataFemDynamic* dynamic = first ? first->GetFemDynamic() : nullptr;
  const QxVmkDataFem* fem = dynamic ? dynamic->GetFem() : nullptr;
  if (fem && fem->GetApplyType() == ApplyType::Entities) return *dynamic;

  // It goes first, where it is found without a search.
  std::vector<QxVmkDataObject*> constraints = GetGroupObjects(set.GetConstrainGroup());
  auto* made = QxVmkDataSinglePointConstrain::New("ST single point constrain");
  constraints.insert(constraints.begin(), made);
  set.SetConstrainGroup(constraints);
  return *made->GetFemDynamic();
}

bool ReadCardSPC(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  const auto fields = OpenCard(card, kFieldCount);
  const auto values = fields ? ReadPointValues(*fields) : std::nullopt;
  if (!fields || !values) return false;
  for (const PointValue& given : *values) AddSpcToConstrainSets(*model, fields->Int(SID), given);
  return true;
}

bool ReadCardSPC1(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  enum { C = 2, G1 };
  const auto fields = OpenCard(card, kFieldCount);
  if (!fields) return false;
  const int freedoms = FreedomsOf(fields->Text(C));
  for (const int point : ExpandPointList(fields->From(G1))) {
    AddSpcToConstrainSets(*model, fields->Int(SID), {point, freedoms, 0.0});
  }
  return true;
}

void WriteCardSPC1(int spcSet, int grid, int freedoms) {
  const int added = LoadExportContext().writtenSpc1.Add(spcSet, grid, freedoms);
  const std::string components = FormatDofComponents(FreedomFlags(added));
  if (!components.empty()) CardWriter("SPC1").Int(spcSet).Text(components).Int(grid).End();
}

// The freedoms that only an enforced motion holds are written with it. The others go in the order
// in which the steps first select their sets, taken in an order that the deck read again keeps.
// Steps that share an id may hold a freedom, one on its set and one by its motion; it is written
// with the constraints of every set under the id, whichever step comes first.
bool WriteCardsSPC1(QxVmkDataObjectSet* model) {
  const SetSelections& selections = SubPartContext().GetSetSelections(*model);
  std::vector<std::pair<int, std::vector<const QxVmkDataConstrainSet*>>> setsOfIds;
  std::map<int, std::size_t> placeOfId;
  for (const auto& [place, step] : StepsInWrittenOrder(*model)) {
    const int id = selections.SpcSetOf(*step);
    const auto* set =
        step->GetSpcSet() == 0 ? nullptr : FindConstrainSet(*model, step->GetSpcSet());
    if (!set || id == 0) continue;
    const auto [known, isNew] = placeOfId.try_emplace(id, setsOfIds.size());
    if (isNew) setsOfIds.push_back({id, {}});
    auto& sets = setsOfIds[known->second].second;
    if (std::ranges::find(sets, set) == sets.end()) sets.push_back(set);
  }
  std::vector<std::pair<int, const QxVmkDataConstrainSet*>> written;  // by the id written
  for (const auto& [id, sets] : setsOfIds) {
    for (const auto* set : sets) written.emplace_back(id, set);
  }
  // A set that no step takes keeps its own id.
  for (const auto* set : ObjectsOf<QxVmkDataConstrainSet>(*model)) {
    if (!selections.SpcIdsOf(*set)) written.emplace_back(set->id, set);
  }
  std::map<const QxVmkDataConstrainSet*, ConstraintEntries<HeldGrid>> heldBySet;
  for (const auto& [id, set] : written) {
    const auto [known, isNew] = heldBySet.try_emplace(set);
    if (isNew) known->second = CollectSpcData(*model, *set);
    const ConstraintEntries<HeldGrid>& held = known->second;
    if (isNew && !held.complete) {
      WarnAbout("constraint set", set->id,
                "constraints that are incomplete or on no region of nodes are not written");
    }
    if (!held.entries.empty()) ConstraintBannerCount.Count();
    for (const auto [grid, freedoms] : held.entries) WriteCardSPC1(id, grid, freedoms);
  }
  return true;
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
