#include "src/bdf/mesh/masses.h"

#include <algorithm>
#include <cmath>

#include "src/bdf/context/sub_part_context.h"
#include "src/bdf/mesh/element_store.h"
#include "src/bdf/mesh/property_store.h"
#include "src/bdf/python/card_fields.h"
#include "src/bdf/share/geometry/geometry.h"
#include "src/bdf/share/geometry/topology.h"
#include "src/bdf/share/lookup/mesh_lookup.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

constexpr char kScalarTypeName[] = "Scalar Mass";

// With this CID, a CONM2 gives the place of its centre in the basic system instead of an offset.
constexpr int kAbsoluteCentre = -1;

// A rigid body as a CONM2 gives it.
struct Body {
  int systemId = kBasicSystem;
  double mass = 0.0;
  Vec3 offset{};
  std::array<double, 6> inertia{};  // about the centre: xx, xy, yy, xz, yz, zz
};

void StoreScalarMass(QxVmkDataObjectSet& model, int id, int grid, int propertyId, double mass) {
  const std::array grids = {grid};
  const std::array regions = {CreateNodeRegion(model, grids)};
  CreateProperty<QxVmkDataScalarMassProperty>(model, kScalarTypeName, propertyId).SetMass(mass);
  AppendElementRow(model, ElementType::ScalarMass, {id, propertyId, regions});
  RegisterElementTopology(grids, id);
}

void StoreGeneralMass(QxVmkDataObjectSet& model, int id, int grid, int propertyId,
                      const Body& body) {
  auto& property = CreateProperty<QxVmkDataGeneralMassProperty>(model, "General Mass", propertyId);
  property.SetCoordSystem(body.systemId);
  property.SetXMass(body.mass);
  property.SetYMass(body.mass);
  property.SetZMass(body.mass);
  property.SetOffsetNodeGroup(ToVector(body.offset));
  const auto [xx, xy, yy, xz, yz, zz] = body.inertia;
  property.SetMomentOfInertiaXX(xx);
  property.SetMomentOfInertiaXY(xy);
  property.SetMomentOfInertiaYY(yy);
  property.SetMomentOfInertiaXZ(xz);
  property.SetMomentOfInertiaYZ(yz);
  property.SetMomentOfInertiaZZ(zz);
  AppendElement(model, ElementType::GeneralMass, {id, propertyId, std::array{grid}});
}

// No inertia is too small to count: in tonnes and metres, that of a bolt is 1e-12.
void StoreMass(QxVmkDataObjectSet& model, int id, int grid, const Body& body) {
  const int propertyId = SubPartContext().NextId(IdKind::Property);
  if (body.offset == Body().offset && body.inertia == Body().inertia) {
    StoreScalarMass(model, id, grid, propertyId, body.mass);
  } else {
    StoreGeneralMass(model, id, grid, propertyId, body);
  }
}

// An entry of the lower triangle of a CONM1's matrix; rows and columns count from 1.
double MatrixEntry(const CardFields& fields, int row, int column) {
  enum { M11 = 4 };
  return fields.Real(M11 + row * (row - 1) / 2 + column - 1);
}

// Rounding must not leave a point mass with a negative inertia.
double Difference(double a, double b) {
  return std::abs(a - b) <= 1e-12 * std::abs(a) ? 0.0 : a - b;
}

Body BodyOfMatrix(const CardFields& fields, int systemId) {
  const auto at = [&fields](int row, int column) { return MatrixEntry(fields, row, column); };
  const double m = at(1, 1);
  const double x = Difference(0.0, at(5, 3)) / m;
  const double y = Difference(0.0, at(6, 1)) / m;
  const double z = Difference(0.0, at(4, 2)) / m;
  const std::array misfits = {at(2, 1),
                              at(3, 1),
                              at(3, 2),
                              at(4, 1),
                              at(5, 2),
                              at(6, 3),
                              at(6, 2) + at(5, 3),
                              at(4, 3) + at(6, 1),
                              at(5, 1) + at(4, 2)};
  if (misfits != decltype(misfits){}) Warn("coupling terms that no rigid body has are left out");
  return {systemId,
          m,
          {x, y, z},
          {Difference(at(4, 4), m * (y * y + z * z)), Difference(-at(5, 4), m * x * y),
           Difference(at(5, 5), m * (x * x + z * z)), Difference(-at(6, 4), m * x * z),
           Difference(-at(6, 5), m * y * z), Difference(at(6, 6), m * (x * x + y * y))}};
}

