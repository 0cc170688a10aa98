/*
 * Runs small decks through reading and writing, then checks which cards each written subcase
 * selects and what is reported. Translate takes case control and bulk cards; Subcase follows the
 * written selections down to the cards, and Messages holds the complaints. Factors of combinations
 * are expected multiplied into the values, so a written LOAD only joins sets. Hand-built models
 * take another path, in this order: Read a bare deck, GiveSets, clear the messages, AddLoad,
 * Write. Some tests feed the written deck back in and expect the same result.
 */
#include "tests/bdf/loads/load_test.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

using LoadSets = LoadTest;

// The overall factor, the member's factor and the card's own scale are multiplied: FORCE 5 under
// LOAD 200 is 2 * 3 * 10 = 60, while subcase 2 selects FORCE 5 directly and keeps 10. LOAD 6,
// refused as a member, still works when subcase 3 selects it: 10 * 1 * 4 = 40 about z.
TEST_F(LoadSets, AMemberReachesEveryCombinationAndTheSubcaseThatSelectsIt) {
  Translate(101, "SUBCASE 1\nLOAD=200\nSUBCASE 2\nLOAD=5\nSUBCASE 3\nLOAD=6", R"(
      LOAD,150,1.,1.,5,1.,9
      LOAD,200,2.,3.,5,.5,6
      LOAD,6,10.,1.,7
      FORCE,5,1,,10.,1.
      MOMENT,7,2,,4.,0.,0.,1.
      FORCE,9,1,,1.,1.
      FORCE,9,2,,1.,1.)");
  // Member 6 of LOAD 200 is LOAD 6, which another LOAD cannot list.
  EXPECT_THAT(Subcase(1), ElementsAre("FORCE,1,0,1.,60.,0.,0."));
  EXPECT_THAT(Subcase(2), ElementsAre("FORCE,1,0,1.,10.,0.,0."));
  EXPECT_THAT(Subcase(3), ElementsAre("MOMENT,2,0,1.,0.,0.,40."));
  // Sets are reported, not cards: FORCE 9 has two cards and one warning. LOAD 150 lists it, but no
  // subcase selects LOAD 150, so being a member does not count as being used.
  EXPECT_THAT(
      Messages(),
      ElementsAre(HasSubstr("error: in.bdf:29: LOAD 200: LI \"6\" names LOAD 6 at in.bdf:30, "
                            "and combinations do not nest"),
                  "warning 103: LOAD 150: this load set reaches no subcase; left out",
                  "warning 103: FORCE 9: this load set reaches no subcase; left out"));
}

TEST_F(LoadSets, ACombinationRefusesAMemberThatIsACombinationOrRepeatedAndKeepsTheRest) {
  Translate(101, "SUBCASE 1\nLOAD=20\nSUBCASE 2\nLOAD=50\nSUBCASE 3\nLOAD=60", R"(
      LOAD,50,1.,1.,20,1.,30
      LOAD,20,2.,1.5,30,.5,40
      LOAD,60,2.,1.,30,3.,30,1.,40
      FORCE,30,1,,100.,1.
      MOMENT,40,2,,200.,0.,1.)");
  // The force is 2 * 1.5 * 100 = 300 and the moment 2 * .5 * 200 = 200.
  EXPECT_THAT(Subcase(1), ElementsAre("FORCE,1,0,1.,300.,0.,0.", "MOMENT,2,0,1.,0.,200.,0."));
  // Only member 30 of LOAD 50 is left, 1 * 1 * 100. Had LOAD 20 been followed, 300 more would have
  // been added here.
  EXPECT_THAT(Subcase(2), ElementsAre("FORCE,1,0,1.,100.,0.,0."));
  // The first listing of member 30 counts, 2 * 1 * 100 = 200; its repetition with factor 3 would
  // have brought 600 more.
  EXPECT_THAT(Subcase(3), ElementsAre("FORCE,1,0,1.,200.,0.,0.", "MOMENT,2,0,1.,0.,400.,0."));
  EXPECT_THAT(Messages(),
              UnorderedElementsAre(
                  "error: in.bdf:28: LOAD 50: LI \"20\" names LOAD 20 at in.bdf:29, and "
                  "combinations do not nest; the member is left out",
                  "error: LOAD 60: member 30 is listed twice; the repetition is left out"));
}

