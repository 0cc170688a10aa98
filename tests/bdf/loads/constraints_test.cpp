#include "tests/bdf/loads/load_test.h"
#include "tests/support/written_decks.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

class Constraints : public LoadTest {
 protected:
  QxVmkDataFem& HeldIn(int spcSet) const {
    const QxVmkGroupPointer group = Get<QxVmkDataConstrainSet>(spcSet).GetConstrainGroup();
    return *GroupToVector<QxVmkDataSinglePointConstrain>(group).at(0)->GetFemDynamic()->GetFem();
  }
};

TEST_F(Constraints, AMemberReachesEveryUnionAndTheSubcaseThatSelectsIt) {
  Translate(101, "SUBCASE 1\nSPC=100\nMPC=100\nSUBCASE 2\nSPC=1\nMPC=2\nSUBCASE 3\nSPC=3", R"(
      SPCADD,50,1,4
      SPCADD,100,1,2,1
      SPC1,1,12,7,THRU,19
      SPC,2,7,23,,1,6
      SPC1,3,1,2
      SPC1,4,1,2
      SPC1,4,1,3
      MPCADD,100,2
      MPC,2,1,1,1.,2,2,-.5
      ,,3,3,2.,4,4,3.
      ,,5,5,4.
      MPC,100,6,1,1.
      MPC,3,6,1,1.)");
  const std::string equation = "MPC,1,1,1.,2,2,-.5,,,3,3,2.,4,4,3.,,,5,5,4.";
  EXPECT_THAT(Subcase(1), ElementsAre("SPC1,23,7", "SPC1,6,1", "SPC1,1,7", "SPC1,12,8", equation));
  EXPECT_THAT(Subcase(2), ElementsAre("SPC1,12,7", "SPC1,12,8", equation));
  EXPECT_THAT(Subcase(3), ElementsAre("SPC1,1,2"));
  // MPC 100 is not said to reach no subcase: MPCADD 100 takes its place.
  EXPECT_THAT(Messages(),
              UnorderedElementsAre("error: in.bdf:41: MPC 100: set 100 is also MPCADD 100 at "
                                   "in.bdf:37, which alone is taken; this card is left out",
                                   HasSubstr("90: SPCADD 50:"), HasSubstr("90: SPC1 4:"),
                                   HasSubstr("91: MPC 3:")));
  EXPECT_EQ(Count(Message::SpcSetNotSelected), 2);
}

TEST_F(Constraints, AUnionRefusesAMemberThatIsAUnionAndKeepsTheRest) {
  Translate(101, "SUBCASE 1\nSPC=100\nMPC=200\nSUBCASE 2\nSPC=10\nMPC=20", R"(
      SPCADD,100,10,3
      SPCADD,10,1,2
      SPC1,1,12,1
      SPC1,2,3,1
      SPC1,3,456,2
      MPCADD,200,20,4
      MPCADD,20,7
      MPC,7,3,1,1.,4,1,-1.
      MPC,4,3,2,1.,4,2,-1.)");
  EXPECT_THAT(Subcase(1), ElementsAre("SPC1,456,2", "MPC,3,2,1.,4,2,-1."));
  EXPECT_THAT(Subcase(2), ElementsAre("SPC1,12,1", "SPC1,3,1", "MPC,3,1,1.,4,1,-1."));
  EXPECT_THAT(Messages(),
              UnorderedElementsAre(
                  "error: in.bdf:28: SPCADD 100: S \"10\" names SPCADD 10 at in.bdf:29, and "
                  "combinations do not nest; the member is left out",
                  "error: in.bdf:33: MPCADD 200: S \"20\" names MPCADD 20 at in.bdf:34, and "
                  "combinations do not nest; the member is left out"));
}

TEST_F(Constraints, AComponentThatIsZeroOrGivenTwiceIsNamed) {
  Translate(101, "SPC=1", "SPC1,1,0,1,2\nSPC1,1,13,1");
  EXPECT_THAT(ToVector(HeldIn(1).GetValueInt32Group()), ElementsAre(1, 0, 1, 0, 0, 0));
  EXPECT_THAT(Subcase(1), ElementsAre("SPC1,13,1"));
  ExpectOnlyMessage("SPC1 1: a grid without a component");

  // A solver that holds to the format refuses a component given twice.
  Translate(101, "SPC=1", "SPC1,1,3113,1");
  EXPECT_THAT(Subcase(1), ElementsAre("SPC1,13,1"));
  EXPECT_THAT(Messages(),
              ElementsAre("warning: SPC1 1: component 1 is given twice; it counts once",
                          "warning: SPC1 1: component 3 is given twice; it counts once"));
}

