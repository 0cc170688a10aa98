/*
 * Warns of grids, properties and materials that the written deck would name but not hold. Three
 * passes go over the elements, the properties, and the constraints and loads, and hand each id
 * they find to one collector, which looks it up and keeps the missing ones in sets. The report
 * comes last, so an id that is named many times is listed once. Nothing in the model is changed.
 */
#include "src/bdf/missing_references.h"

#include <algorithm>
#include <set>

#include "src/bdf/context/sub_part_context.h"
#include "src/bdf/mesh/element_store.h"
#include "src/bdf/mesh/welds.h"
#include "src/bdf/share/entries/constraint_entries.h"
#include "src/bdf/share/lookup/lookup.h"
#include "src/bdf/share/lookup/material_values.h"
#include "src/bdf/share/steps/steps.h"
#include "src/bdf/share/text/messages.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

using Model = const QxVmkDataObjectSet;

// The element types that have a card, and the types of property that it may name.
struct ElementCards {
  // The range from first to last includes both ends and follows the order of the ElementType
  // enumeration, so a type inserted there may fall into a row unasked.
  ElementType first;
  ElementType last;
  // When this is empty, the property id of the elements is not checked at all.
  std::vector<PropertyType> properties;
  // When set, the values of an element are ids of regions, whose grids are checked, instead of ids
  // of grids.
  bool namesRegions = false;
};

const std::vector<PropertyType> kShellProperties = {PropertyType::PlaneStress,
                                                    PropertyType::PlaneStrain, PropertyType::Shell,
                                                    PropertyType::LaminateShell};

const ElementCards kElementCards[] = {
    {ElementType::ScalarMass, ElementType::ScalarMass, {}, true},
    {ElementType::GeneralMass, ElementType::GeneralMass},
    {ElementType::Tube, ElementType::Tube, {PropertyType::Tube}},
    {ElementType::Beam,
     ElementType::Beam,
     {PropertyType::Beam, PropertyType::Rod, PropertyType::Truss}},
    {ElementType::Gap, ElementType::Gap, {PropertyType::Gap}},
    {ElementType::Spring, ElementType::GroundSpring, {PropertyType::SpringDamper}},
    {ElementType::KinematicRigid, ElementType::DistributedRigid, {}, true},
    {ElementType::Bush, ElementType::Bush, {PropertyType::Bush}},
    {ElementType::Weld, ElementType::Weld, {PropertyType::Weld}},
    {ElementType::Fastener, ElementType::Fastener, {PropertyType::Fastener}},
    {ElementType::Tria3, ElementType::Quad8, kShellProperties},
    {ElementType::AxisymQuad4, ElementType::AxisymQuad8, {PropertyType::AxisymSolid}},
    {ElementType::Tetra4, ElementType::Hexa20, {PropertyType::Solid}},
    {ElementType::Pyramid5, ElementType::Pyramid13, {PropertyType::Solid}},
    {ElementType::Penta6, ElementType::Penta15, {PropertyType::Solid}},
};

// Properties of other types, such as springs and fasteners, are not asked for a material.
constexpr PropertyType kPropertiesWithMaterial[] = {
    PropertyType::Solid, PropertyType::PlaneStress,   PropertyType::PlaneStrain,
    PropertyType::Shell, PropertyType::LaminateShell, PropertyType::Beam,
    PropertyType::Truss, PropertyType::Rod,           PropertyType::Tube,
    PropertyType::Weld};

// An id of 0 names nothing.
class MissingIds {
 public:
  // The node sets and the kind of analysis are looked up once here, so the model must outlive this
  // object and keep its node sets while the checks run.
  explicit MissingIds(Model& model)
      : model_(model),
        nodeSets_(ObjectsOf<QxVmkDataMeshNodeSet>(model)),
        isHeat_(AnyIsHeatTransfer(AllSteps(model))) {}

  void CheckGrid(int id) {
    const auto holds = [id](const auto* nodes) { return nodes->GetIdIndexDict().HasKey(id); };
    // A grid counts as held when any one of the node sets has it.
    if (id != 0 && std::ranges::none_of(nodeSets_, holds)) grids_.insert(id);
  }

  void CheckRegion(int id) {
    for (const int grid : GetRegionIds(model_, id)) CheckGrid(grid);
  }

  // The type matters as well as the id: a solid element that names property 5 is reported when 5
  // exists only as a shell.
  void CheckProperty(int id, const std::vector<PropertyType>& types) {
    const auto holds = [&](PropertyType type) { return FindPropertyOfType(model_, type, id); };
    if (id != 0 && std::ranges::none_of(types, holds)) properties_.insert(id);
  }

  // A MAT4 does not stand in for a MAT2 that was left out, nor a MAT1 for a MAT5.
  void CheckMaterial(int id) {
    using enum MaterialValueSetType;
    const QxVmkDataMaterial* material = FindMaterialById(model_, id);
    const auto has = [material](auto what) {
      // The test for null comes first, so an id without a material simply has no values.
      return material && FindMaterialValueSet(*material, what);
    };
    // Heat transfer asks for isotropic thermal values; otherwise isotropic or orthotropic elastic
    // values will do.
    const bool held =
        isHeat_ ? has(IsotropicThermal) : has(IsotropicElastic) || has(OrthotropicElastic);
    if (id == 0 || held) return;
    // In heat transfer a material of that id may well be written, only without its MAT4.
    (material && isHeat_ ? heatMaterials_ : materials_).insert(id);
  }