// An enforced value is written as SPC1 plus SPCD, and the SPCD belongs to the set that LOAD
// selects. Subcases with the same LOAD but different SPC or TEMPERATURE(LOAD) therefore cannot all
// share one written set, or the .5 of subcase 2 would leak into subcase 1.
TEST_F(LoadSets, SubcasesThatShareALoadKeepTheirOwnTemperaturesAndEnforcedValues) {
  Translate(101, R"(LOAD=5
      SPC=1
      SUBCASE 1
      SUBCASE 2
      SPC=2
      SUBCASE 3
      TEMPERATURE(LOAD)=9
      SUBCASE 4
      SPC=2
      TEMPERATURE(LOAD)=9
      SUBCASE 5)",
            R"(
      SPC1,1,1,1
      SPC,2,1,2,.5
      FORCE,5,3,,1.,1.
      TEMP,9,4,0.
      TEMP,5,4,77.)");
  const std::string force = "FORCE,3,0,1.,1.,0.,0.";
  EXPECT_THAT(Subcase(1), UnorderedElementsAre(force, "SPC1,1,1"));
  EXPECT_THAT(Subcase(2), UnorderedElementsAre(force, "SPC1,2,1", "SPCD,1,2,.5"));
  EXPECT_THAT(Subcase(3), UnorderedElementsAre(force, "SPC1,1,1", "TEMP,4,0."));
  EXPECT_THAT(Subcase(4), UnorderedElementsAre(force, "SPC1,2,1", "SPCD,1,2,.5", "TEMP,4,0."));
  // Subcase 5 adds nothing of its own, so it has what stands above the subcases, as subcase 1 has,
  // and its load set keeps the id 5.
  EXPECT_EQ(Subcase(5), Subcase(1));
  EXPECT_EQ(Step(5).GetLoadSet(), 5);
  // LOAD=5 selects the FORCE with that id but not the TEMP; only TEMPERATURE(LOAD) would select
  // set 5 of the temperatures.
  EXPECT_THAT(Messages(), ElementsAre("warning 103: temperature set 5: this load set reaches no "
                                      "subcase; left out"));
}

// FORCE 5 and TLOAD1 5 have the same id in different roles. LOAD=5 must find the first, and
// DLOAD=5 the second, which excites FORCE 7.
TEST_F(LoadSets, ALoadAndADynamicLoadWithOneIdStayApart) {
  Translate(112, "SUBCASE 1\nLOAD=5\nSUBCASE 2\nDLOAD=5\nTSTEP=1\nMETHOD=1\nSTATSUB=1", R"(
      TSTEP,1,10,.1
      EIGRL,1,,,3
      FORCE,5,1,,1.,1.
      TLOAD1,5,7,,,2.
      FORCE,7,2,,1.,1.)");
  EXPECT_THAT(Subcase(1), ElementsAre("FORCE,1,0,1.,1.,0.,0."));
  // The constant factor 2. of the TLOAD1 has moved into the force, 2 * 1, and the written TLOAD1
  // has the factor 1.
  EXPECT_THAT(Subcase(2), ElementsAre("FORCE,2,0,1.,2.,0.,0. by TLOAD1,,LOAD,1"));
}