TEST_F(Constraints, AGridKeepsTheSystemInWhichItIsHeld) {
  Translate(101, "SPC=1\nMPC=2", R"(
      CORD2R,7,,0.,0.,0.,1.,0.,0.
      ,0.,1.,0.
      GRID,30,,0.,0.,0.,7
      GRID,31,,0.,0.,0.,7
      SPC,1,30,1,.5
      MPC,2,31,1,1.)");
  EXPECT_THAT(Subcase(1), ElementsAre("SPC1,1,30", "MPC,31,1,1.", "SPCD,30,1,.5"));
  EXPECT_THAT(Cards("GRID"),
              testing::IsSupersetOf({"GRID,30,0,0.,0.,0.,7", "GRID,31,0,0.,0.,0.,7"}));
}

TEST_F(Constraints, NoStepHoldsAFreedomThatItMovesAndTheDeckKeepsItsOneSet) {
  Translate(101, "SPC=1\nSUBCASE 1\nLOAD=10\nSUBCASE 2\nLOAD=20\nSUBCASE 3\nSUBCASE 4\nLOAD=30", R"(
      SPC1,1,1234,1
      SPCD,10,1,124,.5,1,3,0.
      SPCD,20,1,1,.25
      SPCD,30,1,1,.75)");
  const auto flags = [this](int subcase) {
    return ToVector(HeldIn(Step(subcase).GetSpcSet()).GetValueInt32Group());
  };
  EXPECT_THAT(flags(1), ElementsAre(0, 0, 1, 0, 0, 0));
  EXPECT_THAT(flags(2), ElementsAre(0, 1, 1, 1, 0, 0));
  EXPECT_THAT(flags(3), ElementsAre(1, 1, 1, 1, 0, 0));
  EXPECT_EQ(Step(4).GetSpcSet(), Step(2).GetSpcSet());
  EXPECT_THAT(CaseControl(), Contains("SPC=1").Times(4));
  // Subcase 3 holds each freedom on its set, so all are written with the constraints.
  EXPECT_THAT(Cards("SPC1"), ElementsAre("SPC1,1,3,1", "SPC1,1,24,1", "SPC1,1,1,1"));
  EXPECT_THAT(Subcase(2), ElementsAre("SPC1,3,1", "SPC1,24,1", "SPC1,1,1", "SPCD,1,1,.25"));

  Translate(106, "SPC=1\nLOAD=10\nNLPARM=1\nMETHOD=1",
            "NLPARM,1\nEIGRL,1\nSPC1,1,12,1\nSPCD,10,1,1,.5");
  EXPECT_THAT(CaseControl(), Contains(testing::StartsWith("SUBCASE")).Times(1));
}

TEST_F(Constraints, TheValueOfAnSpcHasAMagnitudeFunctionForEachGrid) {
  ASSERT_TRUE(Read(Deck(101, "SPC=1", "SPC,1,1,1,.5,2,1,.5")));
  const QxVmkDataFemDynamic& moved =
      *LoadsOf(Step(1).GetLoadSet(), LoadType::Displacement).at(0)->GetFemDynamic();
  EXPECT_THAT(ToVector(moved.GetMagnitudeFunctionGroup()), ElementsAre(0, 0));
}

TEST_F(Constraints, WithoutAConstrainSetTheDisplacementsHoldTheirFreedomsUnderTheirOwnId) {
  ASSERT_TRUE(
      Read(Deck(101, "SUBCASE 1\nLOAD=10\nSUBCASE 2\nLOAD=20", "SPCD,10,2,3,.5\nSPCD,20,3,1,.5")));
  auto& moved =
      dynamic_cast<QxVmkDataNodalDisplacement&>(*LoadsOf(10, LoadType::Displacement).at(0));
  moved.id = 7;
  moved.GetDofFlagGroup().Set(0, 1);
  ASSERT_TRUE(Write());
  EXPECT_THAT(CaseControl(), Contains("SPC=7").Times(1));
  EXPECT_THAT(Subcase(1), ElementsAre("SPC1,13,2", "SPCD,2,3,.5"));
  EXPECT_THAT(Subcase(2), ElementsAre("SPC1,1,3", "SPCD,3,1,.5"));
}

