#include "src/bdf/coordinates/coordinate_systems.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "src/bdf/python/card_fields.h"
#include "src/bdf/share/lookup/lookup.h"
#include "src/bdf/share/text/messages.h"
#include "src/bdf/writer/bdf_writer.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

// By CsysKind.
constexpr std::array<std::string_view, 3> kCardNames = {"CORD2R", "CORD2C", "CORD2S"};

struct Definition {
  CsysKind kind;
  int referenceId;
  Vec3 a;
  Vec3 b;
  Vec3 c;
};

std::map<int, Definition> waitingById;
std::multimap<int, int> waitingIdsByReference;

// Creates the system and all that wait for it. A chain can be too long for recursion.
void CreateWaitingSystems(QxVmkDataObjectSet& model, int firstId) {
  std::vector<int> ready = {firstId};
  for (std::size_t next = 0; next < ready.size(); ++next) {
    const int id = ready[next];
    const auto [kind, referenceId, a, b, c] = waitingById.extract(id).mapped();
    const MessageSubject subject(kCardNames[Key(kind)], id);
    try {
      CreateCoordinateSystem(model, id, kind, referenceId, Axis::Z, Axis::Y, a, b, c);
    } catch (const VmkException&) {
      continue;
    }
    while (const auto waiting = waitingIdsByReference.extract(id)) {
      ready.push_back(waiting.mapped());
    }
  }
}

// The value as a solver will read it, and without the noise that rotations leave in its zeros.
double AsWritten(double value) { return IsZero(value) ? 0.0 : QxBdfWriter::RoundToField(value); }

Vec3 AsWritten(const Vec3& point) {
  return {AsWritten(point[0]), AsWritten(point[1]), AsWritten(point[2])};
}

// The step between the values that eight columns hold near this one: seven characters beside the
// point and the sign, or with an exponent, which leaves the mantissa five of them.
double FieldStep(double value) {
  constexpr int kCharacters = 7;
  constexpr int kMantissaDigits = 5;
  const double size = std::abs(value);
  constexpr int kMostDigits = 400;  // beyond those of any double
  int digits = 0;
  for (double power = 1.0; power <= size && digits < kMostDigits; power *= 10.0) ++digits;
  const int sign = value < 0.0 ? 1 : 0;
  const int decimals = kCharacters - sign - digits;
  return std::pow(10.0, decimals >= 0 ? -decimals : digits - (kMantissaDigits - sign));
}

// Beside an origin far out, a point one unit from it keeps too few digits of the direction; too
// far out, its fields need an exponent. Of the distances in powers of ten, the nearest at which
// the fields of the points turn the direction least. It depends on the written origin alone, which
// every pass keeps.
double AxisPointDistance(const Vec3& origin) {
  constexpr double kTie = 1e-6;
  // Farther out than this the fields keep the same digits of the direction, or fewer.
  double farthest = 1.0;
  for (const double value : origin) farthest = std::max(farthest, std::abs(value));
  farthest *= 100.0;
  double best = 1.0;
  double leastTurn = std::numeric_limits<double>::infinity();
  for (double distance = 1.0; distance <= farthest; distance *= 10.0) {
    double turn = 0.0;
    for (const double value : origin) {
      turn += (FieldStep(value - distance) + FieldStep(value + distance)) / distance;
    }
    if (turn < leastTurn * (1.0 - kTie)) {
      best = distance;
      leastTurn = turn;
    }
  }
  return best;
}

// The first of the largest.
std::size_t LargestComponent(const Vec3& v) {
  std::size_t largest = 0;
  for (std::size_t i = 1; i < v.size(); ++i) {
    if (std::abs(v[i]) > std::abs(v[largest])) largest = i;
  }
  return largest;
}

// B on the z axis, and C in the plane of x and z on the side of x.
struct AxisPoints {
  Vec3 b;
  Vec3 c;
  auto operator<=>(const AxisPoints&) const = default;
};

// The axis's largest coordinate steps the whole distance from the origin's, which the next pass
// gives alike; the others follow the axis from there, and so they are where the next pass, from
// the axis that they give, puts them again.
Vec3 PointOnAxis(const Vec3& origin, double distance, const Vec3& axis) {
  const std::size_t largest = LargestComponent(NormalizeVector(axis));
  Vec3 point{};
  point[largest] = AsWritten(origin[largest] + std::copysign(distance, axis[largest]));
  const double scale = std::abs(point[largest] - origin[largest]) / std::abs(axis[largest]);
  for (std::size_t i = 0; i < point.size(); ++i) {
    if (i != largest) point[i] = AsWritten(origin[i] + scale * axis[i]);
  }
  return point;
}

