/*
 * Checks single static loads on the small mesh: how forces, beam loads and face pressures are
 * rewritten, how pressures are held in the model, and which faces are refused. Decks go through
 * Translate and are compared by Subcase, or by LoadsOf when the stored numbers matter. Loads that
 * are easier to set up in memory are added by hand between Read and Write.
 */
#include "tests/bdf/loads/load_test.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

using StaticLoads = LoadTest;

// Values are multiplied out: 2 * (1, 0, -3) gives 2, 0, -6. LE up to 5 on a beam of length 5
// becomes FR up to 1. For FRPR along y, the beam from (0, 0) to (3, 4) projects to 3 of its 5, so
// 5 and 10 become 3 and 6. THRU reaches only shell 2, not the solid or the beam. A negative
// pressure with a direction turns the direction: -2 along (0, .6, .8) becomes 2 along (0, -.6,
// -.8). Grids 8 and 6 name the same face as 5 and 7, the pair that is written.
TEST_F(StaticLoads, ComeBackWithTheirMeaning) {
  const std::string system = "\nCORD2R,7,,0.,0.,0.,1.,0.,0.\n,0.,1.,0.";
  const std::pair<std::string, Lines> cases[] = {
      {"FORCE,5,1,7,2.,1.,0.,-3." + system, {"FORCE,1,7,1.,2.,0.,-6."}},
      {"FORCE,5,1,,0.,1.", {}},
      {"PLOAD1,5,3,FY,LE,0.,5.,5.,8.", {"PLOAD1,3,FY,FR,0.,5.,1.,8."}},
      {"PLOAD1,5,3,FZE,FR,0.,5.,1.,0.", {"PLOAD1,3,FZE,FR,0.,5.,1.,0."}},
      // Seen along y, the beam is three fifths as long.
      {"PLOAD1,5,3,FY,FRPR,0.,5.,1.,10.", {"PLOAD1,3,FY,FR,0.,3.,1.,6."}},
      {"PLOAD4,5,2,-2.", {"PLOAD4,2,-2."}},
      {"PLOAD4,5,1,2.,,,,THRU,99999", {"PLOAD4,2,2."}},
      {"PLOAD4,5,2,2.,,,,1,3", {"PLOAD4,2,2."}},
      {"PLOAD4,5,2,2.\n,7" + system, {"PLOAD4,2,2."}},
      {"PLOAD4,5,2,-2.\n,7,0.,3.,4." + system, {"PLOAD4,2,2.,,,,,,7,0.,-.6,-.8"}},
      {"PLOAD4,5,1,3.,,,,8,6", {"PLOAD4,1,3.,,,,5,7"}},
      {"PLOAD4,5,1,3.,,,,3,6", {"PLOAD4,1,3.,,,,2,7"}},
  };
  for (const auto& [cards, expected] : cases) {
    Translate(101, "LOAD=5", cards);
    EXPECT_EQ(Subcase(1), expected) << cards;
    // A force of zero is no load, and a subcase without one runs without loads.
    const Lines said = {
        "warning: subcase 1: its loads, LOAD 5, come to no load; it runs without them"};
    EXPECT_EQ(Messages(), expected.empty() ? said : Lines()) << cards;
  }
}

// The mean is (1 + 2 + 3 + 6) / 4 = 3. Grids 5 and 7 are opposite corners of the hexahedron's top,
// which is held as side 6 of element 1, with the pressure as the third component.
TEST_F(StaticLoads, APressureIsKeptOnTheHostsFaceAsTheMeanOfItsCorners) {
  ASSERT_TRUE(Read(Deck(101, "LOAD=5", "PLOAD4,5,1,1.,2.,3.,6.,5,7")));
  const QxVmkDataFemDynamic& load = *LoadsOf(5, LoadType::FacePressure).at(0)->GetFemDynamic();
  EXPECT_THAT(ToVector(load.GetFem()->GetIdGroup()), ElementsAre(1, 6));
  EXPECT_THAT(ToVector(load.GetFem()->GetValueDoubleGroup()), ElementsAre(0, 0, 3));
  EXPECT_THAT(ToVector(load.GetCoordinateSystemGroup()), ElementsAre(-1));
  EXPECT_THAT(Messages(), ElementsAre(HasSubstr("replaced by their mean")));
}

