/*
 * Finds the element and the face that a set of grids belongs to, and in return names a face by two
 * grids. RegisterElementTopology collects elements in a shared cache, and FindElementByNodes picks
 * the one that holds the most of the given grids, so registration must come before the search. For
 * the face, the grids become positions in the element's node list, which the finder of its family
 * compares with the face tables. Faces count from 1 in table order, and 0 stands for none.
 */
#include "src/bdf/share/geometry/topology.h"

#include <algorithm>
#include <optional>

#include "src/bdf/share/lookup/mesh_lookup.h"
#include "src/bdf/share/text/messages.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

// Positions in the element's node list, from 1.
struct Face {
  std::vector<int> corners;
  std::vector<int> midSides;
};

using FaceTable = std::vector<Face>;

// The order of the rows is the face number, on which the lists in face_ids.cpp depend. Corners run
// round the face, so the first and third are a diagonal.
const FaceTable hexaFaces = {
    {{2, 1, 4, 3}, {9, 12, 11, 10}},  {{5, 6, 7, 8}, {17, 18, 19, 20}},
    {{1, 2, 6, 5}, {9, 14, 17, 13}},  {{2, 3, 7, 6}, {10, 15, 18, 14}},
    {{3, 4, 8, 7}, {11, 16, 19, 15}}, {{4, 1, 5, 8}, {12, 13, 20, 16}},
};
const FaceTable tetraFaces = {
    {{2, 1, 3}, {5, 7, 6}},
    {{1, 2, 4}, {5, 9, 8}},
    {{4, 2, 3}, {9, 6, 10}},
    {{3, 1, 4}, {7, 8, 10}},
};
// By row of tetraFaces, the vertex that the face lacks: face 2 has corners 1, 2 and 4, so its
// entry is 3.
const std::vector<int> tetraOpposite = {4, 3, 1, 2};
const FaceTable pentaFaces = {
    {{2, 1, 3}, {7, 9, 8}},          {{4, 5, 6}, {13, 14, 15}},
    {{4, 1, 2, 5}, {13, 7, 11, 10}}, {{2, 3, 6, 5}, {8, 12, 11, 14}},
    {{3, 1, 4, 6}, {9, 10, 12, 15}},
};
// Each triangle begins with its edge on the base, which no other triangle has, so those two
// corners identify it.
const FaceTable pyramidFaces = {
    {{1, 2, 3, 4}, {6, 7, 8, 9}}, {{2, 1, 5}, {6, 10, 11}}, {{3, 2, 5}, {7, 11, 12}},
    {{4, 3, 5}, {8, 12, 13}},     {{1, 4, 5}, {9, 13, 10}},
};
const FaceTable triaEdges = {{{1, 2}, {4}}, {{2, 3}, {5}}, {{3, 1}, {6}}};
const FaceTable quadEdges = {{{1, 2}, {5}}, {{2, 3}, {6}}, {{3, 4}, {7}}, {{4, 1}, {8}}};

constexpr int kPyramidBase = 1;

// The given grids as positions in the element's node list; 0 for one that is blank or not there.
using Positions = std::vector<int>;

Positions LocalNodePositions(const std::vector<int>& elementNodes, std::span<const int> given) {
  Positions positions;
  for (const int node : given) {
    const auto found = std::ranges::find(elementNodes, node);
    // A blank is tested by itself, or it would match a 0 in the element's own list.
    const bool missing = node == 0 || found == elementNodes.end();
    positions.push_back(missing ? 0 : static_cast<int>(found - elementNodes.begin()) + 1);
  }
  return positions;
}

bool Holds(const Face& face, int position) {
  return std::ranges::count(face.corners, position) + std::ranges::count(face.midSides, position) >
         0;
}

// The number of the first face that passes the test; 0 when none does.
template <class Test>
int FirstFace(const FaceTable& faces, Test test) {
  const auto found = std::ranges::find_if(faces, test);
  return found == faces.end() ? 0 : static_cast<int>(found - faces.begin()) + 1;
}

int FaceHolding(const FaceTable& faces, std::span<const int> positions) {
  // The lowest number wins when several faces hold the grids. An empty list would fit the first
  // face, so callers pass at least one position.
  return FirstFace(faces, [positions](const Face& face) {
    return std::ranges::all_of(positions, [&face](int position) { return Holds(face, position); });
  });
}