// Solvers differ on which of two values of one freedom holds, so the one that is kept is named.
TEST_F(Constraints, TwoValuesOfOneFreedomKeepOneAndSaySo) {
  Translate(101, "SPC=1\nLOAD=10",
            "SPC,1,1,1,.5\nSPC,1,1,13,.7,2,1,.5\nSPC,1,1,2,.5\nFORCE,10,2,,1.,1.");
  EXPECT_THAT(Subcase(1), testing::IsSupersetOf({"SPCD,1,1,.5", "SPCD,1,3,.7", "SPCD,1,2,.5"}));
  EXPECT_THAT(Subcase(1), Not(Contains("SPCD,1,1,.7")));
  ExpectOnlyMessage("warning: SPC 1: point 1 is given 0.5 and 0.7 in component 1; the first holds");

  // A value holds over a card that holds its freedom at zero, in its own set or through an SPCADD.
  Translate(
      101, "SUBCASE 1\nSPC=1\nLOAD=10\nSUBCASE 2\nSPC=3\nLOAD=10",
      "SPC1,1,123,1\nSPC,1,1,3,.5\nSPC,2,1,1,.5\nSPC1,4,1,1\nSPCADD,3,2,4\nFORCE,10,2,,1.,1.");
  EXPECT_THAT(Subcase(1), Contains("SPCD,1,3,.5"));
  EXPECT_THAT(Subcase(2), Contains("SPCD,1,1,.5"));
  EXPECT_THAT(Messages(),
              ElementsAre(HasSubstr("SPC 1: point 1 is held at 0 and given 0.5 in component 3; "
                                    "the value holds"),
                          HasSubstr("SPC 3: point 1 is held at 0 and given 0.5 in component 1; "
                                    "the value holds")));

  Translate(153, "SPC=1\nLOAD=10\nNLPARM=1",
            "NLPARM,1\nMAT4,5,1.\nSPC,1,1,1,20.\nTEMPBC,1,STAT,30.,1\nSPC,1,2,1,20.,2,1,20.\nQVOL,"
            "10,1.,,1");
  EXPECT_THAT(
      Messages(),
      Contains("warning: TEMPBC 1: point 1 is held at 20 and 30 in SPC set 1; the first holds"));

  // A steady temperature that an SPCD gives is written as an SPC value, once.
  Translate(153, "SPC=1\nLOAD=10\nNLPARM=1",
            "NLPARM,1\nMAT4,5,1.\nSPC1,1,1,1\nSPCD,10,2,1,20.\nSPCD,10,2,1,20.\nSPCD,10,2,1,30.\n"
            "QVOL,10,1.,,1");
  EXPECT_THAT(Subcase(1), Contains("SPC,2,1,20.").Times(1));
  EXPECT_THAT(Messages(),
              Contains("warning: SPCD 10: point 2 is given 20 and 30; the first holds"));
}

TEST_F(Constraints, AnSpcdOverridesTheValueOfAnSpcInItsOwnSubcase) {
  Translate(101, "SPC=1\nSUBCASE 1\nLOAD=10\nSUBCASE 2", R"(
      SPC,1,1,123,9.
      LOAD,10,2.,1.,11,3.,12
      SPCD,11,1,1,1.,1,2,0.
      SPCD,12,1,1,.5)");
  EXPECT_THAT(Subcase(1),
              UnorderedElementsAre("SPC1,2,1", "SPC1,13,1", "SPCD,1,1,5.", "SPCD,1,3,9."));
  EXPECT_THAT(Subcase(2), UnorderedElementsAre("SPC1,2,1", "SPC1,13,1", "SPCD,1,1,9.",
                                               "SPCD,1,2,9.", "SPCD,1,3,9."));
}

TEST_F(Constraints, AMotionHoldsItsFreedomInNoOtherSubcase) {
  Translate(101, "SPC=1\nSUBCASE 1\nSUBCASE 2\nLOAD=10", "SPC1,1,1,1\nSPCD,10,2,3,.5");
  EXPECT_THAT(Subcase(1), ElementsAre("SPC1,1,1"));
  EXPECT_THAT(Subcase(2), ElementsAre("SPC1,1,1", "SPC1,3,2", "SPCD,2,3,.5"));
}

