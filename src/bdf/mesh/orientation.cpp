/*
 * Turns vectors between the displacement system of a grid and the basic system, and reads and
 * checks the orientation vectors of elements. On reading, components go to basic, so the model
 * side can compare vectors with node coordinates directly. On export, OrientationToWrite first
 * makes sure in basic components that a vector can orient its element, and the caller then turns
 * it with GridVectorFromBasic.
 */
#include "src/bdf/mesh/orientation.h"

#include <cmath>

#include "src/bdf/context/sub_part_context.h"
#include "src/bdf/loads/deck_points.h"
#include "src/bdf/share/lookup/lookup.h"
#include "src/bdf/share/lookup/mesh_lookup.h"
#include "src/bdf/share/text/field_text.h"
#include "src/bdf/share/text/messages.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

// The directions are asked for at the grid's place, since those of a cylindrical or spherical
// system change from point to point. A grid that is not found counts as lying at the origin.
Axes DirectionsAtGrid(const QxVmkDataObjectSet& model, int system, int grid) {
  return DirectionsAt(model, system, GetNodeCoordinates(model, grid).value_or(Vec3{}));
}

// Turning a vector leaves a trace of rounding where a component should be 0.
Vec3 WithoutRounding(Vec3 vector) {
  // The limit grows with the vector's length, so a short offset keeps its components. A zero
  // vector passes unchanged.
  const double least = kZeroTolerance * VectorNorm(vector);
  for (double& component : vector) {
    if (std::abs(component) < least) component = 0.0;
  }
  return vector;
}

// A missing grid gives the zero vector, which the callers treat like coincident grids.
Vec3 AlongElement(const QxVmkDataObjectSet& model, int gridA, int gridB) {
  const auto a = GetNodeCoordinates(model, gridA);
  const auto b = GetNodeCoordinates(model, gridB);
  return a && b ? SubtractVectors(*b, *a) : Vec3{};
}

// The axis with the smallest component can't be parallel to the element. For (3, 0, 1) the search
// starts at z, passes over x and ends at y, giving (0, 1, 0). A zero vector gives z.
Vec3 AxisAcross(const Vec3& along) {
  std::size_t least = 2;
  for (const std::size_t i : {0, 1}) {
    if (std::abs(along[i]) < std::abs(along[least])) least = i;
  }
  Vec3 axis{};
  axis[least] = 1.0;
  return axis;
}

}  // namespace

Vec3 AxisAcross(const QxVmkDataObjectSet& model, int gridA, int gridB) {
  return AxisAcross(AlongElement(model, gridA, gridB));
}

Vec3 OrientationToWrite(const QxVmkDataObjectSet& model, std::string_view card, int id, int gridA,
                        int gridB, const Vec3& vector) {
  const Vec3 along = AlongElement(model, gridA, gridB);
  // Of coincident grids any vector but zero will do.
  const double sine = VectorNorm(CrossProduct(vector, along));
  // The cross product's length is the sine times both lengths, so dividing out the lengths leaves
  // a test of the angle alone. A vector (0, 0, 2) along (0, 0, 5) gives 0 and is replaced by the x
  // axis.
  const bool orients = along == Vec3{}
                           ? vector != Vec3{}
                           : sine > kZeroTolerance * VectorNorm(vector) * VectorNorm(along);
  if (orients) return vector;
  WarnAbout(card, id, "its vector is zero or along it; written with a basic axis across it");
  return AxisAcross(along);
}

Vec3 GridVectorToBasic(const QxVmkDataObjectSet& model, int grid, const Vec3& components) {
  const int system = DisplacementSystemOf(model, grid);
  if (system == kBasicSystem || components == Vec3{}) return components;
  return WithoutRounding(VectorToBasic(DirectionsAtGrid(model, system, grid), components));
}

Vec3 GridVectorFromBasic(const QxVmkDataObjectSet& model, const GridSystems& systems, int grid,
                         const Vec3& vector) {
  const int system = systems.Of(grid);
  // One grid with a missing system is not worth all the elements still to be written.
  if (system == kBasicSystem || vector == Vec3{} || !HasSystem(model, system)) {
    return vector;
  }
  return WithoutRounding(VectorFromBasic(DirectionsAtGrid(model, system, grid), vector));
}

Vec3 ReadOrientation(const QxVmkDataObjectSet& model, const CardFields& fields,
                     std::size_t firstField, int gridA, bool givenInBasic) {
  const Vec3 given = fields.Reals<3>(firstField);
  // A positive integer in the first field is the grid G0, and a real is a component: 12 names a
  // grid, while 12.0 starts a vector. Zero or less can't be a grid id, so it is read as a
  // component too.
  if (given[0] <= 0.0 || IsRealText(fields.Text(firstField))) {
    return givenInBasic ? given : GridVectorToBasic(model, gridA, given);
  }
  const std::optional<Vec3> from = GetNodeCoordinates(model, gridA);
  const std::optional<Vec3> to = GetNodeCoordinates(model, fields.Int(firstField));
  if (!from || !to) ThrowError("GA or the orientation grid G0 is not in the deck; card left out");
  // Node coordinates are basic already, so the difference is returned unturned, whatever OFFT says
  // of the vector.
  return SubtractVectors(*to, *from);
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
