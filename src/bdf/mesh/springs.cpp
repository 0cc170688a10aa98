/*
 * Translates springs and viscous dampers, with their properties, between cards and the model. A
 * spring card is first read into a pair of ends, which are checked before anything is created; the
 * pair then decides between a spring of two grids and one to ground, and an option object holds
 * the components. CELAS2 has no property card, so one is made from its own values, and such a
 * spring is later written as CELAS1 with PELAS. The exporters turn the stored degrees of freedom
 * back into components and refuse an element whose component is out of range.
 */
#include "src/bdf/mesh/springs.h"

#include "src/bdf/context/sub_part_context.h"
#include "src/bdf/loads/deck_points.h"
#include "src/bdf/mesh/element_store.h"
#include "src/bdf/mesh/own_properties.h"
#include "src/bdf/mesh/property_store.h"
#include "src/bdf/python/card_fields.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

constexpr char kSpringTypeName[] = "Spring Damper";
constexpr int kFirstTranslation = 1;
constexpr int kFirstRotation = 4;

// Grid 0 is the ground.
struct SpringEnd {
  int grid;
  int component;
};

using SpringEnds = std::array<SpringEnd, 2>;

// A spring also defines a scalar point by naming it without a component.
bool IsScalarPoint(const SpringEnd& end) {
  // Two tests find a scalar point: the context has marked the id, or the end has no component and
  // the id map does not know the grid. An end {7, 0} is one when 7 is not in the map, while {0, 0}
  // is the ground. The context must therefore hold the grids before a spring is read.
  const QxVmkNastranSubPartContext& context = SubPartContext();
  return context.IsMarkedId(end.grid) ||
         (end.grid != 0 && end.component == 0 && !context.GetIdMap().contains(end.grid));
}

// CELAS1 and CELAS2 share this because both have their ends in fields 3 to 6. It throws before the
// callers have created an option or an element, so a refused card leaves neither of them in the
// model.
SpringEnds ReadSpringEnds(const CardFields& fields) {
  enum { G1 = 3, C1, G2, C2 };
  const SpringEnd a = {fields.Int(G1), fields.Int(C1)};
  const SpringEnd b = {fields.Int(G2), fields.Int(C2)};
  if (a.grid == 0 && b.grid == 0) ThrowError("it names no grid; card left out");
  if (IsScalarPoint(a) || IsScalarPoint(b)) {
    ThrowError("a spring on a scalar point is not supported; card left out");
  }
  return {a, b};
}

// The range is half open: a first of 1 accepts components 1 to 3, and a first of 4 accepts 4 to 6.
// Both ends must lie in the same three.
bool AreWithinThree(const SpringEnds& ends, int first) {
  const auto within = [first](int component) {
    return component >= first && component < first + 3;
  };
  return within(ends[0].component) && within(ends[1].component);
}

// Components 1 and 3 make a pair, as do 4 and 6; 3 and 4 do not, since one is a translation and
// the other a rotation. A component of 0 fits neither range.
bool IsValidSpringDofPair(const SpringEnds& ends) {
  return AreWithinThree(ends, kFirstTranslation) || AreWithinThree(ends, kFirstRotation);
}

int FirstComponentOf(SpringDofType type) {
  return type == SpringDofType::Rotation ? kFirstRotation : kFirstTranslation;
}

// Makes the option of a spring between two grids and returns its id, which the element row then
// names.
int CreateSpringOption(QxVmkDataObjectSet& model, const SpringEnds& ends) {
  auto& option =
      CreateObject<QxVmkDataElementSprDmpOption>(model, "ST element spring damper option");
  if (IsValidSpringDofPair(ends)) {
    using enum SpringDofType;
    // The pair has already passed one of the two tests, so failing the rotation test means
    // translation.
    const SpringDofType type = AreWithinThree(ends, kFirstRotation) ? Rotation : Translation;
    option.SetDofType(type);
    // The option counts from 0 within its type, so component 5 is stored as Rotation with 5 - 4 =
    // 1. WriteCardCELAS1 adds the offset back.
    option.SetDofA(ends[0].component - FirstComponentOf(type));
    option.SetDofB(ends[1].component - FirstComponentOf(type));
  } else {
    Warn(Message::UnlikeSpringComponents);
  }
  option.SetDirType(SpringDirType::ByComponent);
  // The option holds a single reference system. That of the first grid is used even when the
  // second grid has another, and then a warning is given.
  const int system = DisplacementSystemOf(model, ends[0].grid);
  if (DisplacementSystemOf(model, ends[1].grid) != system) Warn(Message::UnlikeSpringSystems);
  option.SetRefCoordinateSystem(system);
  return option.id;
}

