#include "src/bdf/mesh/masses.h"

#include <algorithm>
#include <cmath>

#include "src/bdf/context/sub_part_context.h"
#include "src/bdf/mesh/element_store.h"
#include "src/bdf/mesh/own_properties.h"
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

// A rigid body as a CONM2 gives it, but with a mass of its own along each axis, as a CONM1 may.
struct Body {
  int systemId = kBasicSystem;
  Vec3 masses{};
  Vec3 offset{};
  std::array<double, 6> inertia{};  // about the centre: xx, xy, yy, xz, yz, zz

  bool HasOneMass() const { return masses[1] == masses[0] && masses[2] == masses[0]; }
};

void MakeGeneralMassProperty(QxVmkDataObjectSet& model, int propertyId, const Body& body) {
  auto& property = CreateProperty<QxVmkDataGeneralMassProperty>(model, "General Mass", propertyId);
  property.SetCoordSystem(body.systemId);
  property.SetXMass(body.masses[0]);
  property.SetYMass(body.masses[1]);
  property.SetZMass(body.masses[2]);
  property.SetOffsetNodeGroup(ToVector(body.offset));
  const auto [xx, xy, yy, xz, yz, zz] = body.inertia;
  property.SetMomentOfInertiaXX(xx);
  property.SetMomentOfInertiaXY(xy);
  property.SetMomentOfInertiaYY(yy);
  property.SetMomentOfInertiaXZ(xz);
  property.SetMomentOfInertiaYZ(yz);
  property.SetMomentOfInertiaZZ(zz);
}

