/*
 * Checks CBUSH elements and PBUSH properties. The orientation of a bush, given by a vector, a
 * third grid or a curved system, becomes a rectangular system in the model that the written card
 * names as its CID. What cannot be oriented is refused whole, and a spring location that cannot be
 * kept brings a warning. The PBUSH tests follow the order and the defaults of its lines.
 */
#include "tests/support/deck_test.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

using Bushes = DeckTest;

// From grid 1 to grid 2 is basic y; grid 3 lies above 1, and 4 on it. At grid 1, the directions of
// the cylindrical system 5 are y, -x and z. PBUSH 7 is axial, 6 damps sideways, 8 is stiff
// sideways.
const std::string kModel = R"(CORD2C,5,,0.,0.,0.,0.,0.,1.
    ,1.
    CORD2R,3,,9.,9.,9.,9.,9.,10.
    ,9.,10.,9.
    GRID,1,,0.,2.,0.
    GRID,2,,0.,5.,0.
    GRID,3,,0.,2.,4.
    GRID,4,,0.,2.,0.
    PBUSH,6,B,1.,1.
    PBUSH,7,K,1.,,,4.
    PBUSH,8,K,1.,,,,,6.
)";

TEST_F(Bushes, GetASystemWithTheirAxes) {
  const struct {
    std::string card;
    // This is the y axis, the orientation made square to x: (1, 1, 0) loses its part along basic y
    // and leaves (1, 0, 0). A CID wins over grid 3, and a vector at grid 11 is turned by that
    // grid's system. PBUSH 7 has no sideways stiffness, so it needs no orientation and gets a
    // basic axis.
    std::vector<double> y;
  } cases[] = {
      {"CBUSH,9,8,1,2,1.,1.,0.", {1, 0, 0}},
      {"CBUSH,9,8,1,2,3", {0, 0, 1}},
      {"CBUSH,9,8,1,4,3,,,5", {-1, 0, 0}},
      {"GRID,11,,0.,2.,0.,5\nCBUSH,9,8,11,2,0.,1.,0.", {-1, 0, 0}},
      {"CBUSH,9,7,1,2", {0, 0, 1}},
  };
  for (const auto& [card, y] : cases) {
    SCOPED_TRACE(card);
    Translate(kModel + card);
    EXPECT_THAT(Cards("CBUSH"), ElementsAre(testing::EndsWith(",,,,6")));
    // Systems 3 and 5 are the deck's, so the new one takes the next id.
    const auto& system = Get<QxVmkDataCoordinateSystemMatrix>(6);
    EXPECT_THAT(ToVector(system.GetOriginGroup()), AreNear({0, 2, 0}));
    EXPECT_THAT(ToVector(system.GetXAxisGroup()), AreNear({0, 1, 0}));
    EXPECT_THAT(ToVector(system.GetYAxisGroup()), AreNear(y));
  }
}

TEST_F(Bushes, KeepARectangularCidAndWarnOnlyOfAPlaceThatMatters) {
  // S is a fraction of the length, by default .5. Between grids 1 and 4, which coincide, an S of
  // .2 moves nothing, but between 1 and 2 an S of 0. does. An OCID of -1 means no offset.
  const struct {
    std::string card, written, warning;
  } cases[] = {
      {"CBUSH,9,8,1,4,,,,0\n,.2", "CBUSH,9,8,1,4,,,,0"},
      {"CBUSH,9,8,1,2,,,,3\n,.5,-1", "CBUSH,9,8,1,2,,,,3"},
      {"CBUSH,9,8,1,2,,,,0\n,0.", "CBUSH,9,8,1,2,,,,0", "location S"},
      {"CBUSH,9,8,1,2,,,,0\n,,0", "CBUSH,9,8,1,2,,,,0", "offset OCID"},
      {"CBUSH,9,8,1,4,,,,0\n,,0,1.", "CBUSH,9,8,1,4,,,,0", "offset OCID"},
  };
  for (const auto& [card, expected, warning] : cases) {
    SCOPED_TRACE(card);
    Translate(kModel + card);
    EXPECT_THAT(Cards("CBUSH"), ElementsAre(expected));
    ExpectOnlyMessage(warning);
  }
}

TEST_F(Bushes, ARefusedCardLeavesNothingBehind) {
  // Coincident grids give no x axis for a vector to be measured against, and (0, 1, 0) lies along
  // the axis from grid 1 to grid 2. A property that acts sideways needs a vector or a CID.
  const std::pair<std::string, std::string> cases[] = {
      {"CBUSH,9,8,1,4,1.,0.,0.", "error 66"},
      {"CBUSH,9,8,1", "error 66"},
      {"CBUSH,9,8,1,,,,,0", "error 67"},
      {"CBUSH,9,8,1,2", "error 68"},
      {"CBUSH,9,6,1,2", "error 69"},
      {"CBUSH,9,8,1,2,0.,1.,0.", "error 28"},
      {"CBUSH,9,8,1,2,,,,77", "CID \"77\" names nothing; it must name a coordinate system"},
  };
  for (const auto& [card, message] : cases) {
    SCOPED_TRACE(card);
    Translate(kModel + card);
    ExpectOnlyMessage(message);
    EXPECT_THAT(All<QxVmkDataMeshElementSet>(), IsEmpty());
    EXPECT_THAT(model.GetObjects(category::kElementOption), IsEmpty());
    // The count is that of a model without a system made for the bush.
    EXPECT_EQ(All<QxVmkDataCoordinateSystemMatrix>().size(), 3);
  }
}

TEST_F(Bushes, APropertyKeepsItsLinesInAnyOrder) {
  // A single GE of .1 fills its six places, blank B values become 0. and blank RCV values 1.; the
  // T line is reported.
  Translate("PBUSH,7,M,9.\n,,RCV,2.,,,3.\n,,GE,.1\n,,B,,5.\n,,K,1.,2.,3.,4.,5.,6.\n,,T,1.-5");
  EXPECT_THAT(Cards(), ElementsAre("PBUSH,7,K,1.,2.,3.,4.,5.,6.,,B,0.,5.,0.,0.,0.,0.,"
                                   ",GE,.1,.1,.1,.1,.1,.1,,RCV,2.,1.,1.,3.,,,,M,9."));
  ExpectOnlyMessage("lines other than");
}

TEST_F(Bushes, APropertyWithoutRecoveryCoefficientsGetsTheSolvers) {
  auto& bush = Add<QxVmkDataBushProperty>("Bush", 7);
  bush.SetStiffnessGroup({1, 2, 3, 4, 5, 6});
  // One coefficient of four is set. The others are written blank, so that the solver's defaults
  // hold; a 0. would wipe out the recovered results.
  bush.GetStrainCoefficientGroup().Set({.5});
  ASSERT_TRUE(Write());
  EXPECT_THAT(Cards(), ElementsAre("PBUSH,7,K,1.,2.,3.,4.,5.,6.,,B,0.,0.,0.,0.,0.,0.,"
                                   ",GE,0.,0.,0.,0.,0.,0.,,RCV,,,.5,,,,,M,0."));
}

}  // namespace
}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
