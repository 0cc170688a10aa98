/*
 * Reads decks of PBAR, PBARL, PBEAM and PBEAML cards and checks the one beam property type they
 * become in the model, the PBEAM card written from it and the messages on the way. Translate reads
 * and writes in one go, while tests that call Read look at the model and may change it before
 * writing. GetBeamSections gives the sections along the beam, end A first. The fixture adds the
 * material, so a deck here holds just its properties.
 */
#include "src/bdf/share/geometry/beam_sections.h"
#include "tests/support/deck_test.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

// Every property of these decks is of material 5.
class BeamProperties : public DeckTest {
 protected:
  // These hide the base methods of the same name. The line break before MAT1 ends the deck's last
  // line, so decks are given without one.
  void Translate(const std::string& deck) { DeckTest::Translate(deck + "\nMAT1,5,1.,,.3"); }
  bool Read(const std::string& deck) { return DeckTest::Read(deck + "\nMAT1,5,1.,,.3"); }
};
using Beam = QxVmkDataBeamProperty;

TEST_F(BeamProperties, ABarComesBackAsABeamWithEqualEnds) {
  Translate("PBAR,1,5,2.,3.,4.,5.,6.\n,1.,2.,3.,4.,5.,6.,7.,8.\n,.5,,.7");
  // PBEAM takes I12 ahead of J, so the .7 from the PBAR's third line moves before 5. and 6.; the
  // K1 of .5 is dropped because I12 is given.
  const std::string end = "2.,3.,4.,.7,5.,6.,1.,2.,3.,4.,5.,6.,7.,8.,";
  EXPECT_THAT(Cards("PBEAM"),
              ElementsAre("PBEAM,1,5," + end + "YES,1.," + end + "0.,0.,,,,,,,,,,,0.,0.,0.,0."));
}

TEST_F(BeamProperties, ABarIsRigidInShearWithoutKOrWithI12) {
  const struct {
    std::string card;
    // A shear area is the factor times the area: .5 of 2. gives 1, and the T of area 15 has 9 / 15
    // = .6 and 6 / 15 = .4. A PBEAM differs from a PBAR: its blank K1 becomes 1., and its I12 of
    // .1 changes nothing.
    std::vector<double> shearAreas;
    std::string factors;
  } cases[] = {
      {"PBAR,1,5,2.,3.,4.", {0, 0}, "0.,0."},
      {"PBAR,1,5,2.,3.,4.\n,\n,.5", {1, 0}, ".5,0."},
      {"PBAR,1,5,2.,3.,4.\n,\n,.5,.5,.1", {0, 0}, "0.,0."},
      {"PBAR,1,5,2.,3.,4.\n,\n,1.+8,1.+8", {2e8, 2e8}, "1.+8,1.+8"},
      {"PBARL,1,5,,L\n,4.,4.,1.,1.", {0, 0}, "0.,0."},
      {"PBARL,1,5,,T\n,6.,10.,1.,1.", {9, 6}, ".6,.4"},
      {"PBEAM,1,5,2.,3.,4.,.1\n,NO,1.\n,,1.+8", {2, 2e8}, "1.,1.+8"},
  };
  for (const auto& [card, shearAreas, factors] : cases) {
    SCOPED_TRACE(card);
    Translate(card);
    const Beam& beam = Get<Beam>(1);
    // Y is taken at end A and Z at end B, so both ends are looked at; the -1 for a missing entry
    // matches no case.
    EXPECT_THAT(
        (std::vector{beam.GetYShearAreaGroup().Get(0, -1), beam.GetZShearAreaGroup().Get(1, -1)}),
        AreNear(shearAreas));
    EXPECT_THAT(Cards("PBEAM"), ElementsAre(HasSubstr("," + factors + ",,,")));
    ExpectOnlyMessage("");
  }
}

TEST_F(BeamProperties, ARectangleIsStressedAtHalfItsHeight) {
  Translate("PBARL,1,5,,BAR\n,10.,100.");
  EXPECT_THAT(Cards("PBEAM"), ElementsAre(HasSubstr(",50.,5.,-50.,5.,-50.,-5.,50.,-5.,YES")));
}

