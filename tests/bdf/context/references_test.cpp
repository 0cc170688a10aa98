// The check of every reference that a deck makes, as the table beside the card layouts gives them:
// what a subcase or a combination names, and what two cards of one id are.
#include "tests/bdf/loads/load_test.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

using References = LoadTest;

// A method of the wrong kind is an error like a method of no card, and the step extracts what it
// says; no range from 0 to 0 is written.
TEST_F(References, AMethodOfTheWrongKindIsAnErrorThatSaysWhatRunsInItsPlace) {
  Translate(103, "METHOD=8", "EIGB,8,INV,0.,10.,4");
  EXPECT_THAT(Messages(), ElementsAre("error: in.bdf:3: METHOD 8: a subcase selects it, but EIGB 8 "
                                      "at in.bdf:22 is not an EIGR or EIGRL; that card is left "
                                      "out; in its place the step extracts the lowest root"));
  EXPECT_THAT(Cards("EIGRL"), ElementsAre("EIGRL,1,,,1,,,,MASS"));

  Translate(105, "SUBCASE 1\nLOAD=5\nSUBCASE 2\nMETHOD=8", "FORCE,5,1,,1.,1.\nEIGR,8,LAN,,,4");
  EXPECT_THAT(Messages(), ElementsAre(HasSubstr("METHOD 8: a subcase selects it, but EIGR 8 at "
                                                "in.bdf:26 is not an EIGB or EIGRL; that card is "
                                                "left out; in its place the step extracts")));
}

// Read back, the written deck is the same analysis: a SOL 106 with an NLPARM, a SOL 111 with a
// FREQUENCY.
TEST_F(References, AMissingNlparmOrFrequencyIsAnErrorAndADefaultCardTakesItsPlace) {
  Translate(106, "NLPARM=99\nLOAD=5", "FORCE,5,1,,1.,1.");
  EXPECT_THAT(Messages(), ElementsAre("error: in.bdf:3: NLPARM 99: a subcase selects it, but the "
                                      "deck has no card of it; in its place the subcase takes an "
                                      "NLPARM with the defaults of all its fields"));
  EXPECT_THAT(CaseControl(), testing::IsSupersetOf({"SOL106", "NLPARM=1"}));
  EXPECT_THAT(Cards("NLPARM"), ElementsAre("NLPARM,1,10,,,,,,,.01,.01,.01"));

  Translate(111, "METHOD=1\nFREQUENCY=98\nDLOAD=2",
            "EIGRL,1,,,4\nRLOAD2,2,5,,,7\nFORCE,5,1,,1.,1.\nTABLED1,7\n,0.,1.,10.,1.,ENDT");
  EXPECT_THAT(Messages(), ElementsAre(HasSubstr("FREQUENCY 98: a subcase selects it, but the deck "
                                                "has no card of it; in its place the subcase takes "
                                                "a FREQ4 with the defaults of all its fields")));
  EXPECT_THAT(CaseControl(), testing::IsSupersetOf({"SOL111", "FREQUENCY=1"}));
  EXPECT_THAT(Cards("FREQ4"), ElementsAre("FREQ4,1,0.,1.+20,.1,3"));
}

TEST_F(References, ACombinationThatListsItsOwnIdLeavesOutThatMemberAndTheSetsOfItsId) {
  Translate(101, "SPC=100\nMPC=300\nLOAD=70", R"(
      LOAD,70,1.,1.,70,2.,31
      FORCE,70,3,,1.,1.
      FORCE,31,3,,1.,0.,1.
      SPCADD,100,1,100
      SPC1,1,123456,1
      SPC1,100,123456,2
      MPCADD,300,3,300
      MPC,3,3,1,1.,2,1,-1.
      MPC,300,4,2,1.,2,2,-1.)");
  EXPECT_THAT(Subcase(1),
              ElementsAre("SPC1,123456,1", "MPC,3,1,1.,2,1,-1.", "FORCE,3,0,1.,0.,2.,0."));
  EXPECT_THAT(
      Messages(),
      ElementsAre(
          "error: in.bdf:25: LOAD 70: LI \"70\" names the card itself; the member is left out",
          "error: in.bdf:26: FORCE 70: set 70 is also LOAD 70 at in.bdf:25, which alone is taken; "
          "this card is left out",
          "error: in.bdf:28: SPCADD 100: S \"100\" names the card itself; the member is left out",
          "error: in.bdf:30: SPC1 100: set 100 is also SPCADD 100 at in.bdf:28, which alone is "
          "taken; this card is left out",
          "error: in.bdf:31: MPCADD 300: S \"300\" names the card itself; the member is left out",
          "error: in.bdf:33: MPC 300: set 300 is also MPCADD 300 at in.bdf:31, which alone is "
          "taken; this card is left out"));

  Translate(109, "TSTEP=1\nDLOAD=60",
            "TSTEP,1,10,.1\nDLOAD,60,1.,1.,61,1.,60\nTLOAD1,61,31,,,1.\nFORCE,31,3,,1.,1.");
  EXPECT_THAT(Subcase(1), ElementsAre("FORCE,3,0,1.,1.,0.,0. by TLOAD1,,LOAD,1"));
  EXPECT_THAT(Messages(),
              ElementsAre("error: in.bdf:24: DLOAD 60: LI \"60\" names the card itself; "
                          "the member is left out"));
}