TEST_F(LoadSets, InADynamicSubcaseTemperaturesStayStaticAndAStaticLoadIsReported) {
  Translate(109, "TSTEP=1\nLOAD=5\nTEMPERATURE(LOAD)=9",
            "TSTEP,1,10,.1\nTEMP,9,1,20.\nFORCE,5,1,,1.,1.");
  // The TEMP comes without a "by" part, since TEMPERATURE(LOAD) selects it directly. The FORCE is
  // reached through DLOAD and a TLOAD1 with the constant factor 1.
  EXPECT_THAT(Subcase(1), ElementsAre("TEMP,1,20.", "FORCE,1,0,1.,1.,0.,0. by TLOAD1,,LOAD,1"));
  EXPECT_THAT(Messages(), Contains(HasSubstr("becomes a constant excitation")));
}

// A GRAV or ACCEL1 that would meet another load card under one SID gets a SID of its own, and a
// LOAD with the old id 5 joins the parts from 6 on. A TEMP does not count as such a card. THRU 21
// covers only grids that exist, so 8 to 21 gives 8 and 20. In the last case the first two cards
// are both 3 along x and share a card with the grids 8, 20 and 1; grid 8, named by both, is
// repeated on a second card so that it still counts twice.
TEST_F(LoadSets, GravityAndAccelerationsShareTheirIdWithNoOtherCard) {
  const std::string gravity = "GRAV,5,,2.,0.,0.,-1.\n";
  const std::string acceleration = "ACCEL1,5,,3.,1.\n,8,THRU,21\n";
  const struct {
    std::string cards;
    Lines written;
    Lines combinations;
  } cases[] = {
      {gravity, {"GRAV,0,1.,0.,0.,-2."}, {}},
      {gravity + "TEMP,9,1,5.", {"TEMP,1,5.", "GRAV,0,1.,0.,0.,-2."}, {}},
      {gravity + "FORCE,5,1,,1.,1.",
       {"FORCE,1,0,1.,1.,0.,0.", "GRAV,0,1.,0.,0.,-2."},
       {"LOAD,5,1.,1.,6,1.,7"}},
      {gravity + acceleration,
       {"GRAV,0,1.,0.,0.,-2.", "ACCEL1,0,1.,3.,0.,0.,,,8,20"},
       {"LOAD,5,1.,1.,6,1.,7"}},
      {acceleration, {"ACCEL1,0,1.,3.,0.,0.,,,8,20"}, {}},
      {gravity + gravity, {"GRAV,0,1.,0.,0.,-2.", "GRAV,0,1.,0.,0.,-2."}, {"LOAD,5,1.,1.,6,1.,7"}},
      {acceleration + "ACCEL1,5,,1.,3.\n,1,8\nACCEL1,5,,4.,1.\n,2",
       {"ACCEL1,0,1.,3.,0.,0.,,,8,20,1", "ACCEL1,0,1.,3.,0.,0.,,,8", "ACCEL1,0,1.,4.,0.,0.,,,2"},
       {"LOAD,5,1.,1.,6,1.,7,1.,8"}},
  };
  for (const auto& [cards, expected, combinations] : cases) {
    Translate(101, "LOAD=5\nTEMPERATURE(LOAD)=9", cards);
    EXPECT_EQ(Subcase(1), expected) << cards;
    EXPECT_EQ(Cards("LOAD"), combinations) << cards;
  }

  // A TLOAD1 names a single excitation set, so two GRAV cards with separate SIDs need a TLOAD1
  // each.
  Translate(109, "DLOAD=2\nTSTEP=1", "TSTEP,1,1,1.\nTLOAD1,2,5,,,1.\n" + gravity + gravity);
  EXPECT_EQ(Cards("TLOAD1").size(), 2);
}

// The temperatures of a subcase without loads are written under the id of its TEMPERATURE(LOAD),
// which the deck read again keeps, so that the ids do not climb at every pass.
TEST_F(LoadSets, TemperaturesWithoutLoadsKeepTheirIdAtEveryPass) {
  Translate(101, "SUBCASE 1\nTEMPERATURE(LOAD)=9\nSUBCASE 2\nTEMPERATURE(LOAD)=7\nLOAD=5",
            "TEMP,9,1,20.\nTEMP,7,1,30.\nFORCE,5,1,,1.,1.");
  EXPECT_THAT(CaseControl(), testing::IsSupersetOf({"TEMPERATURE(LOAD)=9", "LOAD=5"}));
  const std::string first = written;
  // The qualified name is needed because the three-argument Translate of the fixture hides the one
  // that takes a whole deck. The copy keeps the input apart from the member that the pass
  // rewrites.
  DeckTest::Translate(std::string(written));
  EXPECT_EQ(written, first);
}