TEST_F(BeamProperties, StationsMayComeInAnyOrder) {
  ASSERT_TRUE(Read(R"(
    PBEAM,1,5,4.,3.,4.
    ,NO,1.,1.
    ,NO,.5,3.
    PBEAML,2,5,,BAR
    ,2.,2.,0.,NO,1.,1.,1.,0.
    ,NO,.5,1.,3.)"));
  for (const int id : {1, 2}) {
    EXPECT_THAT(ToVector(Get<Beam>(id).GetSectionPosGroup()), ElementsAre(0.0, 0.5, 1.0));
    // Area 1 belongs to the station at 1., although the deck gives the one at .5, of area 3, after
    // it.
    EXPECT_EQ(GetBeamSections(Get<Beam>(id), 3).at(2).area, 1.0);
  }
  EXPECT_THAT(ToVector(Get<Beam>(1).GetYShearAreaGroup()), ElementsAre(4.0, 1.0));

  // A model may hold its stations in any order too, but a solver takes end B from the last.
  Get<Beam>(1).SetSectionPosGroup({0.0, 1.0, 0.5});
  ASSERT_TRUE(Write());
  // The swapped positions put the section of area 3 at the end and that of area 1 at .5; the card
  // follows the positions, not the order in the model.
  EXPECT_THAT(Cards("PBEAM"),
              Contains(testing::ContainsRegex("^PBEAM,1,5,4\\.,.*,NO,\\.5,1\\.,.*,NO,1\\.,3\\.,")));
}

// YESA asks for stresses at the points of end A, and NO for none; a station whose stresses are
// asked at end A's points is written so, with YES.
TEST_F(BeamProperties, EachStationAsksForStressesWhereTheDeckDoes) {
  Translate(R"(
    PBEAM,1,5,2.,3.,4.,,5.
    ,1.,2.,3.,4.,5.,6.,7.,8.
    ,YESA,.3
    ,NO,.6
    ,YES,1.
    ,9.,8.,7.,6.,5.,4.,3.,2.
    PBEAML,2,5,,BAR
    ,2.,4.,0.,YESA,.5,4.,8.,0.
    ,NO,1.,2.,4.,0.)");
  const std::string values = "2.,3.,4.,0.,5.,0.,";
  EXPECT_THAT(Cards("PBEAM").at(0),
              testing::StartsWith("PBEAM,1,5," + values + "1.,2.,3.,4.,5.,6.,7.,8.,YES,.3," +
                                  values + "1.,2.,3.,4.,5.,6.,7.,8.,NO,.6," + values + "YES,1.," +
                                  values + "9.,8.,7.,6.,5.,4.,3.,2.,1.,1.,"));
  const auto shaped = GetBeamSections(Get<Beam>(2), 3);
  // The section at .5 is twice as wide and as high as end A, yet keeps the points of A.
  EXPECT_EQ(shaped.at(1).points, shaped.at(0).points);
  EXPECT_TRUE(shaped.at(1).hasPoints);
  EXPECT_FALSE(shaped.at(2).hasPoints);
  // The fourteen fields are six section values and eight point coordinates.
  EXPECT_THAT(Cards("PBEAM").at(1), testing::ContainsRegex(",YES,\\.5,([^,]*,){14}NO,1\\.,"));
  EXPECT_THAT(Messages(), IsEmpty());
}

TEST_F(BeamProperties, ATaperedBeamKeepsItsStationsAndBothEnds) {
  // Blank fields are filled from the ends: the area at .5 becomes (2. + 4.) / 2 = 3., end B takes
  // I1 to NSM from end A, and its N2 takes end A's .2. Points that end B leaves blank become 0.
  Translate(R"(
    PBEAM,1,5,2.,3.,4.,.7,5.,6.
    ,1.,2.
    ,YESA,.5
    ,YES,1.,4.
    ,,,3.,4.
    ,.5,0.
    ,,,,,.1,.2,.3)");
  EXPECT_THAT(Cards("PBEAM"), ElementsAre("PBEAM,1,5,2.,3.,4.,.7,5.,6.,1.,2.,0.,0.,0.,0.,0.,0.,"
                                          "YES,.5,3.,3.,4.,.7,5.,6.,1.,2.,0.,0.,0.,0.,0.,0.,"
                                          "YES,1.,4.,3.,4.,.7,5.,6.,0.,0.,3.,4.,0.,0.,0.,0.,"
                                          ".5,0.,,,,,,,,,,,.1,.2,.3,.2"));
  EXPECT_THAT(ToVector(Get<Beam>(1).GetYShearAreaGroup()), ElementsAre(1.0, 2.0));
}

TEST_F(BeamProperties, AnyNumberOfStationsIsRead) {
  std::string general = "PBEAM,1,5,2.,3.,4.\n";
  std::string shaped = "PBEAML,2,5,,I\n,10.,6.,4.,1.,1.,1.";
  for (int station = 1; station <= 30; ++station) {
    general += ",NO," + std::to_string(station) + ".E-2\n";
  }
  // Each station is nine fields, so they run across the lines.
  for (int field = 0; field < 30 * 9; ++field) {
    shaped += field == 0 ? ",," : field % 8 == 1 ? "\n," : ",";
    if (field % 9 < 2) shaped += field % 9 == 0 ? "NO" : std::to_string(field / 9 + 1) + ".E-2";
  }
  ASSERT_TRUE(Read(general + ",.25\n" + shaped));
  for (const int id : {1, 2}) {
    EXPECT_EQ(Get<Beam>(id).GetSectionNum(), 32);
    EXPECT_EQ(Get<Beam>(id).GetSectionPosGroup().Get(30, 0.0), 0.3);
  }
  EXPECT_THAT(ToVector(Get<Beam>(1).GetYShearAreaGroup()), ElementsAre(0.5, 0.5));
}

TEST_F(BeamProperties, AShapesEndBIsItsOwnOrThatOfEndA) {
  ASSERT_TRUE(Read(R"(
    PBEAML,1,5,,BAR
    ,2.,3.,7.,YES,1.,4.,3.,8.
    PBEAML,2,5,,BAR
    ,2.,3.,7.,YES,.5,4.,3.,8.)"));
  EXPECT_THAT(ToVector(Get<Beam>(1).GetSectionPosGroup()), ElementsAre(0.0, 1.0));
  // A rectangle shears over 5/6 of its area: 6 gives 5 and 12 gives 10.
  EXPECT_THAT(ToVector(Get<Beam>(1).GetZShearAreaGroup()), AreNear({5, 10}));
  EXPECT_THAT(ToVector(Get<Beam>(2).GetSectionPosGroup()), ElementsAre(0.0, 0.5, 1.0));
  // Shear areas are kept for the two ends, so the 12 at .5 does not show here, and end B repeats
  // end A.
  EXPECT_THAT(ToVector(Get<Beam>(2).GetZShearAreaGroup()), AreNear({5, 5}));
  const auto sections = GetBeamSections(Get<Beam>(2), 3);
  EXPECT_EQ(sections.at(1).nonStructuralMass, 8.0);
  EXPECT_EQ(sections.at(2).area, 6.0);
}

TEST_F(BeamProperties, TheGridsOfABarLieOnTheCentroidThoseOfABeamOnTheShearCentre) {
  // The centroid of this T lies 3 below the middle of its flange.
  ASSERT_TRUE(Read("PBARL,1,5,,T\n,6.,10.,1.,1.\nPBEAML,2,5,,T\n,6.,10.,1.,1."));
  EXPECT_THAT(ToVector(Get<Beam>(1).GetYOffsetGroup()), AreNear({0, 0}));
  EXPECT_THAT(ToVector(Get<Beam>(2).GetYOffsetGroup()), AreNear({-3, -3}));
  // The flange's top is 3 + .5 above the centroid, but .5 above the shear centre in the middle of
  // the flange.
  EXPECT_NEAR(GetBeamSections(Get<Beam>(1), 2).at(1).points[0], 3.5, 1e-12);
  EXPECT_NEAR(GetBeamSections(Get<Beam>(2), 2).at(1).points[0], 0.5, 1e-12);
}

TEST_F(BeamProperties, WhatIsLostOrRefusedIsReported) {
  const std::string beam = "PBEAM,1,5,2.,3.,4.\n,NO,1.\n";
  const std::pair<std::string, std::string> cases[] = {
      {beam + ",,,0.,.1", "S1, S2"},
      {beam + ",,,,,.1", "NSI"},
      {beam + ",,,,,,,,.1", "CW"},
      {beam + ",1.\n,,,,.1", "M1, M2"},
      {"PBAR,1,5,,3.,4.", "a solver may refuse it"},
      {"PBEAML,1,5,,CHAN\n,0.,0.,0.,0.", "a solver may refuse it"},
      {"PBARL,1,5,MSCBML0,I\n,.1,.05,.05,.01,.01,.01", ""},
      {"PBARL,1,5,MINE,ROD\n,1.", "GROUP"},
      {"PBARL,1,5,,BOX\n,4.,4.,1.,1.", "error 36"},
      {"PBARL,1,5,,HAT\n,4.,1.,4.,1.", "error 80"},
  };
  for (const auto& [card, message] : cases) {
    SCOPED_TRACE(card);
    Translate(card);
    ExpectOnlyMessage(message);
    // An error leaves the property out; a warning still writes it.
    EXPECT_EQ(Cards("PBEAM").size(), message.starts_with("error") ? 0 : 1);
  }
}

TEST_F(BeamProperties, OneThatLacksSectionsCostsOnlyItself) {
  ASSERT_TRUE(Read("PBAR,1,5,1.,1.,1.\nPBAR,2,5,1.,1.,1."));
  // The count now claims far more sections than the two ends the deck gave. The property is
  // refused by name, and the next one is still written.
  Get<Beam>(1).SetSectionNum(2'000'000'000);
  WriteAndFail();
  EXPECT_THAT(Cards("PBEAM"), ElementsAre(testing::StartsWith("PBEAM,2,")));
  ExpectOnlyMessage("error: PBEAM 1");
}

}  // namespace
}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