// Three corners of a quadrilateral are only half of it.
int FaceWithAllCorners(const FaceTable& faces, const Positions& given) {
  const int face = FaceHolding(faces, given);
  const auto isGiven = [&given](int corner) { return std::ranges::count(given, corner) > 0; };
  // Positions 5, 6 and 7 of a hexahedron lie on face 2, but without 8 the result is 0. Mid-side
  // grids may be given as well.
  return face != 0 && std::ranges::all_of(faces[face - 1].corners, isGiven) ? face : 0;
}

int FindShellFace(const FaceTable& edges, const Positions& given) {
  const auto isCorner = [&edges](int position) {
    return position >= 1 && position <= std::ssize(edges);
  };
  // A shell has as many corners as edges. With all of them given, the shell itself is meant and
  // not an edge.
  if (std::ranges::count_if(given, isCorner) == std::ssize(edges)) {
    // In the element's order, from any start, two of the three steps rise: 3, 4, 1 counts 1 + 0 +
    // 1. Against it only one does: 1, 4, 3 counts 1 + 0 + 0.
    const int rises = (given[0] < given[1]) + (given[1] < given[2]) + (given[2] < given[0]);
    return rises == 2 ? kShellFace : kShellFaceReversed;
  }
  const int edge = FaceHolding(edges, given);
  return edge == 0 ? 0 : kShellFace + edge;
}

int FindFaceTria(const Positions& given) { return FindShellFace(triaEdges, given); }

int FindFaceQuad(const Positions& given) { return FindShellFace(quadEdges, given); }

int FindFaceHexa(const Positions& given) {
  // Opposite corners share a single face: 5 and 7 give face 2.
  return given.size() > 2 ? FaceWithAllCorners(hexaFaces, given) : FaceHolding(hexaFaces, given);
}

// Two grids are a corner of the face and the vertex opposite to it.
int FindFaceTetra(const Positions& given) {
  if (given.size() > 2) return FaceWithAllCorners(tetraFaces, given);
  // FirstFace hands over the table's own element, so its address gives the row. The order of the
  // grids matters: 1, 4 is face 1, but 4, 1 is face 3.
  return FirstFace(tetraFaces, [&given](const Face& face) {
    return Holds(face, given[0]) && tetraOpposite[&face - tetraFaces.data()] == given[1];
  });
}

// The first two grids are opposite corners of a quadrilateral.
bool IsDiagonalOf(const Face& face, const Positions& given) {
  if (face.corners.size() != 4) return false;
  const auto first = std::ranges::find(face.corners, given[0]) - face.corners.begin();
  // An index of 4 means that the grid is no corner. The modulo lets the diagonal start at either
  // end: in {4, 1, 2, 5}, grid 1 at index 1 leads to 5 at index 3.
  return first < 4 && face.corners[(first + 2) % 4] == given[1];
}

// Two grids are the diagonal of a quadrilateral, or else the first is a corner of a triangle.
int FindFacePenta(const Positions& given) {
  if (given.size() > 2) return FaceWithAllCorners(pentaFaces, given);
  // Diagonals must be tried first, because each corner also lies on a triangle. The triangles head
  // the table, so that a single corner such as 4 finds face 2 before a quadrilateral; the second
  // grid is then ignored.
  const int diagonal =
      FirstFace(pentaFaces, [&given](const Face& face) { return IsDiagonalOf(face, given); });
  return diagonal != 0 ? diagonal : FaceHolding(pentaFaces, std::span(given).first(1));
}

// Two grids are an edge of a triangle, or else opposite corners of the base.
int FindFacePyramid(const Positions& given) {
  if (given.size() > 2) return FaceWithAllCorners(pyramidFaces, given);
  const int triangle = FirstFace(pyramidFaces, [&given](const Face& face) {
    // The base has to be kept out: it is the first row and holds 1 and 2 too, which stand for face
    // 2.
    return face.corners.size() == 3 && Holds(face, given[0]) && Holds(face, given[1]);
  });
  if (triangle != 0) return triangle;
  return IsDiagonalOf(pyramidFaces[kPyramidBase - 1], given) ? kPyramidBase : 0;
}

// The finders read two positions without a check, which GetElementFaceByNodes ensures. The table
// is null for shells.
struct Family {
  ElementType first;
  ElementType last;
  int (*findFace)(const Positions&);
  const FaceTable* solidFaces;
};

const Family kFamilies[] = {
    {ElementType::Tria3, ElementType::Tria6, FindFaceTria, nullptr},
    {ElementType::Quad4, ElementType::AxisymQuad8, FindFaceQuad, nullptr},
    {ElementType::Tetra4, ElementType::Tetra10, FindFaceTetra, &tetraFaces},
    {ElementType::Hexa8, ElementType::Hexa27, FindFaceHexa, &hexaFaces},
    {ElementType::Pyramid5, ElementType::Pyramid14, FindFacePyramid, &pyramidFaces},
    {ElementType::Penta6, ElementType::Penta18, FindFacePenta, &pentaFaces},
};

