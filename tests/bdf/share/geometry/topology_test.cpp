/*
 * Checks the numbering of element faces: from card side to host face and back, and from lists of
 * grids to a face. The table of solids lists the sides and edges by hand, and from it the tests
 * derive corner grids, mid-side grids and PLOAD4 pairs that must all lead to the same face.
 * Shells, lists that fit no face and the search for an element by its grids follow.
 */
#include "src/bdf/share/geometry/topology.h"

#include <numeric>

#include "src/bdf/mesh/element_store.h"
#include "src/bdf/share/geometry/face_ids.h"
#include "src/bdf/share/text/messages.h"
#include "tests/support/deck_test.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

using enum ElementType;
using Grids = std::vector<int>;

// The grids of each element are 1, 2, ... in the order of its card.
struct Solid {
  ElementType type;
  int corners;
  std::vector<Grids> sides;                // as CHBDYE numbers them
  std::vector<std::pair<int, int>> edges;  // in the order of their mid-side grids

  // Appends the mid-side grid of each edge of the side, in the order of its corners. For the
  // tetra's side {1, 3, 2} the edges 1-3, 2-3 and 1-2 are third, second and first in the list, so
  // 7, 6 and 5 are added.
  Grids WithMidSides(Grids side) const {
    // Fixed before the loop, because `side` grows inside it.
    const std::size_t count = side.size();
    for (std::size_t i = 0; i < count; ++i) {
      // Sorted, as the edges are listed with the smaller grid first. The pair holds copies, so it
      // stays valid when push_back moves the vector.
      const std::pair<int, int> edge = std::minmax(side[i], side[(i + 1) % count]);
      side.push_back(corners + 1 +
                     static_cast<int>(std::ranges::find(edges, edge) - edges.begin()));
    }
    return side;
  }
};

// clang-format off
const Solid kSolids[] = {
    {Tetra10, 4, {{1, 3, 2}, {1, 2, 4}, {2, 3, 4}, {3, 1, 4}},
     {{1, 2}, {2, 3}, {1, 3}, {1, 4}, {2, 4}, {3, 4}}},
    {Pyramid13, 5, {{1, 4, 3, 2}, {1, 2, 5}, {2, 3, 5}, {3, 4, 5}, {4, 1, 5}},
     {{1, 2}, {2, 3}, {3, 4}, {1, 4}, {1, 5}, {2, 5}, {3, 5}, {4, 5}}},
    {Penta15, 6, {{3, 2, 1}, {1, 2, 5, 4}, {2, 3, 6, 5}, {3, 1, 4, 6}, {4, 5, 6}},
     {{1, 2}, {2, 3}, {1, 3}, {1, 4}, {2, 5}, {3, 6}, {4, 5}, {5, 6}, {4, 6}}},
    {Hexa20, 8, {{4, 3, 2, 1}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 4, 8, 7}, {4, 1, 5, 8}, {5, 6, 7, 8}},
     {{1, 2}, {2, 3}, {3, 4}, {1, 4}, {1, 5}, {2, 6}, {3, 7}, {4, 8}, {5, 6}, {6, 7}, {7, 8}, {5, 8}}},
};
// clang-format on

class Topology : public DeckTest {
 protected:
  // The element's id is its type's number.
  int AddElement(ElementType type, std::size_t gridCount) {
    Grids grids(gridCount);
    std::iota(grids.begin(), grids.end(), 1);
    const int id = static_cast<int>(type);
    AppendElement(model, type, {id, 1, grids});
    return id;
  }

  int FaceOf(int id, const Grids& grids) { return GetFaceOfElement(model, id, grids); }
};

// The two grids of a PLOAD4 on a side, starting from its first corner.
Grids PressureGrids(const Solid& solid, const Grids& side) {
  if (side.size() == 4) return {side[0], side[2]};
  // The second grid is the corner off the side. The four corners add up to 10, so for {1, 3, 2} it
  // is 4.
  if (solid.type == Tetra10) return {side[0], 10 - side[0] - side[1] - side[2]};
  if (solid.type == Penta15) return {side[0], 0};
  // A triangular side of the pyramid is named by its two base corners, so the apex 5 is passed
  // over: {2, 5, 1} gives 2 and 1.
  return {side[0], side[side[1] == 5 ? 2 : 1]};
}