// A solver may refuse an SPCD whose freedom the subcase does not hold; the written deck holds it
// there, and says so, whether the subcase selects an SPC set or none, beside others or alone.
TEST_F(Constraints, AMotionIsHeldWhereItIsEnforced) {
  const struct {
    std::string caseControl;
    std::string subcaseText;
    std::vector<std::string> spcLines;
    std::vector<std::string> spc1;
  } cases[] = {
      {"SUBCASE 1\nSPC=1\nLOAD=20\nSUBCASE 2\nLOAD=10",
       "subcase 2 selects no SPC set to hold the freedoms that it prescribes; the written deck "
       "gives the subcase one that holds grid 2 component 3, grid 3 components 12",
       {"SPC=1", "SPC=2"},
       {"SPC1,1,123456,1", "SPC1,1,1,3", "SPC1,2,3,2", "SPC1,2,12,3"}},
      {"MPC=1\nLOAD=10",
       "subcase 1 selects no SPC set to hold the freedoms that it prescribes; the written deck "
       "gives the subcase one that holds grid 2 component 3, grid 3 components 12",
       {"SPC=2"},
       {"SPC1,2,3,2", "SPC1,2,12,3"}},
      {"SPC=1\nLOAD=10",
       "subcase 1 selects SPC set 1, which does not hold the freedoms that it prescribes; the "
       "written deck adds grid 2 component 3, grid 3 component 2 to the subcase's SPC set",
       {"SPC=1"},
       {"SPC1,1,123456,1", "SPC1,1,3,2", "SPC1,1,12,3"}},
  };
  for (const auto& [caseControl, subcaseText, spcLines, spc1] : cases) {
    Translate(101, caseControl,
              "SPC1,1,123456,1\nSPC1,1,1,3\nFORCE,20,1,,1.,1.\nSPCD,10,2,3,.5,3,12,.25\n"
              "MPC,1,1,1,1.,2,1,-1.");
    EXPECT_THAT(Messages(), Contains("warning: SPCD 10: " + subcaseText)) << caseControl;
    for (const std::string& line : spcLines) EXPECT_THAT(CaseControl(), Contains(line));
    EXPECT_THAT(Cards("SPC1"), ElementsAreArray(spc1)) << caseControl;
    EXPECT_THAT(Cards("SPCD"), ElementsAre("SPCD,10,2,3,.5", "SPCD,10,3,1,.25", "SPCD,10,3,2,.25"))
        << caseControl;
  }
}

// An SPCD of zero is no load, but it still holds its freedom, also where the SPC set does not.
TEST_F(Constraints, AnSpcdOfZeroHoldsItsFreedomInItsOwnSubcases) {
  Translate(101, "SUBCASE 1\nSPC=1\nLOAD=10\nSUBCASE 2\nSPC=1\nLOAD=20\nSUBCASE 3\nLOAD=10",
            "SPC1,1,1,1\nSPCD,10,2,3,0.,1,1,0.\nSPCD,10,1,4,0.\nFORCE,20,3,,1.,1.");
  EXPECT_THAT(Subcase(1), ElementsAre("SPC1,1,1", "SPC1,4,1", "SPC1,3,2"));
  EXPECT_THAT(Subcase(2), ElementsAre("SPC1,1,1", "FORCE,3,0,1.,1.,0.,0."));
  // It holds the same freedoms as subcase 1, so it selects the same set.
  EXPECT_THAT(Subcase(3), ElementsAre("SPC1,1,1", "SPC1,4,1", "SPC1,3,2"));
  EXPECT_THAT(CaseControl(), Contains("SPC=1").Times(2));
  EXPECT_THAT(Cards("SPCD"), IsEmpty());
  EXPECT_THAT(Messages(),
              ElementsAre(HasSubstr("SPCD 10: subcase 1 selects SPC set 1, which does not hold"),
                          HasSubstr("SPCD 10: subcase 3 selects no SPC set"),
                          "warning: subcase 1, 3: its loads, LOAD 10, come to no load; it runs "
                          "without them (2 times)"));

  // The deck read again makes the sets in the order of the subcases, and so does the first write.
  Translate(101, "SUBCASE 1\nLOAD=10\nSUBCASE 2\nSPC=1\nLOAD=20",
            "SPC1,1,1,1\nSPCD,10,2,3,0.\nFORCE,20,3,,1.,1.");
  const Lines held = Cards("SPC1");
  EXPECT_THAT(held, ElementsAre("SPC1,2,3,2", "SPC1,1,1,1"));
  DeckTest::Translate(std::string(written));
  EXPECT_EQ(Cards("SPC1"), held);

  Translate(101, "SPC=5\nLOAD=5", "SPCD,5,1,1,1.E-12");
  EXPECT_THAT(Subcase(1), ElementsAre("SPC1,1,1"));
  EXPECT_THAT(Messages(), Contains(HasSubstr("counts as zero")));
}

