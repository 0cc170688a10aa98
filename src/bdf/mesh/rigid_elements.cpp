/*
 * Reads RBAR, RBAR1, RBE2 and RBE3 into rigid elements and writes these as RBE2 and RBE3. Each
 * reader reduces its card to a hub grid and the legs tied to it, puts components and reference
 * systems into an option object, and appends an element row that names two node regions and the
 * option. The writers go the other way, from the row to its option and regions and then to the
 * card.
 */
#include "src/bdf/mesh/rigid_elements.h"

#include <algorithm>
#include <vector>

#include "src/bdf/context/sub_part_context.h"
#include "src/bdf/loads/deck_points.h"
#include "src/bdf/mesh/element_store.h"
#include "src/bdf/python/card_fields.h"
#include "src/bdf/share/geometry/topology.h"
#include "src/bdf/share/lookup/lookup.h"
#include "src/bdf/share/text/field_text.h"
#include "src/bdf/share/text/messages.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

constexpr DofFlags kAllComponents = {1, 1, 1, 1, 1, 1};

// The one grid that the card names first, and the grids that are tied to it.
struct Spider {
  int hub = 0;
  std::vector<int> legs;
};

// Every grid is looked up, for the warning about one that is missing.
int SystemOfFirst(const QxVmkDataObjectSet& model, const std::vector<int>& grids) {
  // Both subspan(1) and front() need at least one grid. The callers see to that: a bar has one
  // leg, ReadCardRBE2 throws when there is none, and ReadCardRBE3 stops when it has no group.
  for (const int grid : std::span(grids).subspan(1)) SubPartContext().GetMappedId(grid);
  return DisplacementSystemOf(model, grids.front());
}

void AppendRigidElement(QxVmkDataObjectSet& model, ElementType type, int id, const Spider& grids,
                        int optionId) {
  const std::array hub = {grids.hub};
  // The order is fixed: GridsOf takes the first region for the hub and the second for the legs.
  const std::array regions = {CreateNodeRegion(model, hub), CreateNodeRegion(model, grids.legs)};
  AppendElementRow(model, type, {id, std::nullopt, regions, optionId})
      .SetNodeType(ElementNodeType::Regions);
  RegisterElementTopology(hub, id);
  RegisterElementTopology(grids.legs, id);
}

void CreateKinematicElement(QxVmkDataObjectSet& model, int id, const Spider& grids,
                            const DofFlags& components, double expansion) {
  if (expansion != 0.0) Warn("the thermal expansion ALPHA is left out");
  auto& option =
      CreateObject<QxVmkDataElementKREOption>(model, "ST element kinematic rigid option");
  // The tied components are kept on the independent side, the hub's, and WriteCardRBE2 takes them
  // from there again.
  option.SetIndependentDofGroup(ToVector(components));
  option.SetIndependentRefCSys(DisplacementSystemOf(model, grids.hub));
  // One option holds one dependent system, so that of the first leg stands for all legs.
  option.SetDependentRefCSys(SystemOfFirst(model, grids.legs));
  AppendRigidElement(model, ElementType::KinematicRigid, id, grids, option.id);
}

struct WeightGroup {
  double weight;
  DofFlags components;

  // Compares weight and components, not grids, which is what ReadCardRBE3 needs to tell whether
  // its groups are alike. Weights must be exactly equal.
  bool operator==(const WeightGroup&) const = default;
};

// Reads the groups from field `next` on, and leaves it behind them. None when one has no grid.
std::vector<WeightGroup> ReadWeightGroups(const CardFields& fields, std::size_t& next,
                                          std::vector<int>& grids) {
  std::vector<WeightGroup> groups;
  // A group ends at the first field that is no integer. In 1.0, 123, 5, 6, 2.0, 123, 7 the first
  // group takes grids 5 and 6, and 2.0 opens the second, which takes 7. The grids of all groups
  // land in one list.
  while (LeadingReal(fields.Text(next))) {
    groups.push_back({fields.Real(next), ParseDofComponents(fields.Text(next + 1))});
    next += 2;
    // The caller refuses the card on an empty result, so grids that were already collected are
    // dropped with it.
    if (!IsIntegerText(fields.Text(next))) return {};
    while (IsIntegerText(fields.Text(next))) grids.push_back(fields.Int(next++));
  }
  return groups;
}

