#include "tests/support/deck_test.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

using Nodes = DeckTest;

TEST_F(Nodes, CoordinatesKeepEveryDigit) {
  ASSERT_TRUE(Read("GRID,9,,.1,1.23456789012345,1.-20\nGRID,4"));
  const QxVmkDataMeshNodeSet& nodes = *All<QxVmkDataMeshNodeSet>().at(0);
  EXPECT_THAT(ToVector(nodes.GetValueGroup()), ElementsAre(0.1, 1.23456789012345, 1e-20, 0, 0, 0));
  EXPECT_EQ(nodes.GetIdIndexDict().GetValue(4, -1), 1);
}

TEST_F(Nodes, ScalarPointsAreReportedAndAHugeRangeIsRefused) {
  Translate("SPOINT,1,THRU,7\nSPOINT,10,THRU,2147483647\nSPOINT,20,THRU,99999,BY,2");
  EXPECT_THAT(Cards(), IsEmpty());
  EXPECT_THAT(
      Messages(),
      ElementsAre(HasSubstr("error: SPOINT 10: its THRU ranges hold too many ids"),
                  HasSubstr("SPOINT 1 THRU 7, 20 THRU 99998 BY 2: a scalar point is not kept")));

  Translate("SOL 101\nCEND\nSPC=1\nBEGIN BULK\nSPOINT,1,THRU,999\nSPC1,1,,1,THRU,999");
  EXPECT_THAT(Messages(), Contains("warning: SPC1 1: what acts on a scalar point is left out"));
}

// A CD of -1 names no system that the model holds, so the grid comes back in the basic system, and
// so do the springs, rigid elements and bar vectors that take the grid's CD: none is refused and
// none writes the grid with a CD of -1 again.
TEST_F(Nodes, ACdOfNoSystemIsTheBasicOneForWhatTakesIt) {
  Translate(R"(GRDSET,,,,,,-1
               GRID,1,,0.,0.,0.
               GRID,2,,1.,0.,0.
               CELAS1,3,4,1,2,2,2
               PELAS,4,75.
               RBAR,5,1,2,123456
               CBAR,6,7,1,2,0.,1.,0.
               PBAR,7,8,1.,1.,1.,1.
               MAT1,8,1.,,.3)");
  EXPECT_THAT(Cards("GRID"), ElementsAre("GRID,1,0,0.,0.,0.,0", "GRID,2,0,1.,0.,0.,0"));
  EXPECT_THAT(Cards("CBEAM"), ElementsAre(HasSubstr("CBEAM,6,7,1,2,0.,1.,0.")));
  EXPECT_THAT(Messages(), ElementsAre("warning: GRID 1, 2: the displacement system CD is not kept; "
                                      "components and results at this grid are in other "
                                      "directions (2 times)"));
}

// Every solver refuses such a deck. Two cards that agree in every field are one.
TEST_F(Nodes, ASecondGridOrElementWithOneIdIsAnErrorThatNamesBoth) {
  Translate(
      "GRID,1\nGRID,2\nGRID,1,,5.\nCROD,7,1,1,2\nCONM2,7,1,,1.\nCROD,8,1,1,2\nGRID,2\n"
      "PROD,1,1,1.\nMAT1,1,1.,,.3");
  EXPECT_THAT(
      Messages(),
      ElementsAre("warning: in.bdf:2: GRID 2: the same card is given again at in.bdf:7; it is "
                  "taken once",
                  "error: in.bdf:3: GRID 1: GRID 1 at in.bdf:1 has the id 1 too; this card "
                  "is left out",
                  "error: in.bdf:5: CONM2 7: CROD 7 at in.bdf:4 has the id 7 too; this card "
                  "is left out"));
  EXPECT_THAT(Cards("GRID"), ElementsAre("GRID,1,0,0.,0.,0.,0", "GRID,2,0,0.,0.,0.,0"));
  EXPECT_THAT(Cards("CONM2"), IsEmpty());
}

// Grids come in any order, close together or far apart; an element finds each of them, from the
// lowest id to the highest, and names one just past either end as missing.
TEST_F(Nodes, ElementsFindGridsInAnyOrderHoweverFarApartTheirIdsLie) {
  const std::string kRod = "PROD,1,1,1.\nMAT1,1,1.,,.3\n";
  Translate(kRod +
            "GRID,3\nGRID,1\nGRID,2\nGRID,5\nGRID,4\nCROD,1,1,1,5\nCROD,2,1,5,6\nCROD,3,1,2,4");
  EXPECT_THAT(Cards("CROD"), ElementsAre(testing::StartsWith("CROD,1,1,1,5"),
                                         testing::StartsWith("CROD,3,1,2,4")));
  EXPECT_THAT(Messages(), Contains(HasSubstr("CROD 2: G2 \"6\" names nothing")));

  Translate(kRod +
            "GRID,2000000\nGRID,7\nGRID,100000\nCROD,1,1,7,2000000\nCROD,2,1,100000,1999999\n"
            "CROD,3,1,6,100000\nCROD,4,1,100000,7");
  EXPECT_THAT(Cards("CROD"), ElementsAre(testing::StartsWith("CROD,1,1,7,2000000"),
                                         testing::StartsWith("CROD,4,1,100000,7")));
  EXPECT_THAT(Messages(), Contains(HasSubstr("CROD 2: G2 \"1999999\" names nothing")));
  EXPECT_THAT(Messages(), Contains(HasSubstr("CROD 3: G1 \"6\" names nothing")));
}

}  // namespace
}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
