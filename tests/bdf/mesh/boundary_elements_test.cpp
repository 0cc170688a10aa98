/*
 * Checks how CHBDYG and CHBDYE cards become face regions, which hold an element's id and the
 * number of one of its faces. CHBDYG finds the element by grids and CHBDYE names it with a side
 * number, and both must reach the same face. Cards that match no side leave a message and no
 * region, and regions made for other cards keep off their ids.
 */
#include "tests/support/deck_test.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

using BoundaryElements = DeckTest;

// The grids and the property that the element of a deck names.
std::string Beside(const std::string& element) {
  const bool isShell = element.starts_with("CQUAD") || element.starts_with("CTRIA");
  return kCube + "GRID,9,,.5,0.,0.\nGRID,10,,0.,.5,0.\n" +
         (isShell ? "PSHELL,1,5,.1\n" : "PSOLID,1,5\n");
}

TEST_F(BoundaryElements, ACHBDYGIsTheSameFaceAsTheSideWithItsGrids) {
  // A side's number in the deck is not the model's face number, and the step between them depends
  // on the element: side 2 of the CHEXA is face 3, but side 1 of a shell is face 1. The grids may
  // start at another corner or run backwards, as 4,3,2,1 does, with midside grids after the
  // corners.
  const struct {
    std::string element, type, grids, side;
    int hostFace;
  } cases[] = {
      {"CHEXA,7,1,1,2,3,4,5,6\n,7,8", "AREA4", "1,2,6,5", "2", 3},
      {"CTETRA,7,1,1,2,3,4", "AREA3", "2,3,4", "3", 4},
      {"CTETRA,7,1,1,2,3,4,5,6\n,7,8,9,10", "AREA6", "1,3,2,7,6,5", "1", 3},
      {"CPYRAM,7,1,1,2,3,4,5", "AREA3", "4,1,5", "5", 1},
      {"CQUAD4,7,1,1,2,3,4", "AREA4", "4,3,2,1", "1", 1},
      {"CQUAD4,7,1,1,2,3,4", "REV", "4,1", "5", 6},
      {"CTRIA3,7,1,1,2,3", "AREA3", "1,2,3", "1", 1},
      {"CTRIA6,7,1,1,2,3,4,5,6", "REV", "2,3,5", "3", 4},
  };
  for (const auto& [element, type, grids, side, hostFace] : cases) {
    SCOPED_TRACE(element);
    Translate(element + "\nCHBDYG,100,," + type + "\n," + grids + "\nCHBDYE,101,7," + side +
              Beside(element));
    for (const int id : {100, 101}) {
      EXPECT_EQ(Get<QxVmkDataRegion>(id).GetRegionType(), RegionType::Faces);
      EXPECT_THAT(ToVector(Get<QxVmkDataRegion>(id).GetIdGroup()), ElementsAre(7, hostFace));
    }
  }
}

TEST_F(BoundaryElements, OneThatIsNoSideOfAnElementLeavesNoRegion) {
  // A hexahedron has six sides, so 7 is none. Grids 1,2,3 are three of a side's four corners, and
  // an edge such as 1,2 is a side of a shell, not of a solid.
  const std::pair<std::string, std::string> cases[] = {
      {"CHBDYE,100,7,7", "no such side"},
      {"CHBDYE,100,8,1", "EID2 \"8\" names nothing; it must name an element"},
      {"CHBDYG,100,,AREA3\n,1,2,3", "one side"},
      {"CHBDYG,100,,REV\n,1,2", "one side"},
      {"CHBDYG,100,,AREA4\n,1,2,3,9", "error 38"},
  };
  for (const auto& [card, message] : cases) {
    SCOPED_TRACE(card);
    Translate("CHEXA,7,1,1,2,3,4,5,6\n,7,8\n" + card + Beside("CHEXA"));
    ExpectOnlyMessage(message);
    EXPECT_THAT(All<QxVmkDataRegion>(), IsEmpty());
  }
}

TEST_F(BoundaryElements, NoOtherRegionTakesTheirIds) {
  Translate(R"(CTETRA,7,1,1,2,3,4
      CHBDYE,1,7,1
      CHBDYE,12,7,2
      RBE2,8,1,123,2
      CONM2,9,1,,1.
      CWELD,10,2,4,GRIDID
      ,1,2,3
      PWELD,2,5,.5)" +
            Beside("CTETRA"));
  std::vector<int> ids;
  for (const auto* region : All<QxVmkDataRegion>()) ids.push_back(region->id);
  // The two CHBDYE keep 1 and 12. The five regions made for the other cards are numbered from 13,
  // past the highest id, instead of filling the gap between.
  EXPECT_THAT(ids, UnorderedElementsAre(1, 12, 13, 14, 15, 16, 17));
}

}  // namespace
}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
