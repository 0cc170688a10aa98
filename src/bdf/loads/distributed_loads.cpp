/*
 * Translates distributed loads between cards and the model: PLOAD1 along bars and beams, PLOAD4 on
 * faces. The readers bring each card to components in either the element's system or a named one,
 * and hand them to AddLoadValues with their targets; the writers go through the collected loads
 * and turn those components back into fields. Faces travel as flat lists of element id and host
 * face number in turn, so any loop over them steps by two. What the model cannot hold is left out
 * with a warning.
 */
#include "src/bdf/loads/distributed_loads.h"

#include <algorithm>
#include <map>
#include <numeric>

#include "src/bdf/loads/deck_points.h"
#include "src/bdf/loads/load_export.h"
#include "src/bdf/loads/load_store.h"
#include "src/bdf/python/card_fields.h"
#include "src/bdf/share/geometry/face_ids.h"
#include "src/bdf/share/geometry/geometry.h"
#include "src/bdf/share/geometry/topology.h"
#include "src/bdf/share/lookup/mesh_lookup.h"
#include "src/bdf/share/text/field_text.h"
#include "src/bdf/share/text/messages.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

// A letter's place here is also its index in the load values: Y is 1 at end A, and 1 + 3 = 4 at
// end B.
constexpr std::string_view kAxes = "XYZ";
constexpr int kShellHostFace = 1;
// A PLOAD4 direction no longer than this counts as none given, and the pressure then acts along
// the normal.
constexpr double kSmallestDirection = 1e-7;

// A length in an eight-column field is no more exact than this.
constexpr double kLengthTolerance = 1e-3;

// From end A to end B.
Vec3 BeamLine(const QxVmkDataObjectSet& model, int elementId) {
  const ElementType type = GetElementTypeById(model, elementId);
  if (type != ElementType::Beam && type != ElementType::Beam3) {
    ThrowError("its element is no bar or beam; card left out");
  }
  // The first two nodes are the ends, also for a Beam3, whose further node plays no part in the
  // line.
  const std::vector<int> nodes = GetElementNodes(model, elementId);
  return SubtractVectors(GetNodeCoordinates(model, nodes.at(1)).value(),
                         GetNodeCoordinates(model, nodes.at(0)).value());
}

// Writes one card for each axis that carries load. Values {0, 5, 0, 0, 8, 0} give a single Y card,
// with 5 at fraction 0.0 and 8 at fraction 1.0; as the places are fractions, the element's length
// is not needed.
bool WriteLineLoads(const QxVmkDataObjectSet& model, LoadType type, char kind) {
  ForEachLoad(model, type, [&](const CollectedLoad& load) {
    if (load.system != kElementSystem && load.system != kBasicSystem) {
      WarnAbout("element", load.id, "its line load is written along the basic axes, not its own");
    }
    for (std::size_t axis = 0; axis < kAxes.size(); ++axis) {
      const double atA = load.values[axis];
      const double atB = load.values[axis + kAxes.size()];
      // Both ends must be zero to skip the axis, since a load that grows from 0 to 8 is still a
      // load.
      if (IsZero(atA) && IsZero(atB)) continue;
      CardWriter("PLOAD1", LoadBannerCount)
          .Int(load.sid)
          .Int(load.id)
          .Text(std::string{kind, kAxes[axis]} + (load.system == kElementSystem ? "E" : ""))
          .Text("FR")
          .Reals(std::array{0.0, atA, 1.0, atB})
          .End();
    }
  });
  return true;
}

// G1 and G3 mean nothing on a shell.
std::vector<int> LoadedFace(const QxVmkDataObjectSet& model, int elementId,
                            const std::array<int, 2>& grids) {
  const ElementType type = GetElementTypeById(model, elementId);
  if (IsShell(type)) return {elementId, kShellHostFace};
  // The model holds a blank mid-side grid as 0, which names no grid of the element either.
  const std::vector<int> nodes =
      IsSolid(type) ? GetElementNodes(model, elementId) : std::vector<int>();
  const auto isNode = [&nodes](int grid) {
    return grid != 0 && std::ranges::count(nodes, grid) > 0;
  };
  // Checked before the face is looked up. The second grid may be blank, but one that is given must
  // belong to the element. For an element neither shell nor solid the node list is empty, so this
  // is false and the card is refused below.
  const bool namesGrids = isNode(grids[0]) && (grids[1] == 0 || isNode(grids[1]));
  const int face =
      namesGrids ? MapFaceIdFromNastran(type, GetFaceOfElement(model, elementId, grids)) : 0;
  if (face == 0) ThrowError("it names no face of its element; card left out");
  return {elementId, face};
}