TEST_F(Constraints, TheValueOfAnSpcIsALoadOnlyInStaticSubcases) {
  const std::string cards = "SPC,1,1,3,.5\nEIGRL,1,,,3\nTSTEP,1,10,.1\n";
  Translate(103, "SPC=1\nSUBCASE 1\nSUBCASE 2\nMETHOD=1\nSTATSUB=1", cards);
  EXPECT_THAT(Subcase(1), ElementsAre("SPC1,3,1", "SPCD,1,3,.5"));
  EXPECT_THAT(Subcase(2), ElementsAre("SPC1,3,1"));

  Translate(105, "SPC=1\nSUBCASE 1\nSUBCASE 2\nMETHOD=1", cards);
  EXPECT_THAT(Subcase(1), ElementsAre("SPC1,3,1", "SPCD,1,3,.5"));
  EXPECT_THAT(Subcase(2), ElementsAre("SPC1,3,1"));

  Translate(109, "SPC=1\nTSTEP=1\nDLOAD=2", cards + "TLOAD1,2,3,,,1.\nFORCE,3,2,,1.,1.");
  EXPECT_THAT(Subcase(1), ElementsAre("SPC1,3,1", "FORCE,2,0,1.,1.,0.,0. by TLOAD1,,LOAD,1"));
  EXPECT_THAT(Messages(), Contains(HasSubstr("its freedoms are held at zero")));
}

// A deck of modes is written with its static subcases first, and reads back so. The SPC set that
// a modal subcase shares with a later static one, whose value becomes an SPCD, keeps its id, and
// its card stands beside the SPCD at the first write as at the second.
TEST_F(Constraints, AnSpcSetThatAModalSubcaseSharesWithALaterStaticOneComesBackTheSame) {
  const std::string cards = "SPC,1,1,3,.5\nSPC1,2,3,2\nEIGRL,1,,,3\n";
  for (const std::string control :
       {"SUBCASE 1\nSPC=2\nSUBCASE 2\nSPC=1\nMETHOD=1\nSUBCASE 3\nSPC=1",
        "SUBCASE 1\nSPC=1\nMETHOD=1\nSUBCASE 2\nSPC=1"}) {
    Translate(103, control, cards);
    EXPECT_THAT(CaseControl(), Contains("SPC=1").Times(2)) << control;
    const std::string first = written;
    DeckTest::Translate(std::string(written));
    EXPECT_EQ(FirstDifference(first, written), "") << control;
  }
}

// A freedom that a modal subcase holds on its set and a static one only by its SPCD is written
// with the constraints of the set that they share, at the first write as at the second, whichever
// subcase comes first.
TEST_F(Constraints, AFreedomThatOneSubcaseHoldsAndAnotherMovesStaysWithTheConstraints) {
  for (const std::string control : {"SUBCASE 1\nMETHOD=1\nSPC=2\nSUBCASE 2\nLOAD=10",
                                    "SUBCASE 1\nLOAD=10\nSUBCASE 2\nMETHOD=1\nSPC=2"}) {
    Translate(103, control, "SPC1,2,1,1\nSPCD,10,1,1,.1\nEIGRL,1,,,3");
    EXPECT_LT(written.find("\nSPC1"), written.find("$$***     LOAD")) << control;
    const std::string first = written;
    DeckTest::Translate(std::string(written));
    EXPECT_EQ(FirstDifference(first, written), "") << control;
  }
}

