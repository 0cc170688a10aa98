/*
 * Carries bushes and their properties between cards and model. Reading a CBUSH comes down to
 * finding one coordinate system: from CID if given, else from the line between the grids and an
 * orientation. Its id goes into an option object that the element row points to. With no
 * orientation on the card, the stiffness and damping of the property decide whether one can be
 * made up, so that property has to be in the model first.
 */
#include "src/bdf/mesh/bushes.h"

#include <cmath>
#include <cstddef>

#include "src/bdf/context/sub_part_context.h"
#include "src/bdf/mesh/element_store.h"
#include "src/bdf/mesh/orientation.h"
#include "src/bdf/mesh/property_store.h"
#include "src/bdf/python/card_fields.h"
#include "src/bdf/share/lookup/mesh_lookup.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

// X1 and S1 each head a group of three fields: X1 to X3 are 5 to 7, so CID is 8, and S1 to S3 are
// 11 to 13, which makes 14 with field 0.
enum BushField { EID = 1, PID, GA, GB, X1, CID = 8, S, OCID, S1, kBushFields = 14 };

const QxVmkDataBushProperty* FindBushPropertyById(const QxVmkDataObjectSet& model, int id) {
  return FindObjectById<QxVmkDataBushProperty>(model, id);
}

// Only the first and fourth terms, along and about the axis, may differ from zero. Terms 1000, 0,
// 0, 5, 0, 0 give false; with the 5 in the last place instead they give true.
bool ActsAcrossAxis(const QxVmkGroupDouble& terms) {
  const auto [x, y, z, aboutX, aboutY, aboutZ] = ToArray<6>(terms);
  return !IsZero(y) || !IsZero(z) || !IsZero(aboutY) || !IsZero(aboutZ);
}

// A bush that acts only along and about its axis needs no orientation, so any will do.
std::optional<Vec3> AnyOrientation(const QxVmkDataObjectSet& model, int propertyId,
                                   const Vec3& axis) {
  const QxVmkDataBushProperty* property = FindBushPropertyById(model, propertyId);
  if (!property) return std::nullopt;
  if (ActsAcrossAxis(property->GetStiffnessGroup())) {
    ThrowError(Message::BushStiffnessNeedsOrientation);
  }
  if (ActsAcrossAxis(property->GetViscousDampingGroup())) {
    ThrowError(Message::BushDampingNeedsOrientation);
  }
  // Takes basic Y or Z, whichever the axis leans towards less, so that the two are not parallel:
  // an axis of 1, 0.2, 3 gets Y, and one of 0, 2, 0 gets Z. An axis along X is a tie and gets Y.
  return std::abs(axis[1]) <= std::abs(axis[2]) ? Vec3{0.0, 1.0, 0.0} : Vec3{0.0, 0.0, 1.0};
}

int CreateBushSystem(QxVmkDataObjectSet& model, const Vec3& origin, const Vec3& x,
                     const Vec3& towardsY) {
  const int id = SubPartContext().NextId(IdKind::CoordinateSystem);
  // The axes are found at the basic origin, where no digit of the vectors is rounded away.
  CreateCoordinateSystem(model, id, CsysKind::Rectangular, kBasicSystem, Axis::X, Axis::Z, {}, x,
                         towardsY);
  FindObjectById<QxVmkDataCoordinateSystemMatrix>(model, id)->SetOriginGroup(ToVector(origin));
  return id;
}

// These two give none when the model lacks something that the axes depend on.
std::optional<int> SystemFromCid(QxVmkDataObjectSet& model, int id, const std::optional<Vec3>& a) {
  if (id == kBasicSystem) return id;
  const std::optional<CoordinateSystem> system = FindSystem(model, id);
  // A rectangular system has the same axes everywhere, so it serves as it is, even when the place
  // of end A is not known.
  if (system && system->kind == CsysKind::Rectangular) return id;
  if (!system || !a) return std::nullopt;
  // The axes of a cylindrical or spherical system turn from place to place, so those at end A are
  // frozen into a new rectangular one. In a cylindrical system with A at 90 degrees, the first
  // axis is the radial one there, along the system's own Y.
  const Axes directions = DirectionsAt(model, id, *a);
  return CreateBushSystem(model, *a, directions[0], directions[1]);
}

std::optional<int> SystemFromOrientation(QxVmkDataObjectSet& model, const CardFields& fields,
                                         const std::optional<Vec3>& a,
                                         const std::optional<Vec3>& b) {
  if (!a || !b) return std::nullopt;
  // Grids at one place leave no line for the x axis, so such a bush must name a system by CID.
  if (a == b) ThrowError(Message::BushNeedsSystem);
  const Vec3 axis = SubtractVectors(*b, *a);
  std::optional<Vec3> orientation = ReadOrientation(model, fields, X1, fields.Int(GA));
  if (!fields.AnyGiven(X1, 3)) orientation = AnyOrientation(model, fields.Int(PID), axis);
  if (!orientation) return std::nullopt;
  return CreateBushSystem(model, *a, axis, *orientation);
}