TEST_F(LoadSets, AWrittenDeckWithSplitAndJoinedSetsComesBackAsTheSameCards) {
  // Subcase 2 gets a set of its own, 31; the LOAD of subcase 3 joins a FORCE to a GRAV.
  Translate(101, "SUBCASE 1\nLOAD=5\nSUBCASE 2\nLOAD=5\nTEMPERATURE(LOAD)=9\nSUBCASE 3\nLOAD=30",
            R"(
      FORCE,5,1,,1.,1.
      TEMP,9,1,20.
      LOAD,30,1.,1.,6,2.,8
      FORCE,6,2,,1.,1.
      GRAV,8,,2.,0.,0.,-1.)");
  // New ids start above 30, the highest id in the deck: 31 and 32 go to subcase 2, then 33 and 34
  // to the parts of LOAD 30.
  EXPECT_THAT(CaseControl(), testing::IsSupersetOf({"LOAD=31", "TEMPERATURE(LOAD)=32", "LOAD=30"}));
  EXPECT_THAT(Cards("LOAD"), ElementsAre("LOAD,30,1.,1.,33,1.,34"));
  EXPECT_THAT(Cards("FORCE"), Contains("FORCE,33,2,0,1.,1.,0.,0."));
  // The member's factor 2 is multiplied into the acceleration 2, which gives 4 downwards.
  EXPECT_THAT(Cards("GRAV"), ElementsAre("GRAV,34,0,1.,0.,0.,-4."));
  const Lines control = CaseControl();
  const Lines cards = Cards();
  DeckTest::Translate(std::string(written));
  EXPECT_EQ(CaseControl(), control);
  EXPECT_EQ(Cards(), cards);
}

// Each row pairs cards that cannot be carried over with a piece of the message they must cause.
// The beam has length 5, so LE from 0. to 1. loads only its first fifth, whereas FR from 0. to 1.
// would be the whole beam.
TEST_F(LoadSets, WhatCannotBeKeptIsReportedAndItsSetIsNotSelected) {
  const std::pair<std::string, std::string> cases[] = {
      {"PLOAD2,5,1.,2", "card not translated"},
      {"RFORCE,5,1,,1.,1.", "load not translated"},
      {"PLOADX1,5,2,1.", "load not translated"},
      {"FORCE,5,1,,-1.E-12,0.,1.", "counts as zero"},
      {"FORCE,5,99,,1.,1.", "G \"99\" names nothing"},
      {"FORCE,5,1,77,1.,1.", "CID \"77\" names nothing"},
      {"SPOINT,50\nSLOAD,5,50,1.", "on a scalar point is left out"},
      {"SPOINT,50\nSPC,5,50,0,1.", "on a scalar point is left out"},
      {"SPC1,5,1,99", "G \"99\" names nothing"},
      {"SPC,5,1,,.5", "without a component"},
      {"MPC,5,1,1,1.,99,1,1.", "G \"99\" names nothing"},
      {"PLOAD4,5,99,1.", "EID \"99\" names nothing"},
      {"PLOAD4,5,1,1.", "no face of its element"},
      {"PLOAD4,5,1,1.,,,,20,1", "no face of its element"},
      {"PLOAD4,5,30,1.,,,,THRU,40", "EID \"30\" names nothing"},
      {"PLOAD4,5,2,1.\n,,,,,LINE", "edge of a shell"},
      {"PLOAD1,5,2,FX,FR,0.,1.,1.,1.", "which is not a bar or a beam"},
      {"PLOAD1,5,3,MX,FR,0.,1.,1.,1.", "moment is left out"},
      {"PLOAD1,5,3,FX,FR,.5,1.", "at a point or on part"},
      {"PLOAD1,5,3,FX,LE,0.,1.,1.,1.", "at a point or on part"},
      {"QBDY1,5,1.,99", "EID \"99\" names nothing"},
      {"QVOL,5,1.,,99", "EID \"99\" names nothing"},
      {"TEMPBC,5,STAT,20.,1", "no heat-transfer subcase"},
  };
  for (const auto& [cards, message] : cases) {
    // The four selections all use 5, so a row's set is selected whatever its kind. An empty
    // Subcase then shows that the selection has gone too; one left without cards would fail in
    // CardsOfSet.
    Translate(101, "SPC=5\nMPC=5\nLOAD=5\nTEMPERATURE(LOAD)=5", cards);
    EXPECT_THAT(Subcase(1), IsEmpty()) << cards;
    EXPECT_THAT(Messages(), Contains(HasSubstr(message))) << cards;
  }
}