const Family* FamilyOf(ElementType type) {
  for (const Family& family : kFamilies) {
    if (family.first <= type && type <= family.last) return &family;
  }
  return nullptr;
}

int GetElementFaceByNodes(ElementType type, const std::vector<int>& elementNodes,
                          std::span<const int> given) {
  const Family* family = FamilyOf(type);
  if (!family || given.size() < 2) return 0;
  return family->findFace(LocalNodePositions(elementNodes, given));
}

std::pair<int, int> GetFaceNodeIds(const FaceTable& faces, const std::vector<int>& elementNodes,
                                   int face) {
  // A face of 0 wraps round to a huge row, for which at() throws.
  const std::size_t row = static_cast<std::size_t>(face) - 1;
  const std::vector<int>& corners = faces.at(row).corners;
  const auto node = [&elementNodes](int position) { return elementNodes.at(position - 1); };
  if (corners.size() == 4) return {node(corners[0]), node(corners[2])};
  // The grids returned lead the finders back to the same face. Tables are told apart by address,
  // so a copy of one would not be recognised.
  if (&faces == &tetraFaces) return {node(corners[0]), node(tetraOpposite[row])};
  return {node(corners[0]), &faces == &pyramidFaces ? node(corners[1]) : 0};
}

// Even an empty one takes memory, which must not be asked for while a call ends.
std::optional<QxElementTopologyCache> topologyCache;

void AppendNodeElements(QxElementTopologyCache& cache) {
  // Registration only appends to a list; the map is filled here, at the next search. Clearing the
  // list keeps a pair from being entered twice.
  for (const auto [nodeId, elementId] : cache.pending) {
    cache.nodeElements[nodeId].push_back(elementId);
  }
  cache.pending.clear();
}

}  // namespace

// The reference holds until ClearElementTopologyCache.
QxElementTopologyCache& GetElementTopologyCache() {
  if (!topologyCache) topologyCache.emplace();
  return *topologyCache;
}

void ClearElementTopologyCache() { topologyCache.reset(); }

void RegisterElementTopology(std::span<const int> nodeIds, int elementId) {
  auto& pending = GetElementTopologyCache().pending;
  for (const int nodeId : nodeIds) {
    // The list ends at its first 0: {11, 12, 0, 14} records only 11 and 12.
    if (nodeId == 0) break;
    pending.push_back({nodeId, elementId});
  }
}

int FindElementByNodes(std::span<const int> nodeIds) {
  QxElementTopologyCache& cache = GetElementTopologyCache();
  AppendNodeElements(cache);
  std::unordered_map<int, int> counts;
  int best = 0;
  int most = 0;
  for (const int nodeId : nodeIds) {
    const auto elements = cache.nodeElements.find(nodeId);
    if (elements == cache.nodeElements.end()) ThrowError(Message::NodeWithoutElement);
    for (const int elementId : elements->second) {
      // Only a higher count replaces the best, so of two solids that share all the given grids the
      // one registered first wins. The winner may still lack some of them, and no grids at all
      // give 0.
      if (const int count = ++counts[elementId]; count > most) {
        most = count;
        best = elementId;
      }
    }
  }
  return best;
}

int GetFaceOfElement(const QxVmkDataObjectSet& model, int elementId, std::span<const int> nodeIds) {
  const ElementType type = GetElementTypeById(model, elementId);
  return GetElementFaceByNodes(type, GetElementNodes(model, elementId), nodeIds);
}

int FindElementFaceByNodes(const QxVmkDataObjectSet& model, std::span<const int> nodeIds) {
  return GetFaceOfElement(model, FindElementByNodes(nodeIds), nodeIds);
}

int CountFaceCorners(ElementType type, int face) {
  const Family* family = FamilyOf(type);
  if (family && family->solidFaces) {
    // Throws for a face that the solid lacks. For a shell, below, the face number plays no part.
    return static_cast<int>(family->solidFaces->at(face - 1).corners.size());
  }
  return type == ElementType::Tria3 || type == ElementType::Tria6 ? 3 : 4;
}

std::pair<int, int> GetElementFaceNodes(const QxVmkDataObjectSet& model, int elementId, int face) {
  const Family* family = FamilyOf(GetElementTypeById(model, elementId));
  if (!family || !family->solidFaces) return {0, 0};
  return GetFaceNodeIds(*family->solidFaces, GetElementNodes(model, elementId), face);
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