// The model's bush sits midway between its grids.
void WarnOfSpringPlace(const CardFields& fields, bool hasLength) {
  // A negative OCID counts as a blank one, and the place then comes from S. A blank S is taken as
  // 0.5, which is where the model has the spring, so it draws no warning. Between coincident grids
  // S makes no difference.
  if (!fields.IsBlank(OCID) && fields.Int(OCID) >= 0) {
    if (hasLength || fields.AnyGiven(S1, 3)) {
      Warn("the offset OCID, S1 to S3 is left out; the spring sits midway between the grids");
    }
  } else if (hasLength && fields.RealOr(S, 0.5) != 0.5) {
    Warn("the location S is left out; the spring sits midway between the grids");
  }
}

}  // namespace

bool ReadCardCBUSH(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  const auto fields = OpenCard(card, kBushFields);
  if (!fields) return false;
  Warn(Message::CbushFieldsUnused);
  const std::array grids = fields->Ints<2>(GA);
  const bool hasCid = !fields->IsBlank(CID);
  if (grids[1] == 0) ThrowError(hasCid ? Message::GroundedBush : Message::BushNeedsSystem);
  const std::optional<Vec3> a = GetNodeCoordinates(*model, grids[0]);
  const std::optional<Vec3> b = GetNodeCoordinates(*model, grids[1]);
  // CID wins over the orientation fields whenever it is given, and 0 counts as given: it stands
  // for the basic system.
  const std::optional<int> system = hasCid ? SystemFromCid(*model, fields->Int(CID), a)
                                           : SystemFromOrientation(*model, *fields, a, b);
  // Leaves before the option and the element are made, so a card that cannot be settled adds no
  // part of itself to the model.
  if (!system) return false;
  WarnOfSpringPlace(*fields, a != b);

  auto& option = CreateObject<QxVmkDataElementBushOption>(*model, "ST element bush option");
  option.SetRefCoordinateSystemOfPointA(*system);
  option.SetRefCoordinateSystemOfPointB(*system);
  AppendElement(*model, ElementType::Bush, {fields->Int(EID), fields->Int(PID), grids, option.id});
  return true;
}

// The reader gives all five lines, in this order, whichever the deck has.
bool ReadCardPBUSH(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  // Each line takes eight fields, an id or blank, its keyword and up to six values, so the first
  // values lie at 3, 11, 19, 27 and 35. WriteCardPBUSH fills the same places.
  enum { ID = 1, K1 = 3, B1 = 11, GE1 = 19, SA = 27, EA = 29, M = 35, kOtherLines = 41 };
  const auto fields = OpenCard(card, M + 1);
  if (!fields) return false;
  auto& property = CreateProperty<QxVmkDataBushProperty>(*model, "Bush", fields->Int(ID));
  property.SetMaterial(0);
  property.SetStiffnessGroup(ToVector(fields->Reals<6>(K1)));
  property.SetViscousDampingGroup(ToVector(fields->Reals<6>(B1)));
  property.SetStructuralDampingGroup(ToVector(fields->Reals<6>(GE1)));
  property.GetStressCoefficientGroup().Set(ToVector(fields->Reals<2>(SA)));
  property.GetStrainCoefficientGroup().Set(ToVector(fields->Reals<2>(EA)));
  property.SetLumpMass(fields->Real(M));
  if (fields->AnyGiven(kOtherLines, fields->Size())) {
    Warn("lines other than K, B, GE, RCV and M are left out");
  }
  return true;
}

bool WriteCardCBUSH(QxVmkDataObjectSet* model) {
  return ForEachElement(*model, ElementType::Bush, 2, [model](const ElementRow& element) {
    const auto& option = RequireOption<QxVmkDataElementBushOption>(*model, element);
    if (option.GetRefCoordinateSystemOfPointB() != option.GetRefCoordinateSystemOfPointA()) {
      WarnAbout("CBUSH", element.id, "its ends have different systems; that of end A is written");
    }
    // X1 to X3 stay blank because the system gives the orientation. A bush that was read with a
    // vector is thus written with the id of the system made for it.
    CardWriter("CBUSH", ElementCardCount)
        .Int(element.id)
        .Int(element.propertyId)
        .Ints(element.values)
        .Blank(3)
        .Int(option.GetRefCoordinateSystemOfPointA())
        .End();
    return true;
  });
}

bool WriteCardPBUSH(QxVmkDataObjectSet* model) {
  return ForEachProperty<QxVmkDataBushProperty>(*model, PropertyType::Bush, [](const auto& bush) {
    CardWriter card("PBUSH", PropertyCardCount);
    card.Int(bush.id).Text("K").Reals(ToArray<6>(bush.GetStiffnessGroup()));
    card.Blank().Text("B").Reals(ToArray<6>(bush.GetViscousDampingGroup()));
    card.Blank().Text("GE").Reals(ToArray<6>(bush.GetStructuralDampingGroup()));
    card.Blank().Text("RCV");
    // A coefficient that the model does not give is left blank, for the solver's 1: at 0 the bush
    // would report no stress or strain.
    for (const QxVmkGroupDouble& coefficients :
         {bush.GetStressCoefficientGroup(), bush.GetStrainCoefficientGroup()}) {
      for (std::size_t i = 0; i < 2; ++i) {
        i < coefficients.Size() ? card.Real(coefficients.Get(i, 0.0)) : card.Blank();
      }
    }
    // RCV has four values where K, B and GE have six; two blanks fill it up so that M starts on a
    // line of its own.
    card.Blank(2);
    card.Blank().Text("M").Real(bush.GetLumpMass()).End();
  });
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