// At least one end must have a grid, which ReadSpringEnds has made sure of. With two grids the
// element gets both nodes; with one it becomes a ground spring of a single node, and the component
// of the ground end is dropped.
QxVmkDataMeshElementSet& CreateSpringElement(QxVmkDataObjectSet& model, int id, int propertyId,
                                             const SpringEnds& ends) {
  const auto [a, b] = ends;
  if (a.grid != 0 && b.grid != 0) {
    return AppendElement(
        model, ElementType::Spring,
        {id, propertyId, std::array{a.grid, b.grid}, CreateSpringOption(model, ends)});
  }
  // For the ends {0, 0} and {12, 3} this picks {12, 3}. The component is stored as it stands, from
  // 1 to 6, and not split into type and offset as for two grids.
  const SpringEnd free = a.grid != 0 ? a : b;
  auto& option =
      CreateObject<QxVmkDataElementGroundSpringOption>(model, "ST element ground spring option");
  option.SetComponent(free.component);
  option.SetRefCoordinateSystem(DisplacementSystemOf(model, free.grid));
  return AppendElement(model, ElementType::GroundSpring,
                       {id, propertyId, std::array{free.grid}, option.id});
}

void CreateSpringDamperProperty(QxVmkDataObjectSet& model, int id, double stiffness, double damping,
                                double stressCoefficient) {
  auto& property = CreateProperty<QxVmkDataSpringDamperProperty>(model, kSpringTypeName, id);
  // A spring property has no material, and 0 names none.
  property.SetMaterial(0);
  property.SetStiffness(stiffness);
  property.SetDamping(damping);
  property.SetStressCoefficient(stressCoefficient);
}

}  // namespace

bool ReadCardCELAS1(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  enum { EID = 1, PID };
  const auto fields = OpenCard(card, PID);
  if (!fields) return false;
  CreateSpringElement(*model, fields->Int(EID), fields->Int(PID), ReadSpringEnds(*fields));
  return true;
}

bool ReadCardCELAS2(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  enum { EID = 1, K, GE = 7, S, kFieldCount };
  const auto fields = OpenCard(card, kFieldCount);
  if (!fields) return false;
  const SpringEnds ends = ReadSpringEnds(*fields);
  // The callback below copies these numbers, so it does not depend on the card when it is called.
  const std::array values = {fields->Real(K), fields->Real(GE), fields->Real(S)};
  // The card names no property, so the element starts with 0, and the callback creates a property
  // from the card's values under the id that it is handed.
  GiveNewProperty(CreateSpringElement(*model, fields->Int(EID), 0, ends),
                  [values](QxVmkDataObjectSet& made, int id) {
                    CreateSpringDamperProperty(made, id, values[0], values[1], values[2]);
                  });
  return true;
}

bool ReadCardCVISC(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  enum { EID = 1, PID, G1, G2, kFieldCount };
  const auto fields = OpenCard(card, kFieldCount);
  if (!fields) return false;
  AppendElement(*model, ElementType::ViscousDamper,
                {fields->Int(EID), fields->Int(PID), fields->Ints<2>(G1)});
  return true;
}

