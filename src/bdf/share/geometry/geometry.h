// Vectors, coordinate systems, and moving points and directions between systems.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "host/data/coordinate_system.h"
#include "src/bdf/share/text/numbers.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

using Axes = std::array<Vec3, 3>;  // x, y and z in the basic system

inline constexpr int kBasicSystem = 0;

enum class Axis { X = 0, Y = 1, Z = 2 };
enum class CsysKind { Rectangular = 0, Cylindrical = 1, Spherical = 2 };

Vec3 AddVectors(const Vec3& a, const Vec3& b);
Vec3 SubtractVectors(const Vec3& a, const Vec3& b);
Vec3 ScaleVector(double factor, const Vec3& v);
Vec3 CrossProduct(const Vec3& a, const Vec3& b);
double DotProduct(const Vec3& a, const Vec3& b);
double VectorNorm(const Vec3& v);
Vec3 NormalizeVector(const Vec3& v);  // throws for the zero vector

// Row i holds axis i of `to` along the axes of `from`.
Axes ComputeDirectionCosines(const Axes& from, const Axes& to);

// The direction from A to B, the one square to it towards C, and the normal of the plane ABC.
// Throws when the points span no plane.
Axes BuildFrameFromPoints(const Vec3& a, const Vec3& b, const Vec3& c);
Axes AssignAxesFromPoints(Axis alongAB, Axis normal, const Vec3& a, const Vec3& b, const Vec3& c);

// None for a type name that the translator does not know.
std::optional<CsysKind> CsysKindOf(const QxVmkDataObject& system);

struct CoordinateSystem {
  CsysKind kind;
  Vec3 origin;
  Axes axes;
};

// None when the model holds no system of that id. One of an unknown type counts as rectangular.
std::optional<CoordinateSystem> FindSystem(const QxVmkDataObjectSet& model, int id);

// The basic system is always there, with or without an object for it.
bool HasSystem(const QxVmkDataObjectSet& model, int id);

// A, B and C are given in the reference system; A is the origin. Throws, and adds nothing, when
// the reference is missing or the points span no plane.
void CreateCoordinateSystem(QxVmkDataObjectSet& model, int id, CsysKind kind, int referenceId,
                            Axis alongAB, Axis normal, const Vec3& a, const Vec3& b, const Vec3& c);

// Between a system's own coordinates and x, y, z along its axes. Angles are in degrees:
// (r, theta, z), or (R, theta from z, phi from x).
Vec3 LocalToCartesian(CsysKind kind, const Vec3& local);
Vec3 CartesianToLocal(CsysKind kind, const Vec3& cartesian);

// These throw when they need a system that the model does not hold.
Vec3 TransformPoint(const QxVmkDataObjectSet& model, int fromId, std::span<const double> point,
                    int toId);

// The directions of a system's three components at a point, which is given in the basic system.
Axes DirectionsAt(const QxVmkDataObjectSet& model, int systemId, const Vec3& point);

// A vector given along `axes`, in the basic system, and back.
Vec3 VectorToBasic(const Axes& axes, const Vec3& components);
Vec3 VectorFromBasic(const Axes& axes, const Vec3& vector);

void ClearCsysTransformCache();

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