// Elements other than shells are passed over without a word. An empty result has had its warning,
// and makes ReadCardPLOAD4 add no load.
std::vector<int> ShellFacesInRange(const QxVmkDataObjectSet& model, std::string_view first,
                                   std::string_view last) {
  const std::array<std::string_view, 3> range = {first, "THRU", last};
  std::vector<int> faces;
  for (const int id : ExpandIdList(range, SortedElementIds(model))) {
    if (IsShell(GetElementTypeById(model, id))) faces.insert(faces.end(), {id, kShellHostFace});
  }
  if (faces.empty()) Warn("its THRU range holds no shell of the model; card left out");
  return faces;
}

// Splits the faces by their number of corners, as that decides how many of the card's pressures
// apply. A triangle 1 and a quadrilateral 2 in one range give {3: {1, 1}, 4: {2, 1}}.
std::map<int, std::vector<int>> ByCornerCount(const QxVmkDataObjectSet& model,
                                              const std::vector<int>& faces) {
  std::map<int, std::vector<int>> sorted;
  for (std::size_t i = 0; i < faces.size(); i += 2) {
    const ElementType type = GetElementTypeById(model, faces[i]);
    std::vector<int>& alike =
        sorted[CountFaceCorners(type, MapFaceIdToNastran(type, faces[i + 1]))];
    alike.insert(alike.end(), {faces[i], faces[i + 1]});
  }
  return sorted;
}

double MeanPressure(std::span<const double> corners) {
  // Equal pressures come back exactly, with no rounding from a sum. Otherwise 1, 2, 3 and 4 become
  // 2.5, with a warning. The span must not be empty.
  if (std::ranges::min(corners) == std::ranges::max(corners)) return corners.front();
  Warn("the corner pressures differ and are replaced by their mean");
  return std::accumulate(corners.begin(), corners.end(), 0.0) / static_cast<double>(corners.size());
}

}  // namespace

// Only a force that covers the whole element reaches the model. Moments and partial loads are left
// out with a warning and still return true; false is for a card that does not open or a TYPE whose
// second letter is no axis.
bool ReadCardPLOAD1(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  enum { SID = 1, EID, TYPE, SCALE, X1, P1, X2, P2, kFieldCount };
  const auto fields = OpenCard(card, kFieldCount);
  if (!fields) return false;
  const std::string_view type = fields->Text(TYPE);
  const std::size_t axis = type.size() > 1 ? kAxes.find(type[1]) : std::string_view::npos;
  if (axis == std::string_view::npos) return false;
  // The type and scale go by their first letters, so other words are named.
  const std::string readAs =
      std::string(type[0] == 'M' ? "M" : "F") + type[1] + (type.substr(2) == "E" ? "E" : "");
  fields->WarnOfUnknownWord(
      TYPE, "TYPE", {"FX", "FY", "FZ", "FXE", "FYE", "FZE", "MX", "MY", "MZ", "MXE", "MYE", "MZE"},
      readAs);
  const std::string_view scale = fields->Text(SCALE);
  fields->WarnOfUnknownWord(
      SCALE, "SCALE", {"LE", "FR", "LEPR", "FRPR"},
      std::string(scale.starts_with("FR") ? "FR" : "LE") + (scale.ends_with("PR") ? "PR" : ""));
  if (type[0] == 'M') {
    Warn("a distributed moment is left out");
    return true;
  }
  const Vec3 line = BeamLine(*model, fields->Int(EID));
  const double length = VectorNorm(line);
  // X1 and X2 are fractions or lengths by SCALE. On a bar 250 long, X2 must be near 1.0 with FR or
  // near 250 with LE, where the tolerance comes to 0.25.
  const double end = fields->Text(SCALE).starts_with("FR") ? 1.0 : length;
  if (std::abs(fields->Real(X1)) > kLengthTolerance * end ||
      std::abs(fields->Real(X2) - end) > kLengthTolerance * end) {
    Warn("a load at a point or on part of an element is left out");
    return true;
  }

  const int system = type.substr(2) == "E" ? kElementSystem : kBasicSystem;
  // A projected load is given per length of the element as seen along the load.
  const bool projected =
      system == kBasicSystem && fields->Text(SCALE).ends_with("PR") && length > 0;
  // The part of the line across the load, over its length. For a line of (3, 4, 0) and a load
  // along Y that is 3 / 5 = 0.6, so a projected 10 is stored as 6 per length of the element.
  const double share =
      projected ? std::hypot(line[(axis + 1) % 3], line[(axis + 2) % 3]) / length : 1.0;
  std::array<double, 6> values{};
  values[axis] = share * fields->Real(P1);
  values[axis + kAxes.size()] = share * fields->Real(P2);
  AddLoadValues(*model, fields->Int(SID),
                {LoadType::LineForce, system, fields->Ints<1>(EID), values});
  return true;
}