void WarnOfFieldsBehindGroups(const CardFields& fields, std::size_t first) {
  for (std::size_t i = first; i < fields.Size(); ++i) {
    if (fields.Text(i) == "UM") Warn(Message::Rbe3DependentSetUnused);
    if (fields.Text(i) == "ALPHA" && fields.Real(i + 1) != 0.0) Warn(Message::Rbe3ExpansionUnused);
  }
}

// Turns the two region ids of a row back into hub and legs. An empty id list can mean a missing
// region or one without grids, and the region is looked up only then, to choose the message. Since
// `members` throws rather than return an empty list, front() is valid.
Spider GridsOf(const QxVmkDataObjectSet& model, const ElementRow& element, Message missingRegion) {
  const auto members = [&](int regionId) {
    std::vector<int> ids = GetRegionIds(model, regionId);
    if (!ids.empty()) return ids;
    const MessageSubject subject("element", element.id);
    if (!FindRegionById(model, regionId)) ThrowError(missingRegion);
    ThrowError("one of its regions holds no grid");
  };
  return {members(element.values[0]).front(), members(element.values[1])};
}

std::string ComponentsOf(const QxVmkGroupInt32& flags) {
  return FormatDofComponents(ToArray<6>(flags));
}

// A card without its components is one that a solver refuses, and the element ties nothing.
bool WarnOfTyingNothing(std::string_view card, const ElementRow& element) {
  WarnAbout(card, element.id, "it ties no components; not written");
  return true;
}

}  // namespace

bool ReadCardRBAR(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  enum { EID = 1, GA, GB, CNA, CNB, CMA, CMB, ALPHA };
  // RBAR1 has CB and ALPHA where RBAR has CNA and CNB, so fields 4 and 5 mean something else on
  // each card.
  enum { CB = 4, ALPHA1 };
  const auto fields = OpenCard(card, CNB);
  if (!fields) return false;
  fields->WarnOfFieldsBehind(fields->Name() == "RBAR1" ? ALPHA1 + 1 : ALPHA + 1);
  const int id = fields->Int(EID);
  const auto [a, b] = fields->Ints<2>(GA);
  const auto components = [&fields](int field) { return ParseDofComponents(fields->Text(field)); };
  if (fields->Name() == "RBAR1") {
    CreateKinematicElement(*model, id, {a, {b}}, components(CB), fields->Real(ALPHA1));
    return true;
  }

  // An end is the leg when its own dependent components or the other end's independent ones are
  // given. CNA 123456 alone makes A the hub and B the leg; CNA 123 with CNB 456 sets both flags
  // and is refused.
  const bool bFollows = fields->AnyGiven(CNA) || fields->AnyGiven(CMB);
  const bool aFollows = fields->AnyGiven(CNB) || fields->AnyGiven(CMA);
  if (aFollows && bFollows) {
    ThrowError("independent components at both ends are not supported; card left out");
  }
  // Without dependent components, the other end follows in those that are independent.
  DofFlags tied = components(aFollows ? CNB : CNA);
  // Dependent components go before independent ones: CNA 123456 with CMB 123 ties only 123.
  if (fields->AnyGiven(CMA, 2)) tied = components(aFollows ? CMA : CMB);
  // With all four fields blank, B follows A in all six components.
  if (!aFollows && !bFollows) tied = kAllComponents;
  CreateKinematicElement(*model, id, aFollows ? Spider{b, {a}} : Spider{a, {b}}, tied,
                         fields->Real(ALPHA));
  return true;
}

