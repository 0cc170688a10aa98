/*
 * Translates face numbers between Nastran and the host by looking up the element type in one of
 * two tables. One serves the face numbers of topology.h, the other the SIDE of a CHBDYE, and a
 * host face may have a different number in each: host face 6 of a Hexa8 is face 2 in the first and
 * SIDE 6 in the second. A position in a list, counted from 1, is Nastran's number, and the value
 * there is the host's.
 */
#include "src/bdf/share/geometry/face_ids.h"

#include <algorithm>
#include <vector>

#include "src/bdf/share/lookup/mesh_lookup.h"
#include "src/bdf/share/text/messages.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

using enum ElementType;

// The host's ids of Nastran's numbers 1, 2, ...; no list where the two agree.
struct FaceMap {
  ElementType first;
  ElementType last;
  std::vector<int> hostFaces;

  // Without a list the number passes unchecked. SIDE 2 of a Hexa8 becomes host face 3.
  int ToHost(int face) const {
    if (hostFaces.empty()) return face;
    return face >= 1 && face <= std::ssize(hostFaces) ? hostFaces[face - 1] : 0;
  }

  int ToNastran(int hostFace) const {
    if (hostFaces.empty()) return hostFace;
    // Undoes ToHost, which needs a host face to stand only once in its list.
    const auto found = std::ranges::find(hostFaces, hostFace);
    return found == hostFaces.end() ? 0 : static_cast<int>(found - hostFaces.begin()) + 1;
  }
};

const std::vector<FaceMap> kFaces = {
    {Tria3, Tria6, {5, 4, 1, 2, 3}},     {Tetra4, Tetra10, {3, 2, 4, 1}},
    {Hexa8, Hexa20, {5, 6, 3, 2, 4, 1}}, {Pyramid5, Pyramid14, {5, 2, 3, 4, 1}},
    {Penta6, Penta18, {1, 2, 5, 3, 4}},
};

const std::vector<FaceMap> kSides = {
    {Truss, Beam3, {}},
    {Tria3, Quad8, {1, 3, 4, 5, 6}},
    {AxisymQuad8, Quad9, {1, 3, 4, 5, 6}},
    {Tetra4, Tetra10, {3, 2, 4, 1}},
    {Hexa8, Hexa27, {5, 3, 2, 4, 1, 6}},
    {Pyramid5, Pyramid13, {5, 2, 3, 4, 1}},
    {Penta6, Penta18, {1, 5, 3, 4, 2}},
};

// Relies on the order of the enumerators, and the first row that fits wins. The pointer leads into
// a constant table, so it stays valid.
const FaceMap* FindMap(const std::vector<FaceMap>& maps, ElementType type) {
  const auto found = std::ranges::find_if(
      maps, [type](const FaceMap& map) { return map.first <= type && type <= map.last; });
  return found == maps.end() ? nullptr : &*found;
}

const FaceMap& SidesOf(const QxVmkDataObjectSet& model, int elementId) {
  const FaceMap* map = FindMap(kSides, GetElementTypeById(model, elementId));
  if (!map) ThrowError(Message::ElementWithoutFaces);
  return *map;
}

}  // namespace

bool HasSides(ElementType type) { return FindMap(kSides, type) != nullptr; }

int MapFaceIdFromNastran(ElementType type, int face) {
  const FaceMap* map = FindMap(kFaces, type);
  return map ? map->ToHost(face) : 0;
}

int MapFaceIdToNastran(ElementType type, int hostFace) {
  const FaceMap* map = FindMap(kFaces, type);
  return map ? map->ToNastran(hostFace) : hostFace;
}

int ConvertFaceIdToVmk(const QxVmkDataObjectSet& model, int side, int elementId) {
  return SidesOf(model, elementId).ToHost(side);
}

int ConvertFaceIdToNastran(const QxVmkDataObjectSet& model, int hostFace, int elementId) {
  return SidesOf(model, elementId).ToNastran(hostFace);
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