TEST_F(Topology, EveryWayToNameASideOfASolidGivesOneHostFace) {
  for (const Solid& solid : kSolids) {
    const int id = AddElement(solid.type, solid.corners + solid.edges.size());
    for (int side = 1; side <= std::ssize(solid.sides); ++side) {
      SCOPED_TRACE(testing::Message() << "type " << id << ", side " << side);
      const int hostFace = ConvertFaceIdToVmk(model, side, id);
      const int face = MapFaceIdToNastran(solid.type, hostFace);
      EXPECT_EQ(ConvertFaceIdToNastran(model, hostFace, id), side);
      EXPECT_EQ(MapFaceIdFromNastran(solid.type, face), hostFace);
      const auto [g1, g3] = GetElementFaceNodes(model, id, face);
      EXPECT_EQ(FaceOf(id, {g1, g3}), face);

      Grids grids = solid.sides[side - 1];
      for (std::size_t turn = 0; turn < grids.size(); ++turn) {
        EXPECT_EQ(FaceOf(id, grids), face);
        EXPECT_EQ(FaceOf(id, solid.WithMidSides(grids)), face);
        // The apex belongs to four sides, so a pair starting from it is not tried.
        if (solid.type != Pyramid13 || grids[0] != 5) {
          EXPECT_EQ(FaceOf(id, PressureGrids(solid, grids)), face);
        }
        // Starts the same side from its next corner; the face found must not depend on where the
        // list begins.
        std::rotate(grids.begin(), grids.begin() + 1, grids.end());
      }
    }
  }
}

TEST_F(Topology, AShellHasTwoFacesAndThenItsEdges) {
  const int quad = AddElement(Quad8, 8);
  const int tria = AddElement(Tria6, 6);
  EXPECT_EQ(FaceOf(quad, {3, 4, 1, 2}), kShellFace);
  // The corners run backwards here and the mid-side grids follow them, which gives the reversed
  // face.
  EXPECT_EQ(FaceOf(quad, {2, 1, 4, 3, 5, 8, 7, 6}), kShellFaceReversed);
  EXPECT_EQ(FaceOf(tria, {2, 3, 1}), kShellFace);
  // Edges are numbered after the two faces, so the second edge, 2-3, is 4 and the triangle's
  // third, 3-1, is 5.
  EXPECT_EQ(FaceOf(quad, {2, 3}), 4);
  EXPECT_EQ(FaceOf(tria, {3, 1, 6}), 5);
}

TEST_F(Topology, GridsThatAreNoWholeFaceNameNone) {
  const int hexa = AddElement(Hexa8, 8);
  // Three corners of a four-sided face are not enough, and grids 1 and 7 lie on no common side.
  // The answer is 0, which GetElementFaceNodes then refuses.
  EXPECT_EQ(FaceOf(hexa, {1, 2, 3}), 0);
  EXPECT_EQ(FaceOf(hexa, {1, 2, 3, 5}), 0);
  EXPECT_EQ(FaceOf(hexa, {1, 7}), 0);
  EXPECT_EQ(FaceOf(AddElement(Tetra4, 4), {4, 4}), 0);
  EXPECT_EQ(FaceOf(AddElement(Quad4, 4), {1, 2, 3}), 0);
  EXPECT_THROW(GetElementFaceNodes(model, hexa, 0), std::out_of_range);
}

TEST_F(Topology, TheFirstElementWithMostOfTheGridsIsFound) {
  RegisterElementTopology(Grids{1, 2, 3, 4}, 10);
  EXPECT_EQ(FindElementByNodes(Grids{2, 3}), 10);
  RegisterElementTopology(Grids{2, 5, 6, 3, 0, 7}, 20);
  // Both elements have grids 2 and 3, and the one registered first wins. Adding grid 5 gives
  // element 20 three matches against two.
  EXPECT_EQ(FindElementByNodes(Grids{2, 3}), 10);
  EXPECT_EQ(FindElementByNodes(Grids{2, 3, 5}), 20);
  // Grid 7 stands behind a 0 in the list of element 20 and is not matched, which leaves one grid,
  // too few to name an element.
  EXPECT_THROW(FindElementByNodes(Grids{2, 7}), VmkException);
}

}  // namespace
}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