// Two coordinates step a whole distance, or none, from the origin's, and the third lies where the
// plane puts it: the next pass, from the plane that these points give, solves the same third
// coordinate. Of the eight such points the one nearest the direction of x is taken, which keeps
// C well away from the z axis.
Vec3 PointInPlane(const Vec3& origin, double distance, const Vec3& b, const Vec3& x) {
  constexpr std::array<std::array<int, 2>, 8> kSteps = {
      {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}}};
  const Vec3 z = NormalizeVector(SubtractVectors(b, origin));
  const Vec3 across = SubtractVectors(x, ScaleVector(DotProduct(x, z), z));
  // Axes that a model was given may stand askew, or on one line.
  if (!(VectorNorm(across) > kZeroTolerance * VectorNorm(x))) {
    ThrowError(Message::DegenerateGeometry);
  }
  const Vec3 along = NormalizeVector(across);
  const Vec3 normal = CrossProduct(z, along);
  const std::size_t solved = LargestComponent(normal);
  const std::array<std::size_t, 2> stepped = {(solved + 1) % 3, (solved + 2) % 3};
  // By step, -1, 0 and 1, the value of each stepped coordinate as written.
  std::array<std::array<double, 3>, 2> steps{};
  for (std::size_t i = 0; i < stepped.size(); ++i) {
    for (int step = -1; step <= 1; ++step) {
      steps[i][step + 1] = AsWritten(origin[stepped[i]] + step * distance);
    }
  }
  Vec3 best{};
  double bestCosine = -2.0;
  for (const auto& [first, second] : kSteps) {
    Vec3 point{};
    point[stepped[0]] = steps[0][first + 1];
    point[stepped[1]] = steps[1][second + 1];
    point[solved] =
        origin[solved] - (normal[stepped[0]] * (point[stepped[0]] - origin[stepped[0]]) +
                          normal[stepped[1]] * (point[stepped[1]] - origin[stepped[1]])) /
                             normal[solved];
    const Vec3 offset = SubtractVectors(point, origin);
    const double cosine = DotProduct(offset, along) / VectorNorm(offset);
    if (cosine > bestCosine) {
      best = point;
      bestCosine = cosine;
    }
  }
  best[solved] = AsWritten(best[solved]);
  return best;
}

// Throws when the axes give no plane.
AxisPoints PointsOnAxes(const Vec3& origin, double distance, const Axes& axes) {
  const Vec3 b = PointOnAxis(origin, distance, axes[Key(Axis::Z)]);
  return {b, PointInPlane(origin, distance, b, axes[Key(Axis::X)])};
}

// The points give axes a little turned by the rounding, from which the next write chooses points
// again. Those points are the same but where the axes stand on a tie between two choices; then the
// points are moved to the axes that they give until they come back as they are. Should they take
// turns instead, the least of them is taken, which the turns lead back to from any of them.
AxisPoints SettledAxisPoints(const Vec3& origin, const Axes& axes) {
  constexpr std::size_t kMostPasses = 16;
  const double distance = AxisPointDistance(origin);
  std::vector<AxisPoints> passes = {PointsOnAxes(origin, distance, axes)};
  while (passes.size() < kMostPasses) {
    const AxisPoints& last = passes.back();
    const AxisPoints next = PointsOnAxes(
        origin, distance, AssignAxesFromPoints(Axis::Z, Axis::Y, origin, last.b, last.c));
    const auto seen = std::ranges::find(passes, next);
    if (seen != passes.end()) return *std::min_element(seen, passes.end());
    passes.push_back(next);
  }
  return passes.back();
}

}  // namespace

bool ReadCardCORD2(CsysKind kind, QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  enum { CID = 1, RID, A1, B1 = 6, C1 = 9, kFieldCount = 12 };
  const auto fields = OpenCard(card, kFieldCount);
  if (!fields) return false;
  const int id = fields->Int(CID);
  const int referenceId = fields->Int(RID);
  if (HasSystem(*model, id) || waitingById.contains(id)) {
    ThrowError("another coordinate system has this id; card left out");
  }

  waitingById[id] = {kind, referenceId, fields->Reals<3>(A1), fields->Reals<3>(B1),
                     fields->Reals<3>(C1)};
  if (HasSystem(*model, referenceId)) {
    CreateWaitingSystems(*model, id);
  } else {
    waitingIdsByReference.emplace(referenceId, id);
  }
  return true;
}

void ReportWaitingSystems() {
  for (const auto& [id, definition] : waitingById) {
    const MessageSubject subject(kCardNames[Key(definition.kind)], id);
    ReportError(Message::MissingCoordinateSystem);
  }
}

void ClearWaitingSystems() {
  waitingById.clear();
  waitingIdsByReference.clear();
}

std::vector<int> GetCoordinateSystemIdsByKind(const QxVmkDataObjectSet& model, CsysKind kind) {
  std::vector<int> ids;
  for (const QxVmkDataObject* system : ObjectsIn(model, category::kCoordinateSystem)) {
    if (CsysKindOf(*system) != kind) continue;
    if (system == FindObjectById(model, category::kCoordinateSystem, system->id)) {
      ids.push_back(system->id);
    } else {
      WarnAbout("coordinate system", system->id, "a second one with this id is not written");
    }
  }
  return ids;
}

bool WriteCardCORD2(QxVmkDataObjectSet* model, CsysKind kind) {
  for (const int id : GetCoordinateSystemIdsByKind(*model, kind)) {
    if (id == kBasicSystem) continue;
    const std::string_view name = kCardNames[Key(kind)];
    const CoordinateSystem system = FindSystem(*model, id).value();
    const Vec3 origin = AsWritten(system.origin);
    AxisPoints points;
    try {
      const MessageSubject subject(name, id);
      points = SettledAxisPoints(origin, system.axes);
    } catch (const VmkException&) {
      continue;
    }
    CardWriter(name, CoordinateSystemBannerCount)
        .Int(id)
        .Blank()
        .Reals(origin)
        .Reals(points.b)
        .Reals(points.c)
        .End();
  }
  return true;
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