template <class Property>
const Property& MassOf(const QxVmkDataObjectSet& model, PropertyType type,
                       const ElementRow& element) {
  const auto* mass =
      dynamic_cast<const Property*>(FindPropertyOfType(model, type, element.propertyId));
  if (!mass) RefuseElement(element, "the model lacks its mass property");
  return *mass;
}

void WriteBody(int id, int grid, const Body& body) {
  CardWriter("CONM2", ElementCardCount)
      .Ints(std::array{id, grid, body.systemId})
      .Real(body.mass)
      .Reals(body.offset)
      .Blank()
      .Reals(body.inertia)
      .End();
}

}  // namespace

bool ReadCardCONM1(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  enum { EID = 1, G, CID, kFewestFields = 12 };
  const auto fields = OpenCard(card, kFewestFields);
  if (!fields) return false;
  const double mass = MatrixEntry(*fields, 1, 1);
  if (MatrixEntry(*fields, 2, 2) != mass || MatrixEntry(*fields, 3, 3) != mass) {
    ThrowError(Message::UnequalMasses);
  }
  if (mass == 0.0) return false;
  StoreMass(*model, fields->Int(EID), fields->Int(G), BodyOfMatrix(*fields, fields->Int(CID)));
  return true;
}

bool ReadCardCONM2(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  enum { EID = 1, G, CID, M, X1, I11 = 9, kFewestFields = 13 };
  const auto fields = OpenCard(card, kFewestFields);
  if (!fields) return false;
  Body body = {fields->Int(CID), fields->Real(M), fields->Reals<3>(X1), fields->Reals<6>(I11)};
  if (body.systemId == kAbsoluteCentre) {
    const std::optional<Vec3> grid = GetNodeCoordinates(*model, fields->Int(G));
    if (!grid) return false;
    body.systemId = kBasicSystem;
    std::ranges::transform(body.offset, *grid, body.offset.begin(), Difference);
  }
  StoreMass(*model, fields->Int(EID), fields->Int(G), body);
  return true;
}

bool ReadCardPMASS(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  enum { PID, M, kGroupSize };
  return ReadPropertyGroups(
      *model, card, kScalarTypeName, kGroupSize, [model](const CardFields& group) {
        CreateProperty<QxVmkDataScalarMassProperty>(*model, kScalarTypeName, group.Int(PID))
            .SetMass(group.Real(M));
      });
}

bool WriteCardCONM2(QxVmkDataObjectSet* model) {
  return ForEachElement(*model, ElementType::ScalarMass, 1, [model](const ElementRow& element) {
    const double mass =
        MassOf<QxVmkDataScalarMassProperty>(*model, PropertyType::ScalarMass, element).GetMass();
    const std::vector<int> grids = GetRegionIds(*model, element.values[0]);
    if (grids.empty()) {
      WarnAbout("element", element.id, "a mass without a grid is not written");
      return true;
    }
    if (grids.size() > 1) WarnAbout("CONM2", element.id, "written for its first grid only");
    WriteBody(element.id, grids.front(), {kBasicSystem, mass});
    return true;
  });
}

bool WriteCardCONM2General(QxVmkDataObjectSet* model) {
  return ForEachElement(*model, ElementType::GeneralMass, 1, [model](const ElementRow& element) {
    const auto& body =
        MassOf<QxVmkDataGeneralMassProperty>(*model, PropertyType::GeneralMass, element);
    if (body.GetYMass() != body.GetXMass() || body.GetZMass() != body.GetXMass()) {
      WarnAbout("CONM2", element.id, "its three masses differ; that along x is written");
    }
    WriteBody(
        element.id, element.values[0],
        {body.GetCoordSystem(),
         body.GetXMass(),
         ToArray<3>(body.GetOffsetNodeGroup()),
         {body.GetMomentOfInertiaXX(), body.GetMomentOfInertiaXY(), body.GetMomentOfInertiaYY(),
          body.GetMomentOfInertiaXZ(), body.GetMomentOfInertiaYZ(), body.GetMomentOfInertiaZZ()}});
    return true;
  });
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
