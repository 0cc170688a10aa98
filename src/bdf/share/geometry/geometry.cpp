/*
 * Provides the vector algebra and moves points between rectangular, cylindrical and spherical
 * systems. A point is first expressed along its system's axes, then turned and shifted into the
 * target's axes, and last put into the target's own coordinates. The turn and shift of the latest
 * pair of systems stay in one shared cache that knows them only by id, so ClearCsysTransformCache
 * must be called when the model or one of its systems changes. New systems are built from three
 * points. The axes of a system are taken to be unit vectors, square to each other.
 */
#include "src/bdf/share/geometry/geometry.h"

#include <cmath>
#include <numbers>
#include <string_view>

#include "src/bdf/share/lookup/lookup.h"
#include "src/bdf/share/text/messages.h"
#include "src/bdf/share/text/numbers.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
constexpr Axes kBasicAxes = {{{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}}};

// By CsysKind.
constexpr std::array<std::string_view, 3> kCsysTypeNames = {"eMatrix", "Cylinder", "eEuler"};

// Grids come in long runs of one system, so the last transform is kept.
struct Transform {
  // Both ids start out as 0. TransformPoint returns early for equal ids, so an empty entry is
  // never mistaken for a result.
  int fromId = 0;
  int toId = 0;
  CsysKind fromKind{};
  CsysKind toKind{};
  Axes rotation{};
  Vec3 translation{};
};

Transform CsysTransformCache;

template <class System>
std::optional<CoordinateSystem> GeometryOf(const QxVmkDataObject* object) {
  // Gives null for a missing object as well as for one of the other class.
  const auto* system = dynamic_cast<const System*>(object);
  if (!system) return std::nullopt;
  return CoordinateSystem{CsysKindOf(*system).value_or(CsysKind::Rectangular),
                          ToArray<3>(system->GetOriginGroup()),
                          {ToArray<3>(system->GetXAxisGroup()), ToArray<3>(system->GetYAxisGroup()),
                           ToArray<3>(system->GetZAxisGroup())}};
}

template <class System>
void AddSystem(QxVmkDataObjectSet& model, int id, const CoordinateSystem& geometry) {
  // Rectangular and cylindrical systems share a class, so the type name is what tells them apart
  // when CsysKindOf reads it back.
  auto& system = CreateObject<System>(model, std::string(kCsysTypeNames[Key(geometry.kind)]), id);
  system.SetOriginGroup(ToVector(geometry.origin));
  system.SetXAxisGroup(ToVector(geometry.axes[0]));
  system.SetYAxisGroup(ToVector(geometry.axes[1]));
  system.SetZAxisGroup(ToVector(geometry.axes[2]));
}

CoordinateSystem RequireSystem(const QxVmkDataObjectSet& model, int id) {
  const std::optional<CoordinateSystem> system = FindSystem(model, id);
  if (!system) ThrowError(Message::MissingCoordinateSystem);
  return *system;
}

void BuildCoordinateTransform(Transform& cache, const QxVmkDataObjectSet& model, int fromId,
                              int toId) {
  if (cache.fromId == fromId && cache.toId == toId) return;
  const CoordinateSystem from = RequireSystem(model, fromId);
  const CoordinateSystem to = RequireSystem(model, toId);
  // Written only once both systems are found, so a throw leaves the former entry whole. The shift
  // is already along the target's axes and must therefore be added after the turn.
  cache = {fromId,
           toId,
           from.kind,
           to.kind,
           ComputeDirectionCosines(from.axes, to.axes),
           VectorFromBasic(to.axes, SubtractVectors(from.origin, to.origin))};
}

struct Angle {
  double cos;
  double sin;
};

// Exact at the quarter turns, so that a grid at 90 degrees is not written with x = 6.123-17.
Angle AngleOf(double degrees) {
  const auto exact = [](double value) { return std::abs(value) < 1e-15 ? 0.0 : value; };
  // The reduction is done in degrees, where fmod is exact: 450 becomes 90 before any rounding by
  // pi.
  const double radians = std::fmod(degrees, 360.0) * kRadiansPerDegree;
  return {exact(std::cos(radians)), exact(std::sin(radians))};
}

// From 0 to 360 degrees; 0 on the axis.
double Azimuth(double x, double y) {
  if (std::hypot(x, y) < kZeroTolerance) return 0.0;
  const double degrees = std::atan2(y, x) / kRadiansPerDegree;
  // atan2 gives -180 to 180: the point (0, -1) yields -90 and becomes 270.
  return degrees < 0.0 ? degrees + 360.0 : degrees;
}

}  // namespace