// A modal subcase takes no value from its SPC set, so beside a static subcase of that set it has
// loads of its own, even where both select one temperature set.
TEST_F(Constraints, AModalSubcaseTakesNoValueOfItsSpcSetBesideAStaticOne) {
  Translate(103, "SPC=1\nTEMPERATURE(LOAD)=7\nSUBCASE 1\nSUBCASE 2\nMETHOD=1",
            "SPC,1,1,3,.5\nEIGRL,1,,,3\nTEMP,7,1,30.\nTEMPD,7,20.");
  EXPECT_THAT(Subcase(1), Contains("SPCD,1,3,.5"));
  EXPECT_THAT(Subcase(2), Contains("TEMP,1,30."));
  EXPECT_THAT(LoadsOf(Step(2).GetLoadSet(), LoadType::Displacement), IsEmpty());
  const std::string first = written;
  DeckTest::Translate(std::string(written));
  EXPECT_EQ(FirstDifference(first, written), "");
}

// Some solvers do not combine an SPCD through a LOAD card, and GRAV and ACCEL1 each need a SID of
// their own, so beside them an enforced value goes onto the SPC set of its subcase.
TEST_F(Constraints, BesideAnInertiaLoadAValueStaysOnTheSpcSet) {
  for (const std::string inertia : {"GRAV,10,,2.,0.,0.,-1.", "ACCEL1,10,,2.,0.,0.,-1.\n,5"}) {
    Translate(101, "SPC=1\nSUBCASE 1\nLOAD=10\nSUBCASE 2\nLOAD=20\nSUBCASE 3\nLOAD=30",
              "SPC1,1,3,1,2\nSPCD,10,1,3,.1\nFORCE,10,2,,1.,1.\nSPC,1,3,3,.3\n" + inertia +
                  "\nSPCD,20,1,3,.2\nFORCE,20,2,,1.,1.\nSPCD,30,1,3,.1\nFORCE,30,2,,1.,1.");
    const std::string accelerated =
        inertia.starts_with("GRAV") ? "GRAV,0,1.,0.,0.,-2." : "ACCEL1,0,1.,0.,0.,-2.,,,5";
    EXPECT_THAT(Subcase(1), UnorderedElementsAre("SPC1,3,2", "SPC,1,3,.1", "SPC,3,3,.3",
                                                 "FORCE,2,0,1.,1.,0.,0.", accelerated));
    for (const auto& [subcase, value] : {std::pair(2, "SPCD,1,3,.2"), {3, "SPCD,1,3,.1"}}) {
      EXPECT_THAT(Subcase(subcase),
                  UnorderedElementsAre("SPC1,3,2", "SPC1,3,1", "SPC1,3,3", "FORCE,2,0,1.,1.,0.,0.",
                                       value, "SPCD,3,3,.3"));
    }
    // The SPCD of the other subcases are selected directly: only the first has a LOAD card.
    EXPECT_THAT(Cards("LOAD"), ElementsAre(testing::StartsWith("LOAD,")));
  }
}

// The model keeps no LOAD card, and some solvers do not combine an SPCD through one, so the written
// deck gives the value otherwise; a DLOAD of the TLOAD1 that excites it comes back as it was.
TEST_F(Constraints, AValueReachedOnlyThroughALoadCardIsSelectedOtherwise) {
  const std::string held = "SPC1,1,3,1\nSPCD,10,1,3,.1\n";
  const std::string pulse = "TSTEP,3,10,.1\nTABLED1,8\n,0.,0.,1.,1.,ENDT\n";
  const struct {
    int sol;
    std::string control, cards, value, outcome;
  } cases[] = {
      {101, "LOAD=11", held + "LOAD,11,1.,2.,10,1.,12\nFORCE,12,2,,1.,1.", "SPCD,1,3,.2",
       "selects it directly by LOAD"},
      {101, "LOAD=11", held + "LOAD,11,1.,2.,10,1.,12\nGRAV,12,,2.,0.,0.,-1.", "SPC,1,3,.2",
       "keeps its value on the SPC set, as SPC"},
      {109, "DLOAD=21\nTSTEP=3", held + pulse + "TLOAD1,21,11,,DISP,8\nLOAD,11,1.,2.,10",
       "SPCD,1,3,.2 by TLOAD1,,DISP,8", "excites it directly by a TLOAD1"},
      {153, "LOAD=11\nNLPARM=3",
       "SPC1,1,1,1\nSPCD,10,1,1,50.\nLOAD,11,1.,2.,10,1.,12\nSLOAD,12,2,5.\nNLPARM,3",
       "SPC,1,1,100.", "keeps its value on the SPC set, as SPC"},
      {109, "DLOAD=20\nTSTEP=3", held + pulse + "DLOAD,20,1.,2.,21\nTLOAD1,21,10,,DISP,8",
       "SPCD,1,3,.2 by TLOAD1,,DISP,8", ""},
  };
  const auto warned = Contains(HasSubstr("only through"));
  for (const auto& [sol, control, cards, value, outcome] : cases) {
    SCOPED_TRACE(cards);
    Translate(sol, "SPC=1\n" + control, cards);
    EXPECT_THAT(Subcase(1), Contains(value));
    if (outcome.empty()) {
      EXPECT_THAT(Messages(), Not(warned));
    } else {
      EXPECT_THAT(Messages(),
                  Contains("warning: SPCD 10: subcase 1 reaches it only through LOAD 11, "
                           "which some solvers do not combine; the written deck " +
                           outcome));
    }
    // What was written selects the value in the way that every solver reads.
    DeckTest::Translate(std::string(written));
    EXPECT_THAT(Messages(), Not(warned));
    EXPECT_THAT(Subcase(1), Contains(value));
  }
}

