/*
 * Checks bars, beams, rods and tubes. CBAR and CBEAM both become beam elements, each with an
 * option that holds orientation, pins and end offsets in basic directions; the writer turns these
 * back into the system of the written grids. An element finds its option by an index in the option
 * group, and several tests break that link or the option itself to see what is written and
 * reported. Rods and tubes come back as their own cards.
 */
#include "tests/support/deck_test.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

using LineElements = DeckTest;

const std::string kGrids = "GRID,1,,1.,0.,0.\nGRID,2,,3.,0.,0.\nGRID,3,,1.,2.,5.\nMAT1,1,1.,,.3\n";

// Both grids move in a cylindrical system about (10, 0, 0). At grid 1 r is y and theta is -x; at
// grid 2 r is -x and theta is -y.
const std::string kTurnedGrids = R"(
    CORD2C,9,,10.,0.,0.,10.,0.,1.
    ,11.,0.,0.
    GRID,1,,10.,4.,0.,9
    GRID,2,,7.,0.,0.,9
    GRID,3,,11.,6.,3.
    MAT1,1,1.,,.3
    PBAR,4,1,1.,1.,1.
)";

TEST_F(LineElements, BarsAndBeamsComeBackAsBeams) {
  const std::string plain = "CBEAM,7,4,1,2,0.,1.,0.,,,,0.,0.,0.,0.,0.,0.";
  const struct {
    // The beam runs along x, so with GGO the element's own axes are the basic ones here, and the
    // offset is reported all the same. Pins come back in rising order, 465 as 456.
    std::string card;
    Lines written;
    std::string message;
  } cases[] = {
      {"CBAR,7,4,1,2,0.,1.,0.,GOO", {plain}},
      {"CBAR,7,4,1,2,3", {"CBEAM,7,4,1,2,0.,2.,5.,,,,0.,0.,0.,0.,0.,0."}},
      {"CBEAM,7,4,1,2,0.,1.,0.\n,465,5,1.,2.,3.,4.,5.,6.",
       {"CBEAM,7,4,1,2,0.,1.,0.,,456,5,1.,2.,3.,4.,5.,6."}},
      {"CBAR,7,4,1,2,0.,1.,0.\n,,13", {plain}, "warning 62"},
      {"CBEAM,7,4,1,2,0.,1.,0.\n,0\n,,8\nGRID,8", {plain}, "warning 63"},
      {"CBAR,7,4,1,2,0.,1.,0.,GGO\n,,,,,,1.",
       {"CBEAM,7,4,1,2,0.,1.,0.,,,,0.,0.,0.,1.,0.,0."},
       "element's own axes"},
      {"CBAR,7,4,1,2,0.,1.,0.,OOO", {}, "error 79"},
      // A real in OFFT's place is a beam's built-in twist, which a bar does not have.
      {"CBEAM,7,4,1,2,0.,1.,0.,.5", {plain}, "twist BIT"},
      {"BEAMOR,,,,,,,,.5\nCBEAM,7,4,1,2,0.,1.,0.", {plain}, "twist BIT"},
      {"CBEAM,7,4,1,2,0.,1.,0.,0.", {plain}},
      {"CBAR,7,4,1,2,0.,1.,0.,.5", {}, "error 79"},
      {"CBAR,7,4,1,2,99", {}, "G0"},
  };
  for (const auto& [card, expected, message] : cases) {
    SCOPED_TRACE(card);
    Translate(kGrids + (card.starts_with("CBAR") ? "PBAR" : "PBEAM") + ",4,1,1.,1.,1.\n" + card);
    EXPECT_EQ(Cards("CBEAM"), expected);
    // A refused card must leave no option behind either.
    EXPECT_EQ(All<QxVmkDataElementBeamOption>().size(), expected.size());
    ExpectOnlyMessage(message);
  }
}