  void Report() const {
    constexpr std::size_t kShortestRange = 10;
    for (const auto& [name, ids] :
         {std::pair{"grid", &grids_}, {"property", &properties_}, {"material", &materials_}}) {
      WarnAboutIds(name, {ids->begin(), ids->end()}, kShortestRange,
                   "the written deck names it but does not hold it");
    }
    // These ids are reported apart, because the material may be in the deck and only its thermal
    // card is lacking.
    WarnAboutIds("material", {heatMaterials_.begin(), heatMaterials_.end()}, kShortestRange,
                 "the written deck names it but holds no MAT4 of it for heat transfer");
  }

 private:
  Model& model_;
  std::vector<QxVmkDataMeshNodeSet*> nodeSets_;
  bool isHeat_;
  std::set<int> grids_;
  std::set<int> properties_;
  std::set<int> materials_;
  std::set<int> heatMaterials_;
};

// Looks at the elements first, then at what weld and fastener options name, because their patches
// are held there and not in the element values.
void CheckElements(Model& model, MissingIds& missing) {
  for (const auto* set : ObjectsOf<QxVmkDataMeshElementSet>(model)) {
    const auto* cards =
        std::ranges::find_if(kElementCards, [type = set->GetType()](const ElementCards& row) {
          return row.first <= type && type <= row.last;
        });
    // A set whose type is in no row has no card, so what it names does not reach the deck.
    if (cards == std::end(kElementCards)) continue;
    for (const int id : ToVector(set->GetValueGroup())) {
      cards->namesRegions ? missing.CheckRegion(id) : missing.CheckGrid(id);
    }
    for (std::size_t row = 0; row < set->GetIdGroup().Size() && !cards->properties.empty(); ++row) {
      missing.CheckProperty(GetElementPropertyId(*set, row), cards->properties);
    }
  }
  // A side of 0 may be among these ids, and CheckProperty ignores it.
  for (const int id : PatchPropertyIds(model)) missing.CheckProperty(id, kShellProperties);
  for (const auto* weld : ObjectsOf<QxVmkDataElementWeldOption>(model)) {
    // Only for GRIDID are the sides regions of nodes; for the other types the same numbers mean
    // elements, properties or nothing.
    if (weld->GetWeldConnectType() != WeldConnectType::GridIds) continue;
    for (const int patch : {weld->GetRegionAId(), weld->GetRegionBId()}) missing.CheckRegion(patch);
  }
}

void CheckProperties(Model& model, MissingIds& missing) {
  for (const PropertyType type : kPropertiesWithMaterial) {
    for (const int id : GetPropertyIdsByTypeId(model, type)) {
      const QxVmkDataObject* object = FindPropertyOfType(model, type, id);
      // A laminate names a material for each ply, so all of them are checked, while the other
      // properties name just one.
      if (const auto* laminate = dynamic_cast<const QxVmkDataLaminateShellProperty*>(object)) {
        for (const int ply : ToVector(laminate->GetMaterialIdGroup())) missing.CheckMaterial(ply);
      } else if (const auto* property = dynamic_cast<const QxVmkDataProperty*>(object)) {
        missing.CheckMaterial(property->GetMaterial());
      }
    }
  }
}

void CheckLoadsAndConstraints(Model& model, MissingIds& missing) {
  for (const auto* set : ObjectsOf<QxVmkDataConstrainSet>(model)) {
    // The entries are collected in the form of SPC and MPC data, so each grid held and each term
    // of an equation is looked up.
    for (const HeldGrid& held : CollectSpcData(model, *set).entries) missing.CheckGrid(held.grid);
    for (const std::vector<MpcTerm>& terms : CollectMpcData(model, *set).entries) {
      for (const MpcTerm& term : terms) missing.CheckGrid(term.grid);
    }
  }
  for (const auto* set : ObjectsOf<QxVmkDataLoadSet>(model)) {
    // Load sets that no selection uses are passed over, so their grids give no warning. Constraint
    // sets above are checked without this test.
    if (!SubPartContext().GetSetSelections(model).IsUsed(*set)) continue;
    for (const int key : set->GetLoadGroupDict().GetKeys()) {
      const auto type = static_cast<LoadType>(key);
      // The entry id is looked up as a grid below, which would be wrong for loads that act on
      // something else.
      if (!ActsOnGrids(type)) continue;
      CollectLoadFemData(model, *set, type, LoadDomain::Static,
                         [&missing](const LoadEntry& entry) { missing.CheckGrid(entry.id); });
    }
  }
}

}  // namespace

void WarnOfMissingReferences(Model& model) {
  MissingIds missing(model);
  CheckElements(model, missing);
  CheckProperties(model, missing);
  CheckLoadsAndConstraints(model, missing);
  // Report only reads what the three passes have gathered, so it has to follow them.
  missing.Report();
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