// LOAD combines static loads only, and DLOAD dynamic ones only.
TEST_F(References, AMemberOfAnotherKindIsAnErrorThatNamesWhatItIs) {
  const std::string dynamic = "DLOAD,20,1.,1.,61\nTLOAD1,61,31,,,1.\nFORCE,31,3,,1.,1.";
  Translate(101, "SUBCASE 1\nLOAD=50\nSUBCASE 2\nLOAD=41",
            dynamic + "\nLOAD,50,1.,1.,20,1.,31\nLOAD,41,1.,1.,40,1.,31\nTEMPD,40,20.");
  EXPECT_THAT(Messages(),
              testing::IsSupersetOf(
                  {"error: in.bdf:28: LOAD 50: LI \"20\" names DLOAD 20 at in.bdf:25, which is not "
                   "a static load set; the member is left out",
                   "error: in.bdf:29: LOAD 41: LI \"40\" names TEMPD 40 at in.bdf:30, which is not "
                   "a static load set; the member is left out"}));
  EXPECT_THAT(Messages(), Not(Contains(HasSubstr("has no card of it"))));
  EXPECT_THAT(Subcase(1), ElementsAre("FORCE,3,0,1.,1.,0.,0."));
  EXPECT_THAT(Subcase(2), ElementsAre("FORCE,3,0,1.,1.,0.,0."));

  Translate(109, "TSTEP=1\nDLOAD=60", "TSTEP,1,10,.1\nDLOAD,60,1.,1.,31,1.,61\n" + dynamic);
  EXPECT_THAT(Messages(),
              Contains("error: in.bdf:24: DLOAD 60: LI \"31\" names FORCE 31 at "
                       "in.bdf:27, which is not a dynamic load; the member is left out"));
  EXPECT_THAT(Subcase(1), ElementsAre("FORCE,3,0,1.,1.,0.,0. by TLOAD1,,LOAD,1"));
}

// Solvers differ here or refuse the deck, so the combination alone is taken.
TEST_F(References, AnIdThatACombinationSharesWithTheSetsItCombinesIsAnErrorThatNamesBoth) {
  Translate(101, "LOAD=20", "LOAD,20,2.,1.,30\nFORCE,20,3,,1.,1.\nFORCE,30,3,,1.,0.,0.,1.");
  EXPECT_THAT(Subcase(1), ElementsAre("FORCE,3,0,1.,0.,0.,2."));
  EXPECT_THAT(Messages(), ElementsAre("error: in.bdf:23: FORCE 20: set 20 is also LOAD 20 at "
                                      "in.bdf:22, which alone is taken; this card is left out"));

  Translate(109, "TSTEP=1\nDLOAD=80",
            "TSTEP,1,10,.1\nDLOAD,80,1.,2.,31\nTLOAD1,80,32,,,1.\nTLOAD1,31,32,,,1.\n"
            "FORCE,32,3,,1.,1.");
  EXPECT_THAT(Subcase(1), ElementsAre("FORCE,3,0,1.,2.,0.,0. by TLOAD1,,LOAD,1"));
  EXPECT_THAT(Messages(), ElementsAre("error: in.bdf:25: TLOAD1 80: set 80 is also DLOAD 80 at "
                                      "in.bdf:24, which alone is taken; this card is left out"));
}