// Every load in set 5 is broken in a different way: no ids, no values to an entry, an unexpected
// apply type, no FEM data, and faces that do not exist. They share one report. No step selects set
// 6, so its loads are named in reports but not written.
TEST_F(LoadSets, BrokenLoadsOfAHandBuiltModelAreReportedAndNotSelected) {
  ASSERT_TRUE(Read(Deck(101, "LOAD=5", "")));
  GiveSets(1, 5);
  // Whatever reading the bare deck reported would otherwise mix with the messages of the writing,
  // which the tests compare as a complete list.
  messages.clear();
  const auto force = [] { return QxVmkDataLiteLoad::New("ST node force load"); };
  AddLoad(5, LoadType::Force, force(), {}, {1, 0, 0});
  AddLoad(5, LoadType::Force, force(), {1}, {1, 0, 0}).GetFem()->SetNValues(0);
  AddLoad(5, LoadType::Force, force(), {1}, {1, 0, 0}).GetFem()->SetApplyType(ApplyType::Regions);
  AddLoad(5, LoadType::Force, force(), {1}, {1, 0, 0}).SetFem(nullptr);
  AddLoad(5, LoadType::FacePressure, QxVmkDataPlaneLoad::New("ST plane load"), {1, 9, 99, 1},
          {0, 0, 1, 0, 0, 1});
  Add<QxVmkDataLoadSet>("default", 6);
  AddLoad(6, LoadType::Force, force(), {1}, {1, 0, 0});
  AddLoad(6, LoadType::Temperature, QxVmkDataTemperatureLoad::New("TH temperature load"), {1}, {1});
  ASSERT_TRUE(Write());
  EXPECT_THAT(Subcase(1), IsEmpty());
  EXPECT_THAT(Cards("FORCE"), IsEmpty());
  EXPECT_THAT(Messages(),
              UnorderedElementsAre(HasSubstr("load set 5: loads that are incomplete"),
                                   HasSubstr("105: load set 6"), HasSubstr("118: load set 6")));
}

TEST_F(LoadSets, AHandBuiltLoadWithAShortLastEntryIsReported) {
  ASSERT_TRUE(Read(Deck(101, "LOAD=5", "")));
  GiveSets(1, 5);
  messages.clear();
  // Three values to an entry: the fourth begins an entry that has no grid and no card.
  AddLoad(5, LoadType::Force, QxVmkDataLiteLoad::New("ST node force load"), {1}, {1, 0, 0, 2})
      .GetFem()
      ->SetNValues(3);
  ASSERT_TRUE(Write());
  // The first, whole entry survives; only the incomplete remainder is dropped.
  EXPECT_THAT(Subcase(1), ElementsAre("FORCE,1,0,1.,1.,0.,0."));
  EXPECT_THAT(Messages(), ElementsAre(HasSubstr("load set 5: loads that are incomplete")));
}

}  // namespace
}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