bool ReadCardRBE2(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  enum { EID = 1, GN, CM, GM1 };
  const auto fields = OpenCard(card, GM1);
  if (!fields) return false;
  // The number of grids varies, so ALPHA is found from the end. With 8 fields, the grids stand in
  // 4 to 6 and ALPHA in 7.
  const std::size_t alpha = fields->Size() - 1;
  Spider grids = {fields->Int(GN)};
  for (std::size_t i = GM1; i < alpha; ++i) grids.legs.push_back(fields->Int(i));
  if (grids.legs.empty()) ThrowError("it has no dependent grid; card left out");
  CreateKinematicElement(*model, fields->Int(EID), grids, ParseDofComponents(fields->Text(CM)),
                         fields->Real(alpha));
  return true;
}

bool ReadCardRBE3(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  enum { EID = 1, REFGRID = 3, REFC, WT1, C1 };
  const auto fields = OpenCard(card, C1);
  if (!fields) return false;
  const DofFlags dependent = ParseDofComponents(fields->Text(REFC));
  Spider grids = {fields->Int(REFGRID)};
  std::size_t next = WT1;
  const std::vector<WeightGroup> groups = ReadWeightGroups(*fields, next, grids.legs);
  if (groups.empty()) return false;
  // Counts the groups equal to the first. Weights 1.0, 1.0 and 2.0 with the same components give 2
  // of 3, so the warning comes and all grids get 1.0.
  if (std::ranges::count(groups, groups.front()) != std::ssize(groups)) {
    Warn("its groups differ; all grids get the weight and components of the first");
  }
  WarnOfFieldsBehindGroups(*fields, next);

  // Created only after the groups are checked, so a card without a usable group leaves no option
  // in the model.
  auto& option =
      CreateObject<QxVmkDataElementDREOption>(*model, "ST element distributed rigid option");
  // The roles are the reverse of a kinematic element: here the hub is dependent and the legs are
  // independent.
  option.SetDependentDofGroup(ToVector(dependent));
  option.SetDependentRefCSys(DisplacementSystemOf(*model, grids.hub));
  option.SetIndependentDofGroup(ToVector(groups.front().components));
  option.SetWeightedFactor(groups.front().weight);
  option.SetIndependentRefCSys(SystemOfFirst(*model, grids.legs));
  AppendRigidElement(*model, ElementType::DistributedRigid, fields->Int(EID), grids, option.id);
  return true;
}

bool WriteCardRBE2(QxVmkDataObjectSet* model) {
  return ForEachElement(*model, ElementType::KinematicRigid, 2, [model](const ElementRow& element) {
    const auto& option = RequireOption<QxVmkDataElementKREOption>(*model, element);
    const Spider grids = GridsOf(*model, element, Message::MissingRegion);
    const std::string tied = ComponentsOf(option.GetIndependentDofGroup());
    if (tied.empty()) return WarnOfTyingNothing("RBE2", element);
    CardWriter("RBE2", ElementCardCount)
        .Int(element.id)
        .Int(grids.hub)
        .Text(tied)
        .Ints(grids.legs)
        .End();
    return true;
  });
}

bool WriteCardRBE3(QxVmkDataObjectSet* model) {
  return ForEachElement(
      *model, ElementType::DistributedRigid, 2, [model](const ElementRow& element) {
        const auto& option = RequireOption<QxVmkDataElementDREOption>(*model, element);
        const Spider grids = GridsOf(*model, element, Message::MissingRigidRegion);
        const std::string dependent = ComponentsOf(option.GetDependentDofGroup());
        const std::string independent = ComponentsOf(option.GetIndependentDofGroup());
        if (dependent.empty() || independent.empty()) return WarnOfTyingNothing("RBE3", element);
        // The option holds one weight and one set of components, so all legs go into a single
        // weight group. The blank keeps the hub in field 3, where the reader expects it.
        CardWriter("RBE3", ElementCardCount)
            .Int(element.id)
            .Blank()
            .Int(grids.hub)
            .Text(dependent)
            .Real(option.GetWeightedFactor())
            .Text(independent)
            .Ints(grids.legs)
            .End();
        return true;
      });
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