TEST_F(LineElements, VectorsAreTurnedByTheDirectionsAtTheirGrid) {
  ASSERT_TRUE(Read(kTurnedGrids + R"(
    CBAR,1,4,1,2,1.,2.,3.
    ,,,.1,.2,.3,.4,.5,.6
    CBAR,2,4,1,2,1.,2.,3.,BGG
    CBAR,3,4,1,2,3)"));
  const auto options = All<QxVmkDataElementBeamOption>();
  ASSERT_EQ(options.size(), 3);
  // At grid 1 the vector (1, 2, 3) is 1 along y, 2 along -x and 3 along z, which makes (-2, 1, 3).
  // End B's offset is turned at grid 2 instead. With BGG the vector is basic already, and one
  // towards grid 3 is a difference of positions, so neither is turned.
  EXPECT_THAT(ToVector(options[0]->GetDirectionGroup()), AreNear({-2, 1, 3}));
  EXPECT_THAT(ToVector(options[0]->GetEndPointOffsetAGroup()), AreNear({-0.2, 0.1, 0.3}));
  EXPECT_THAT(ToVector(options[0]->GetEndPointOffsetBGroup()), AreNear({-0.4, -0.5, 0.6}));
  EXPECT_THAT(ToVector(options[1]->GetDirectionGroup()), AreNear({1, 2, 3}));
  EXPECT_THAT(ToVector(options[2]->GetDirectionGroup()), AreNear({1, 2, 3}));
}

TEST_F(LineElements, VectorsAreWrittenAlongTheSystemThatEachGridKeeps) {
  Translate(kTurnedGrids + R"(
    GRID,4,,0.,0.,0.
    RBE2,8,4,12,1
    CBAR,7,4,1,2,1.,2.,3.
    ,,,.1,.2,.3,.4,.5,.6)");
  // The RBE2 names components of grid 1, so that grid keeps system 9, and the vector and end A's
  // offset come back as they were given. Grid 2 falls back to the basic system, so end B's
  // .4,.5,.6 is written as -.4,-.5,.6.
  EXPECT_THAT(Cards("GRID"),
              testing::IsSupersetOf({"GRID,1,0,10.,4.,0.,9", "GRID,2,0,7.,0.,0.,0"}));
  EXPECT_THAT(Cards("CBEAM"), ElementsAre("CBEAM,7,4,1,2,1.,2.,3.,,,,.1,.2,.3,-.4,-.5,.6"));
}

TEST_F(LineElements, RodsStayRodsAndLeaveTheBeamsTheirOptions) {
  ASSERT_TRUE(
      Read(kGrids +
           "CROD,1,4,1,2\nCROD,2,5,1,2\nPROD,4,1,2.\nPROD,5,1,3.\nCTUBE,3,6,1,2\nPTUBE,6,1,1."));
  // This deck joins the model that already holds the rods, so the beam's option must not be
  // shifted by the elements before it.
  ASSERT_TRUE(
      Read("GRID,8\nGRID,9\nCBAR,7,14,8,9,0.,1.,0.\n,5\nPBAR,14,1,1.,1.,1.\nMAT1,1,1.,,.3"));
  ASSERT_TRUE(Write());
  EXPECT_THAT(Cards(), testing::IsSupersetOf({"CROD,1,4,1,2", "CROD,2,5,1,2", "CTUBE,3,6,1,2",
                                              "CBEAM,7,14,8,9,0.,1.,0.,,5,,0.,0.,0.,0.,0.,0."}));
}

TEST_F(LineElements, ABeamWithoutOptionOrWithForeignOffsetsIsReported) {
  ASSERT_TRUE(Read(kGrids + "PBAR,4,1,1.,1.,1.\nCBAR,7,4,1,2,3\nCBAR,8,4,1,2,3"));
  // Beam 7 loses its option and is written with a basic axis. Beam 8 keeps one whose end B refers
  // to a system 9 that does not exist, which is an error and leaves the card out.
  Elements(ElementType::Beam).GetOptionGroup().Set(0, -1);
  All<QxVmkDataElementBeamOption>()[1]->SetOffsetRefCsysGroup({0, 9});
  WriteAndFail();
  EXPECT_THAT(Cards("CBEAM"), ElementsAre("CBEAM,7,4,1,2,0.,0.,1.,,,,0.,0.,0.,0.,0.,0."));
  EXPECT_THAT(Messages(), Contains(HasSubstr("CBEAM 7: it has no orientation")));
  EXPECT_THAT(Messages(), Contains(HasSubstr("error 77: CBEAM 8")));

  // From grid 1 to grid 3 the beam runs along (0, 2, 5), so x lies least along it.
  Reset();
  ASSERT_TRUE(Read(kGrids + "PBAR,4,1,1.,1.,1.\nCBAR,7,4,1,3,0.,1.,0."));
  Elements(ElementType::Beam).GetOptionGroup().Set(0, -1);
  ASSERT_TRUE(Write());
  EXPECT_THAT(Cards("CBEAM"), ElementsAre("CBEAM,7,4,1,3,1.,0.,0.,,,,0.,0.,0.,0.,0.,0."));

  // Read back, it is a beam with that option, and is written the same.
  const std::string once = written;
  Translate(once);
  EXPECT_EQ(written, once);
}

// From grid 1 to grid 2 the beam runs along x; its pins stay.
TEST_F(LineElements, AnOptionWhoseVectorOrientsNothingGetsABasicAxisAcrossTheBeam) {
  ASSERT_TRUE(Read(kGrids + "PBAR,4,1,1.,1.,1.\nCBAR,7,4,1,2,0.,1.,0.\n,5\nCBAR,8,4,1,2,0.,1.,0."));
  const auto options = All<QxVmkDataElementBeamOption>();
  options.at(0)->SetDirectionGroup({});
  // A vector against the beam's direction orients it no better than an empty one.
  options.at(1)->SetDirectionGroup({-4.0, 0.0, 0.0});
  ASSERT_TRUE(Write());
  EXPECT_THAT(Cards("CBEAM"), ElementsAre("CBEAM,7,4,1,2,0.,0.,1.,,5,,0.,0.,0.,0.,0.,0.",
                                          "CBEAM,8,4,1,2,0.,0.,1.,,,,0.,0.,0.,0.,0.,0."));
  ExpectOnlyMessage("CBEAM 7, 8: its vector is zero or along it; written with a basic axis");
}

TEST_F(LineElements, AnOptionGroupThatIsTooShortIsNotReadByRow) {
  ASSERT_TRUE(Read(kGrids + "PBAR,4,1,1.,1.,1.\nCBAR,7,4,1,2,3\nCBAR,8,4,1,2,0.,1.,0.\n,5"));
  QxVmkDataMeshElementSet& beams = Elements(ElementType::Beam);
  // One entry is left for two beams, and it is the option of beam 8. Taken by row it would give
  // beam 7 the pins of its neighbour, so the whole group is passed over and both beams count as
  // without orientation.
  beams.SetOptionGroup({beams.GetOptionGroup().Get(1, 0)});
  ASSERT_TRUE(Write());
  EXPECT_THAT(Cards("CBEAM"), ElementsAre("CBEAM,7,4,1,2,0.,0.,1.,,,,0.,0.,0.,0.,0.,0.",
                                          "CBEAM,8,4,1,2,0.,0.,1.,,,,0.,0.,0.,0.,0.,0."));
  EXPECT_THAT(Messages(), Contains(HasSubstr("CBEAM 7, 8: it has no orientation")));
}

}  // namespace
}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