// A card may name a million grids that the deck lacks, each a line of the report: members that
// fail alike are named up to a hundred, and the rest counted. What is left keeps its place.
TEST_F(References, MembersThatFailAlikeAreNamedUpToAHundredAndTheRestAreCounted) {
  std::string spc1 = "SPC1,1,123456,1";
  for (int id = 1001; id <= 1250; ++id) spc1 += "\n," + std::to_string(id);
  Translate(101, "SPC=1\nLOAD=5", spc1 + "\n,2\nFORCE,5,3,,1.,1.");
  EXPECT_THAT(Subcase(1), ElementsAre("SPC1,123456,1", "SPC1,123456,2", "FORCE,3,0,1.,1.,0.,0."));
  const Lines told = Messages();
  ASSERT_THAT(told, testing::SizeIs(101));
  EXPECT_EQ(told[0],
            "error: in.bdf:23: SPC1 1: G \"1001\" names nothing; it must name a grid or scalar "
            "point; the member is left out");
  EXPECT_THAT(told[99], HasSubstr("G \"1100\" names nothing"));
  EXPECT_EQ(told[100],
            "error: in.bdf:23: SPC1 1: G: 150 more members are left out for the same reason");

  // Bulk data alone may be a mesh whose materials lie elsewhere, so its plies keep theirs.
  std::string pcomp = "BEGIN BULK\nPCOMP,1";
  for (int id = 1; id <= 120; ++id) pcomp += "\n," + std::to_string(id) + ",.1";
  DeckTest::Translate(pcomp + "\nENDDATA");
  EXPECT_THAT(Messages(), testing::SizeIs(101));
  EXPECT_THAT(Messages(),
              Contains("warning: in.bdf:2: PCOMP 1: MID: 20 more values name nothing in this "
                       "bulk data; kept as they are"));
  EXPECT_THAT(Cards("PCOMP"), ElementsAre(HasSubstr(",120,.1")));
}

// Each names the card that it should have named, and what is left out with it.
TEST_F(References, AReferenceToNothingOrToAnotherKindIsAnErrorAndItsCardIsLeftOut) {
  Translate(101, "LOAD=5", R"(
      PSHELL,7,99,.1
      CQUAD4,11,7,1,2,3,4
      CQUAD4,12,3,1,2,3,4
      FORCE,5,1,,1.,1.
      PBAR,9,6,1.,1.,1.
      MAT8,6,1.,1.,.3)");
  EXPECT_THAT(
      Messages(),
      ElementsAre(
          "error: in.bdf:23: PSHELL 7: MID1 \"99\" names nothing; it must name a material of "
          "shells; "
          "card left out",
          "error: in.bdf:24: CQUAD4 11: PID \"7\" names PSHELL 7 at in.bdf:23, which is left "
          "out; card left out",
          "error: in.bdf:25: CQUAD4 12: PID \"3\" names PBEAM 3 at in.bdf:20, which is not "
          "a shell property; card left out",
          "error: in.bdf:27: PBAR 9: MID \"6\" names MAT8 6 at in.bdf:28, which is not an "
          "isotropic material; card left out"));
}

// A solver passes over the ids of a range that name nothing, so one of which none does is only
// named; a grid that is named alone must be there.
TEST_F(References, ARangeThatNamesNothingIsAWarningAndAGridAloneAnError) {
  Translate(101, "SPC=1", "SPC1,1,123,1,THRU,8\nSPC1,1,123,50,THRU,60\nSPC1,1,456,9,1");
  EXPECT_THAT(Subcase(1),
              ElementsAre("SPC1,123,1", "SPC1,123,2", "SPC1,123,3", "SPC1,123,4", "SPC1,123,5",
                          "SPC1,123,6", "SPC1,123,7", "SPC1,123,8", "SPC1,456,1"));
  EXPECT_THAT(
      Messages(),
      ElementsAre("warning: in.bdf:23: SPC1 1: G in the range 50 THRU 60 names nothing; it must "
                  "name a grid or scalar point; the member is left out",
                  "warning: in.bdf:23: SPC1 1: no member of G is left; card left out",
                  "error: in.bdf:24: SPC1 1: G \"9\" names nothing; it must name a grid or scalar "
                  "point; the member is left out"));
}

// A transient heat subcase without DLOAD is no analysis at all, so the selection stays, and the
// model with it, which is not written.
TEST_F(References, ADynamicLoadOfNoCardStaysWhereASubcaseCannotBeWithoutOne) {
  ASSERT_TRUE(Read(Deck(159, "SPC=1\nTSTEPNL=3\nDLOAD=2", "TSTEPNL,3,10,.1\nSPC,1,1,1,20.")));
  EXPECT_THAT(Messages(), Contains("error: in.bdf:5: DLOAD 2: a subcase selects it, but the deck "
                                   "has no card of it"));
  EXPECT_THAT(All<QxVmkDataSubCase>(), testing::SizeIs(1));
}

}  // namespace
}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