Vec3 AddVectors(const Vec3& a, const Vec3& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }

Vec3 SubtractVectors(const Vec3& a, const Vec3& b) {
  return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

Vec3 ScaleVector(double factor, const Vec3& v) {
  return {factor * v[0], factor * v[1], factor * v[2]};
}

Vec3 CrossProduct(const Vec3& a, const Vec3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

double DotProduct(const Vec3& a, const Vec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

double VectorNorm(const Vec3& v) { return std::sqrt(DotProduct(v, v)); }

Vec3 NormalizeVector(const Vec3& v) {
  const double norm = VectorNorm(v);
  if (norm == 0.0) ThrowError(Message::DegenerateGeometry);
  return {v[0] / norm, v[1] / norm, v[2] / norm};
}

Axes ComputeDirectionCosines(const Axes& from, const Axes& to) {
  return {VectorFromBasic(from, to[0]), VectorFromBasic(from, to[1]), VectorFromBasic(from, to[2])};
}

Axes BuildFrameFromPoints(const Vec3& a, const Vec3& b, const Vec3& c) {
  const Vec3 along = NormalizeVector(SubtractVectors(b, a));
  // Both arms have unit length, so the cross product is as long as the sine of the angle at A. The
  // test below thus judges the angle, however near or far the points are.
  const Vec3 across = CrossProduct(along, NormalizeVector(SubtractVectors(c, a)));
  // Rounding leaves points on a skew line a normal of noise, and overflow one that is no number.
  if (!(VectorNorm(across) > kZeroTolerance)) ThrowError(Message::DegenerateGeometry);
  const Vec3 normal = NormalizeVector(across);
  // Needs no normalising, being the product of two unit vectors square to each other.
  return {along, CrossProduct(normal, along), normal};
}

Axes AssignAxesFromPoints(Axis alongAB, Axis normal, const Vec3& a, const Vec3& b, const Vec3& c) {
  if (alongAB == normal) ThrowError(Message::DegenerateGeometry);
  const Axes frame = BuildFrameFromPoints(a, b, c);
  Axes axes{};
  axes[Key(alongAB)] = frame[0];
  axes[Key(normal)] = frame[2];
  // The axes 0, 1 and 2 add up to 3, which leaves the missing one. The cyclic product keeps the
  // frame right-handed: with AB on Z and the normal on Y, X points towards C, but with AB on X and
  // the normal on Y, Z points away from it.
  const int rest = 3 - Key(alongAB) - Key(normal);
  axes[rest] = CrossProduct(axes[(rest + 1) % 3], axes[(rest + 2) % 3]);
  return axes;
}

std::optional<CsysKind> CsysKindOf(const QxVmkDataObject& system) {
  for (const CsysKind kind : {CsysKind::Rectangular, CsysKind::Cylindrical, CsysKind::Spherical}) {
    if (system.GetTypeName() == kCsysTypeNames[Key(kind)]) return kind;
  }
  return std::nullopt;
}

std::optional<CoordinateSystem> FindSystem(const QxVmkDataObjectSet& model, int id) {
  const QxVmkDataObject* object = FindObjectById(model, category::kCoordinateSystem, id);
  // Spherical systems are stored in the Euler class and the other two kinds in the matrix class,
  // so both are tried.
  const auto matrix = GeometryOf<QxVmkDataCoordinateSystemMatrix>(object);
  return matrix ? matrix : GeometryOf<QxVmkDataCoordinateSystemEuler>(object);
}

bool HasSystem(const QxVmkDataObjectSet& model, int id) {
  return id == kBasicSystem || FindObjectById(model, category::kCoordinateSystem, id);
}

void CreateCoordinateSystem(QxVmkDataObjectSet& model, int id, CsysKind kind, int referenceId,
                            Axis alongAB, Axis normal, const Vec3& a, const Vec3& b,
                            const Vec3& c) {
  // The axes come from the points where they were given, in the rectangular axes of that system,
  // and are then turned: in basic coordinates far from the origin, a point near another would
  // round onto it, and the check of the deck, which looks at the points as given, would keep a
  // system that this leaves out.
  const CoordinateSystem reference = referenceId == kBasicSystem
                                         ? CoordinateSystem{CsysKind::Rectangular, {}, kBasicAxes}
                                         : RequireSystem(model, referenceId);
  // Leaves out the origin of the reference, since only differences between the points enter the
  // axes.
  const auto local = [&reference](const Vec3& point) {
    return LocalToCartesian(reference.kind, point);
  };
  const Axes given = AssignAxesFromPoints(alongAB, normal, local(a), local(b), local(c));
  // Only A needs the full transform, as the origin. It runs before AddSystem, so that a throw
  // leaves no half-made system in the model.
  CoordinateSystem system = {kind, TransformPoint(model, referenceId, a, kBasicSystem), {}};
  for (std::size_t i = 0; i < system.axes.size(); ++i) {
    system.axes[i] = VectorToBasic(reference.axes, given[i]);
  }
  if (kind == CsysKind::Spherical) {
    AddSystem<QxVmkDataCoordinateSystemEuler>(model, id, system);
  } else {
    AddSystem<QxVmkDataCoordinateSystemMatrix>(model, id, system);
  }
}

Vec3 LocalToCartesian(CsysKind kind, const Vec3& local) {
  if (kind == CsysKind::Rectangular) return local;
  const double radius = local[0];
  const Angle theta = AngleOf(local[1]);
  if (kind == CsysKind::Cylindrical) return {radius * theta.cos, radius * theta.sin, local[2]};
  const Angle phi = AngleOf(local[2]);
  // The point (2, 90, 90) becomes (0, 2, 0).
  return ScaleVector(radius, {theta.sin * phi.cos, theta.sin * phi.sin, theta.cos});
}

Vec3 CartesianToLocal(CsysKind kind, const Vec3& cartesian) {
  if (kind == CsysKind::Rectangular) return cartesian;
  const auto [x, y, z] = cartesian;
  if (kind == CsysKind::Cylindrical) return {std::hypot(x, y), Azimuth(x, y), z};
  // The polar angle stays within 0 to 180, because its second argument is never negative; only the
  // angle about z goes all the way round. At the origin both are 0.
  return {VectorNorm(cartesian), Azimuth(z, std::hypot(x, y)), Azimuth(x, y)};
}

Vec3 TransformPoint(const QxVmkDataObjectSet& model, int fromId, std::span<const double> point,
                    int toId) {
  if (point.size() != 3) ThrowError(Message::WrongDimension);
  const Vec3 local = {point[0], point[1], point[2]};
  // Returns the point untouched without a look at the model, so a system that does not exist
  // passes here.
  if (fromId == toId) return local;
  Transform& transform = CsysTransformCache;
  BuildCoordinateTransform(transform, model, fromId, toId);
  const Vec3 turned =
      VectorFromBasic(transform.rotation, LocalToCartesian(transform.fromKind, local));
  return CartesianToLocal(transform.toKind, AddVectors(turned, transform.translation));
}

Axes DirectionsAt(const QxVmkDataObjectSet& model, int systemId, const Vec3& point) {
  if (systemId == kBasicSystem) return kBasicAxes;
  const CoordinateSystem system = RequireSystem(model, systemId);
  const Axes& axes = system.axes;

  if (system.kind == CsysKind::Rectangular) return axes;

  // In a curved system the directions turn with the point, so its angles are needed first. On the
  // axis of a cylindrical one the angle is 0, and the radial direction falls on the system's x
  // axis.
  const Vec3 local =
      CartesianToLocal(system.kind, VectorFromBasic(axes, SubtractVectors(point, system.origin)));
  const auto along = [&axes](double x, double y, double z) {
    return VectorToBasic(axes, {x, y, z});
  };
  const Angle theta = AngleOf(local[1]);
  if (system.kind == CsysKind::Cylindrical) {
    // At 90 degrees the radial direction is the system's y and the tangential one its negative x.
    return {along(theta.cos, theta.sin, 0.0), along(-theta.sin, theta.cos, 0.0), axes[2]};
  }
  const Angle phi = AngleOf(local[2]);
  // In the order R, theta, phi. At theta = 90 and phi = 0 they are the system's x, negative z and
  // y.
  return {along(theta.sin * phi.cos, theta.sin * phi.sin, theta.cos),
          along(theta.cos * phi.cos, theta.cos * phi.sin, -theta.sin),
          along(-phi.sin, phi.cos, 0.0)};
}

Vec3 VectorToBasic(const Axes& axes, const Vec3& components) {
  Vec3 vector{};
  for (int i = 0; i < 3; ++i) vector = AddVectors(vector, ScaleVector(components[i], axes[i]));
  return vector;
}

Vec3 VectorFromBasic(const Axes& axes, const Vec3& vector) {
  // Dot products undo VectorToBasic only as long as the axes are orthonormal.
  return {DotProduct(axes[0], vector), DotProduct(axes[1], vector), DotProduct(axes[2], vector)};
}

void ClearCsysTransformCache() { CsysTransformCache = {}; }

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