bool ReadCardPLOAD4(QxVmkDataObjectSet* model, const QxVmkTransBaseObj* card) {
  enum { SID = 1, EID, P1, G1 = 7, EID2, CID, N1, SORL = 13 };
  const auto fields = OpenCard(card, 0);
  if (!fields) return false;
  Warn(Message::Pload4FieldsUnused);
  fields->WarnOfUnknownWord(SORL, "SORL", {"SURF", "LINE"}, "SURF");
  if (fields->Text(SORL) == "LINE") {
    Warn("a load on the edge of a shell (SORL is LINE) is left out");
    return true;
  }
  // The field of the first grid may hold THRU instead, and the next one is then the last element
  // of the range and not the second grid.
  const std::vector<int> faces =
      fields->Text(G1) == "THRU" ? ShellFacesInRange(*model, fields->Text(EID), fields->Text(EID2))
                                 : LoadedFace(*model, fields->Int(EID), fields->Ints<2>(G1));
  const auto corners = fields->Reals<4>(P1);
  const Vec3 given = fields->Reals<3>(N1);
  const bool isNormal = VectorNorm(given) <= kSmallestDirection;
  const int system = isNormal ? kElementSystem : RequireSystem(*model, fields->Int(CID));
  // The direction is brought to unit length, so that its size does not scale the pressure: 5 along
  // (0, 0, 2) is stored as (0, 0, 5). In the element's system the third component is the normal.
  const Vec3 direction = isNormal ? Vec3{0, 0, 1} : NormalizeVector(given);
  for (const auto& [count, alike] : ByCornerCount(*model, faces)) {
    // Only as many pressures count as the face has corners, so on a triangle the fourth neither
    // enters the mean nor causes a warning.
    const double pressure = MeanPressure(std::span(corners).first(count));
    AddLoadValues(*model, fields->Int(SID),
                  {LoadType::FacePressure, system, alike, ScaleVector(pressure, direction)});
  }
  return true;
}

bool ReadCardPLOADX1(QxVmkDataObjectSet*, const QxVmkTransBaseObj* card) {
  if (!OpenCard(card, 0)) return false;
  // Nothing is added to the model, yet the card returns true; only one that does not open gives
  // false.
  Warn(Message::EdgeLoadNotTranslated);
  return true;
}

bool WriteCardsPLOAD1Force(QxVmkDataObjectSet* model) {
  return WriteLineLoads(*model, LoadType::LineForce, 'F');
}

// ReadCardPLOAD1 leaves moments out, so the loads written here do not stem from a PLOAD1 card.
bool WriteCardsPLOAD1Moment(QxVmkDataObjectSet* model) {
  return WriteLineLoads(*model, LoadType::LineMoment, 'M');
}

bool WriteCardsPLOAD4(QxVmkDataObjectSet* model) {
  ForEachLoad(*model, LoadType::FacePressure, [&](const CollectedLoad& load) {
    const Vec3 traction = {load.values[0], load.values[1], load.values[2]};
    const bool isNormal = load.system == kElementSystem;
    // Without a direction the card presses along the normal only; a traction in the element's
    // plane, which a model built in the host may hold, has no field.
    if (isNormal && !(IsZero(traction[0]) && IsZero(traction[1]))) {
      WarnAbout("element", load.id, "the part of its face load along the face is left out");
    }
    // The model numbers faces as the host does; this undoes the mapping made in LoadedFace, before
    // the grids that name the face are looked up.
    const int face = MapFaceIdToNastran(GetElementTypeById(*model, load.id), load.face);
    const auto [first, second] = GetElementFaceNodes(*model, load.id, face);
    CardWriter card("PLOAD4", LoadBannerCount);
    // Along the normal the pressure keeps its sign; otherwise it is the size, and the direction
    // below carries the sign. So (0, 0, -5) is written as -5 in the element's system, but in
    // another as 5 along (0, 0, -1). The three blanks are the other corner pressures, which then
    // equal the first.
    card.Int(load.sid).Int(load.id).Real(isNormal ? traction[2] : VectorNorm(traction)).Blank(3);
    card.IntOrBlank(first).IntOrBlank(second);
    if (!isNormal) {
      card.IntOrBlank(load.system).Reals(ScaleVector(1 / VectorNorm(traction), traction));
    }
    card.End();
  });
  return true;
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
