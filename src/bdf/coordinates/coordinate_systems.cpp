#include "src/bdf/coordinates/coordinate_systems.h"

#include <algorithm>
#include <limits>
#include <map>
#include <string>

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

// The point as a solver will read it, and without the noise that rotations leave in its zeros.
Vec3 AsWritten(Vec3 point) {
  for (double& value : point) value = IsZero(value) ? 0.0 : QxBdfWriter::RoundToField(value);
  return point;
}

// A point one unit out on the axis, or farther: beside a far origin, a field has too few digits
// left for the direction of a unit vector.
Vec3 PointOnAxis(const Vec3& origin, const Vec3& axis) {
  constexpr double kHarmlessTurn = 1e-5;
  constexpr int kMostDecades = 16;
  Vec3 best = AddVectors(origin, axis);
  double leastTurn = std::numeric_limits<double>::infinity();
  for (int decade = 0; decade < kMostDecades && leastTurn > kHarmlessTurn; ++decade) {
    const double distance = std::pow(10.0, decade);
    const Vec3 point = AsWritten(AddVectors(origin, ScaleVector(distance, axis)));
    const Vec3 direction = ScaleVector(1.0 / distance, SubtractVectors(point, origin));
    const double turn = VectorNorm(SubtractVectors(direction, axis));
    if (turn < leastTurn) {
      leastTurn = turn;
      best = point;
    }
  }
  return best;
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
    const CoordinateSystem system = FindSystem(*model, id).value();
    const Vec3 origin = AsWritten(system.origin);
    CardWriter(kCardNames[Key(kind)], CoordinateSystemBannerCount)
        .Int(id)
        .Blank()
        .Reals(origin)
        .Reals(PointOnAxis(origin, system.axes[Key(Axis::Z)]))
        .Reals(PointOnAxis(origin, system.axes[Key(Axis::X)]))
        .End();
  }
  return true;
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