bool ReadCardPELAS(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  // One card can define several properties. These positions count from 0 within a group, unlike
  // those of the element cards above, which count from 1 on the card.
  enum { PID, K, GE, S, kGroupSize };
  return ReadPropertyGroups(*model, card, kSpringTypeName, kGroupSize,
                            [model](const CardFields& group) {
                              CreateSpringDamperProperty(*model, group.Int(PID), group.Real(K),
                                                         group.Real(GE), group.Real(S));
                            });
}

// The dampers that would use it are not translated either.
bool ReadCardPDAMP(QxVmkDataObjectSet*, const QxVmkTransBaseObj*) { return false; }

bool ReadCardPVISC(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  enum { PID, CE, CR, kGroupSize };
  const std::string typeName = "Viscous";
  return ReadPropertyGroups(*model, card, typeName, kGroupSize, [&](const CardFields& group) {
    auto& property = CreateProperty<QxVmkDataViscousProperty>(*model, typeName, group.Int(PID));
    property.SetMaterial(0);
    property.SetExtensionDamping(group.Real(CE));
    property.SetRotationDamping(group.Real(CR));
  });
}

bool WriteCardCELAS1(QxVmkDataObjectSet* model) {
  return ForEachElement(*model, ElementType::Spring, 2, [model](const ElementRow& element) {
    const auto& option = RequireOption<QxVmkDataElementSprDmpOption>(*model, element);
    const auto component = [&](int dof) {
      // Without this test a translation of 3 would be written as component 4, which is a rotation.
      if (dof < 0 || dof > 2) RefuseElement(element, "its components are unknown");
      // A rotation of 1 gives 4 + 1 = 5, the reverse of CreateSpringOption.
      return FirstComponentOf(option.GetDofType()) + dof;
    };
    CardWriter("CELAS1", ElementCardCount)
        .Ints(std::array{element.id, element.propertyId})
        .Ints(std::array{element.values[0], component(option.GetDofA())})
        .Ints(std::array{element.values[1], component(option.GetDofB())})
        .End();
    return true;
  });
}

bool WriteCardCELAS1Ground(QxVmkDataObjectSet* model) {
  return ForEachElement(*model, ElementType::GroundSpring, 1, [model](const ElementRow& element) {
    const int component =
        RequireOption<QxVmkDataElementGroundSpringOption>(*model, element).GetComponent();
    // Component 0 would make the grid a scalar point.
    if (component < kFirstTranslation || component >= kFirstRotation + 3) {
      RefuseElement(element, "its component is unknown");
    }
    // The card ends after the first grid and its component. The second end stays blank, which
    // stands for the ground.
    CardWriter("CELAS1", ElementCardCount)
        .Ints(std::array{element.id, element.propertyId, element.values[0], component})
        .End();
    return true;
  });
}

bool WriteCardPELAS(QxVmkDataObjectSet* model) {
  return ForEachProperty<QxVmkDataSpringDamperProperty>(*model, PropertyType::SpringDamper,
                                                        [](const auto& property) {
                                                          CardWriter("PELAS", PropertyCardCount)
                                                              .Int(property.id)
                                                              .Real(property.GetStiffness())
                                                              .Real(property.GetDamping())
                                                              .Real(property.GetStressCoefficient())
                                                              .End();
                                                        });
}

// The reader takes no PDAMP, so this serves the scalar damping properties that the model holds
// from elsewhere.
bool WriteCardPDAMP(QxVmkDataObjectSet* model) {
  return ForEachProperty<QxVmkDataScalarDampingProperty>(
      *model, PropertyType::ScalarDamping, [](const auto& property) {
        CardWriter("PDAMP", PropertyCardCount).Int(property.id).Real(property.GetDamping()).End();
      });
}

bool WriteCardPVISC(QxVmkDataObjectSet* model) {
  return ForEachProperty<QxVmkDataViscousProperty>(*model, PropertyType::Viscous,
                                                   [](const auto& property) {
                                                     CardWriter("PVISC", PropertyCardCount)
                                                         .Int(property.id)
                                                         .Real(property.GetExtensionDamping())
                                                         .Real(property.GetRotationDamping())
                                                         .End();
                                                   });
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