// On a face with three corners the fourth pressure is ignored: (1 + 2 + 6) / 3 = 3, against (1 + 2
// + 6 + 7) / 4 = 4 on four corners. The THRU range meets both kinds, shell 2 with 4 and triangle 4
// with 3. For solids the grids decide: 1 and 6 name a four-cornered side of the wedge, while 1
// alone names its triangular end.
TEST_F(StaticLoads, AThreeCorneredFaceTakesTheMeanOfThreePressures) {
  const std::string mesh =
      "CTRIA3,4,2,1,2,3\nCTETRA,5,1,1,2,4,5\nCPENTA,6,1,1,2,4,5,6,8\nCPYRAM,7,1,1,2,3,4,5\n";
  const std::pair<std::string, std::vector<double>> cases[] = {
      {"4,1.,2.,6.,7.", {3}},     {"2,1.,2.,6.,7.,THRU,4", {3, 4}}, {"5,1.,2.,6.,7.,1,5", {3}},
      {"6,1.,2.,6.,7.,1", {3}},   {"6,1.,2.,6.,7.,1,6", {4}},       {"7,1.,2.,6.,7.,1,2", {3}},
      {"7,1.,2.,6.,7.,1,3", {4}},
  };
  for (const auto& [fields, expected] : cases) {
    Translate(101, "LOAD=5", mesh + "PLOAD4,5," + fields);
    std::vector<double> pressures = ToVector(
        LoadsOf(5, LoadType::FacePressure).at(0)->GetFemDynamic()->GetFem()->GetValueDoubleGroup());
    // Removes the two zero components of each entry, which leaves one pressure per face.
    std::erase(pressures, 0.0);
    EXPECT_EQ(pressures, expected) << fields;
  }
  // Three equal pressures are uniform whatever the fourth says, so no mean is reported. Counting
  // the 0. would have given 6.
  Translate(101, "LOAD=5", mesh + "PLOAD4,5,4,8.,8.,8.,0.");
  EXPECT_THAT(Subcase(1), ElementsAre("PLOAD4,4,8."));
  ExpectOnlyMessage("");
}

TEST_F(StaticLoads, APressureOnASolidThatNamesNoFaceOfItIsRefused) {
  // Their mid-side grids are blank, which the model holds as 0: no blank G1 or G34 may match them.
  const std::string mesh =
      "CPYRAM,7,1,1,2,3,4,5,6\nCHEXA,8,1,1,2,3,4,5,6\n,7,8,20\nCPENTA,6,1,1,2,4,5,6,8\n,3\n";
  // The rows leave out G1, or the second grid where the face needs it, or name grid 20, which is
  // not a corner of any of these solids.
  for (const std::string fields : {"7,1.", "7,1.,,,,,3", "7,1.,,,,1", "7,1.,,,,1,20", "8,1.",
                                   "8,1.,,,,,7", "6,1.", "6,1.,,,,1,20"}) {
    Translate(101, "LOAD=5", mesh + "PLOAD4,5," + fields);
    EXPECT_THAT(Subcase(1), IsEmpty()) << fields;
    EXPECT_THAT(Messages(), Contains(HasSubstr("it names no face of its element"))) << fields;
  }
}

// The six values of the line moment are its vectors at the two ends, (1, 0, 0) and (2, 0, 4). Each
// component that is not zero at both ends gets a PLOAD1: x runs from 1 to 2 and z from 0 to 4,
// while y gets none. Coordinate system -1 comes out as the element's own axes, MXE and MZE. An
// RFORCE for velocity has its scale in the first factor, one for acceleration in the last.
TEST_F(StaticLoads, RotationsAndLineMomentsOfAHandBuiltModelAreWritten) {
  ASSERT_TRUE(Read(Deck(101, "LOAD=5", "")));
  GiveSets(1, 5);
  const auto vector = [] { return QxVmkDataNodalTorqueLoad::New("ST nodal torque load"); };
  AddLoad(5, LoadType::AngularVelocity, vector(), {1}, {0, 0, 2});
  AddLoad(5, LoadType::AngularAcceleration, vector(), {2}, {3, 0, 0});
  AddLoad(5, LoadType::LineMoment, QxVmkDataLineDistributeForce::New("ST line distribute force"),
          {3}, {1, 0, 0, 2, 0, 4})
      .SetCoordinateSystemGroup({-1});
  ASSERT_TRUE(Write());
  EXPECT_THAT(Subcase(1), ElementsAre("PLOAD1,3,MXE,FR,0.,1.,1.,2.", "PLOAD1,3,MZE,FR,0.,0.,1.,4.",
                                      "RFORCE,2,0,0.,3.,0.,0.,,1.", "RFORCE,1,0,1.,0.,0.,2."));
  // Like GRAV and ACCEL1, each RFORCE has a SID to itself, joined to the others by LOAD.
  EXPECT_THAT(Cards("RFORCE"), ElementsAre(HasSubstr("RFORCE,7,2,"), HasSubstr("RFORCE,8,1,")));
  EXPECT_THAT(Cards("LOAD"), ElementsAre("LOAD,5,1.,1.,6,1.,7,1.,8"));
}

// The pressure is written in both cases; only the component along the face is lost, and it is
// reported only when it is not zero.
TEST_F(StaticLoads, AHandBuiltTractionAlongAShellsFaceIsNamed) {
  // In the element's system, without a direction: 3 presses on the face, 1 pulls along it.
  const std::pair<std::vector<double>, std::string> cases[] = {
      {{1, 0, 3}, "element 2: the part of its face load along the face is left out"},
      {{0, 0, 3}, ""},
  };
  for (const auto& [values, message] : cases) {
    // Each case builds its own model, so the load set of the case before must be gone.
    Reset();
    ASSERT_TRUE(Read(Deck(101, "LOAD=5", "")));
    GiveSets(1, 5);
    messages.clear();
    AddLoad(5, LoadType::FacePressure, QxVmkDataPlaneLoad::New("ST plane load"), {2, 1}, values);
    ASSERT_TRUE(Write());
    EXPECT_THAT(Subcase(1), ElementsAre("PLOAD4,2,3."));
    ExpectOnlyMessage(message);
  }
}

}  // namespace
}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