// No inertia is too small to count: in tonnes and metres, that of a bolt is 1e-12.
void StoreMass(QxVmkDataObjectSet& model, int id, int grid, const Body& body) {
  if (body.HasOneMass() && body.offset == Body().offset && body.inertia == Body().inertia) {
    const std::array grids = {grid};
    const std::array regions = {CreateNodeRegion(model, grids)};
    GiveNewProperty(AppendElementRow(model, ElementType::ScalarMass, {id, 0, regions}),
                    [mass = body.masses[0]](QxVmkDataObjectSet& made, int propertyId) {
                      CreateProperty<QxVmkDataScalarMassProperty>(made, kScalarTypeName, propertyId)
                          .SetMass(mass);
                    });
    RegisterElementTopology(grids, id);
  } else {
    GiveNewProperty(AppendElement(model, ElementType::GeneralMass, {id, 0, std::array{grid}}),
                    [body](QxVmkDataObjectSet& made, int propertyId) {
                      MakeGeneralMassProperty(made, propertyId, body);
                    });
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

// The body's centre lies where the coupling terms of each axis put it. Each coordinate follows from
// two terms, of the masses along the two other axes; the first with a mass gives it.
struct Coupling {
  int row, column;
  int massAxis;
  double sign;
};

constexpr std::array<std::array<Coupling, 2>, 3> kCentreTerms = {{
    {{{5, 3, 2, -1.0}, {6, 2, 1, 1.0}}},  // x
    {{{6, 1, 0, -1.0}, {4, 3, 2, 1.0}}},  // y
    {{{4, 2, 1, -1.0}, {5, 1, 0, 1.0}}},  // z
}};

// The lower triangle of the 6x6 matrix of a rigid body at its grid, in the CONM1's order.
std::array<double, 21> MatrixOf(const Body& body) {
  const auto [mx, my, mz] = body.masses;
  const auto [x, y, z] = body.offset;
  const auto [ixx, ixy, iyy, ixz, iyz, izz] = body.inertia;
  // clang-format off
  std::array<double, 21> matrix = {
      mx,
      0.0,     my,
      0.0,     0.0,    mz,
      0.0,     -z * my, y * mz, ixx + my * z * z + mz * y * y,
      z * mx,  0.0,    -x * mz, -ixy - mz * x * y, iyy + mx * z * z + mz * x * x,
      -y * mx, x * my, 0.0,     -ixz - my * x * z, -iyz - mx * y * z, izz + mx * y * y + my * x * x};
  // clang-format on
  // A product with a zero offset must not be written as -0.
  for (double& entry : matrix) entry += 0.0;
  return matrix;
}

Body BodyOfMatrix(const CardFields& fields, int systemId) {
  const auto at = [&fields](int row, int column) { return MatrixEntry(fields, row, column); };
  Body body{systemId, {at(1, 1), at(2, 2), at(3, 3)}};
  for (std::size_t axis = 0; axis < kCentreTerms.size(); ++axis) {
    for (const auto& [row, column, massAxis, sign] : kCentreTerms[axis]) {
      if (body.masses[massAxis] == 0.0) continue;
      body.offset[axis] = sign * at(row, column) / body.masses[massAxis];
      break;
    }
  }
  // What the centre and the masses give must be what the card gives; the rest of the rotational
  // block is the inertia about the centre.
  const std::array<double, 21> rigid = MatrixOf(body);
  bool fits = true;
  for (int row = 1, i = 0; row <= 6; ++row) {
    for (int column = 1; column <= row; ++column, ++i) {
      if (row > 3 && column > 3) continue;
      fits = fits && Difference(at(row, column), rigid[i]) == 0.0;
    }
  }
  if (!fits) Warn("coupling terms that no rigid body has are left out");
  const auto [x, y, z] = body.offset;
  const auto [mx, my, mz] = body.masses;
  body.inertia = {Difference(at(4, 4), my * z * z + mz * y * y),
                  Difference(-at(5, 4), mz * x * y),
                  Difference(at(5, 5), mx * z * z + mz * x * x),
                  Difference(-at(6, 4), my * x * z),
                  Difference(-at(6, 5), mx * y * z),
                  Difference(at(6, 6), mx * y * y + my * x * x)};
  return body;
}

template <class Property>
const Property& MassOf(const QxVmkDataObjectSet& model, PropertyType type,
                       const ElementRow& element) {
  const auto* mass =
      dynamic_cast<const Property*>(FindPropertyOfType(model, type, element.propertyId));
  if (!mass) RefuseElement(element, "the model lacks its mass property");
  return *mass;
}

// A CONM2 has one mass for all three axes; a body with three is written as its matrix.
void WriteBody(int id, int grid, const Body& body) {
  if (!body.HasOneMass()) {
    CardWriter("CONM1", ElementCardCount)
        .Ints(std::array{id, grid, body.systemId})
        .Reals(MatrixOf(body))
        .End();
    return;
  }
  CardWriter("CONM2", ElementCardCount)
      .Ints(std::array{id, grid, body.systemId})
      .Real(body.masses[0])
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
  const Body body = BodyOfMatrix(*fields, fields->Int(CID));
  if (body.masses == Body().masses) return false;
  StoreMass(*model, fields->Int(EID), fields->Int(G), body);
  return true;
}

bool ReadCardCONM2(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  enum { EID = 1, G, CID, M, X1, I11 = 9, kFewestFields = 13 };
  const auto fields = OpenCard(card, kFewestFields);
  if (!fields) return false;
  const double mass = fields->Real(M);
  Body body = {fields->Int(CID), {mass, mass, mass}, fields->Reals<3>(X1), fields->Reals<6>(I11)};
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
    WriteBody(element.id, grids.front(), {kBasicSystem, {mass, mass, mass}});
    return true;
  });
}

bool WriteCardCONM2General(QxVmkDataObjectSet* model) {
  return ForEachElement(*model, ElementType::GeneralMass, 1, [model](const ElementRow& element) {
    const auto& body =
        MassOf<QxVmkDataGeneralMassProperty>(*model, PropertyType::GeneralMass, element);
    WriteBody(
        element.id, element.values[0],
        {body.GetCoordSystem(),
         {body.GetXMass(), body.GetYMass(), body.GetZMass()},
         ToArray<3>(body.GetOffsetNodeGroup()),
         {body.GetMomentOfInertiaXX(), body.GetMomentOfInertiaXY(), body.GetMomentOfInertiaYY(),
          body.GetMomentOfInertiaXZ(), body.GetMomentOfInertiaYZ(), body.GetMomentOfInertiaZZ()}});
    return true;
  });
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