// A subcase that selects the SPCD's own set is not one that reaches it through LOAD.
TEST_F(Constraints, TheSubcasesThatReachAnSpcdOnlyThroughLoadAreNamed) {
  Translate(101, "SPC=1\nSUBCASE 1\nLOAD=10\nSUBCASE 2\nLOAD=11\nSUBCASE 3\nLOAD=11",
            "SPC1,1,3,3\nLOAD,11,1.,2.,10\nSPCD,10,3,3,.01");
  EXPECT_THAT(Messages(),
              ElementsAre("warning: SPCD 10: subcases 2 and 3 reach it only through LOAD "
                          "11, which some solvers do not combine; the written deck "
                          "selects it directly by LOAD"));
  EXPECT_THAT(Subcase(1), ElementsAre("SPC1,3,3", "SPCD,3,3,.01"));
  EXPECT_THAT(Subcase(3), ElementsAre("SPC1,3,3", "SPCD,3,3,.02"));
}

TEST_F(Constraints, ThoseOnRegionsAreWrittenNodeByNode) {
  ASSERT_TRUE(Read(Deck(101, "", "")));
  // A set that a deck could not select without cards of it.
  Add<QxVmkDataConstrainSet>("default", 1)
      .GetConstrainGroup()
      .PushBack(QxVmkDataSinglePointConstrain::New("ST single point constrain"));
  Step(1).SetSpcSet(1);
  Step(1).SetMpcSet(1);
  messages.clear();
  Add<QxVmkDataRegion>("default", 70).SetIdGroup({5, 6});
  Add<QxVmkDataRegion>("default", 71).SetIdGroup({7});
  Add<QxVmkDataRegion>("default", 72).SetRegionType(RegionType::Elements);
  HeldIn(1).SetApplyType(ApplyType::Regions);
  HeldIn(1).SetIdGroup({72, 70});
  HeldIn(1).SetValueInt32Group({1, 1, 1, 1, 1, 1, 1, 0, 1, 0, 0, 0});
  for (const int second : {70, 99}) {
    auto* mpc = QxVmkDataMultiPointConstrain::New("ST multiple point constrain");
    Get<QxVmkDataConstrainSet>(1).GetConstrainGroup().PushBack(mpc);
    mpc->SetFemDynamic(QxVmkDataFemDynamic::New("default"));
    mpc->GetFemDynamic()->SetFem(QxVmkDataFem::New("default"));
    mpc->SetDegreeOfFreedomGroup({2, 4});
    mpc->GetFemDynamic()->GetFem()->SetApplyType(ApplyType::Regions);
    mpc->GetFemDynamic()->GetFem()->SetIdGroup({71, second});
    mpc->GetFemDynamic()->GetFem()->SetValueDoubleGroup({1, -.5});
  }
  ASSERT_TRUE(Write());
  EXPECT_THAT(Subcase(1), ElementsAre("SPC1,13,5", "SPC1,13,6", "MPC,7,2,1.,5,4,-.5,,,6,4,-.5"));
  EXPECT_THAT(Messages(), ElementsAre(HasSubstr("set 1: equations that are incomplete"),
                                      HasSubstr("set 1: constraints that are incomplete")));
}

}  // namespace
}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
