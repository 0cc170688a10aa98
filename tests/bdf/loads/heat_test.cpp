/*
 * Sends heat transfer decks through the translator, steady under SOL 153 and transient under SOL
 * 159, and checks held temperatures, heat inputs, convection, radiation and initial temperatures.
 * Steady adds a shared set of materials and surface elements to a test's cards. Subcase then gives
 * the held temperatures and loads of one subcase, and Exchanges its convection and radiation with
 * coefficients and ambient temperature filled in. Several tests translate the written deck again
 * and expect the same cards, and a few add loads to the model by hand and call Write. The last
 * tests cover the temperatures of structural decks under SOL 101.
 */
#include "src/bdf/share/steps/steps.h"
#include "tests/bdf/loads/load_test.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

class Heat : public LoadTest {
 protected:
  // The expected exchanges follow from these cards. A CONV on 101 with PCONV 5 leads to MAT4 2 and
  // reads "CONV on 1/2 with 12.5", that is element 1, face 2. A RADBC on 103 leads to RADM 6 and
  // reads "RADBC on 1/6 with .7 .8". Point 91 has no temperature until a test gives it one.
  static constexpr const char* kCards = R"(
      MAT4,1,200.
      MAT4,2,,,,12.5
      CHBDYE,101,1,2
      CHBDYE,103,1,6,,,6
      PCONV,5,2
      RADM,6,.7,.8
      SPOINT,91
      )";

  // NLPARM goes before the test's case control, so it stands above any SUBCASE and holds for all
  // of them.
  void Steady(const std::string& caseControl, const std::string& cards) {
    Translate(153, "NLPARM=3\n" + caseControl, kCards + cards + "\nNLPARM,3");
  }
};

// Linear statics asked for heat transfer is steady heat transfer, whichever way the deck asks.
TEST_F(Heat, StaticsAskedForHeatTransferHoldsTemperaturesAndHeatsTheModel) {
  const std::string cards = kCards + std::string(R"(
      SPC,1,1,1,100.,4,1,0.
      SPC,1,91,1,25.
      CONV,101,5,,,91
      QVOL,2,1000.,,1)");
  for (const std::string executive :
       {"SOL 101\nCEND\nANALYSIS = HEAT", "SOL SESTATIC\nCEND\nSUBCASE 1\nANALYSIS = HEAT",
        "SOL 1\nAPP HEAT\nCEND"}) {
    SCOPED_TRACE(executive);
    std::string deck = Deck(101, "SPC=1\nLOAD=2", cards);
    // Replaces everything up to and including the four letters of CEND, and leaves the case
    // control and the cards behind it as Deck made them.
    deck.replace(0, deck.find("CEND") + 4, executive);
    DeckTest::Translate(deck);
    const Lines control = CaseControl();
    // Stops the test before the iterator arithmetic below could run past the end.
    ASSERT_GE(control.size(), 6);
    EXPECT_THAT(Lines(control.begin(), control.begin() + 6),
                ElementsAre("SOL153", "CEND", "SUBCASE1", "ANALYSIS=HEAT", "SPC=1", "LOAD=2"));
    // The ambient point does not keep its id: 91 is read for its 25., and a new point 21 holds
    // that value in the written deck.
    EXPECT_THAT(Subcase(1),
                ElementsAre("SPC,21,1,25.", "SPC,4,1,0.", "SPC,1,1,100.", "QVOL,1000.,0,1"));
    EXPECT_THAT(Exchanges(1), ElementsAre("CONV on 1/2 with 12.5 to 25."));
    EXPECT_THAT(Cards("SPCD"), IsEmpty());
    EXPECT_THAT(Cards("MAT4"), ElementsAre("MAT4,1,200.", "MAT4,2,,,,12.5"));
    EXPECT_THAT(Messages(), Contains(HasSubstr("SOL 101: its subcases come back under SOL 153")));
    EXPECT_THAT(Messages(), Not(Contains(HasSubstr("structural"))));
  }
}

// The ranges run to 200 but reach just what exists. QVOL from 2 to 200 heats elements 2 and 3 and
// passes over the surface elements 101 and 103, which lie in the range too. QBDY1 finds those two,
// and they come back renumbered as 4 and 5.
TEST_F(Heat, InputsComeBackOnTheirGridsElementsAndFaces) {
  Steady("LOAD=2", "SLOAD,2,1,5.,2,6.\nQVOL,2,7.,,2,THRU,200\nQBDY1,2,8.,1,THRU,200");
  EXPECT_THAT(Subcase(1), ElementsAre("SLOAD,1,5.", "SLOAD,2,6.", "QBDY1,8.,4", "QBDY1,8.,5",
                                      "QVOL,7.,0,2", "QVOL,7.,0,3"));
  EXPECT_THAT(Cards("CHBDYE"), ElementsAre("CHBDYE,4,1,2", "CHBDYE,5,1,6"));
}

// Subcase 2 selects SPCD 2, which replaces the 100. of grid 1 by 0. and the 0. of grid 2 by 30.; a
// zero there is a value like any other. Grids 3 and 8 keep what SPC set 1 gives them, and subcase
// 1 sees none of the change. Of the range 8 to 19, grid 8 alone comes back.
TEST_F(Heat, SubcasesThatShareAnSpcSetKeepTheirOwnHeldTemperatures) {
  Steady("SPC=1\nSUBCASE 1\nSUBCASE 2\nLOAD=2", R"(
      SPC,1,1,1,100.
      SPC1,1,,1,2,3
      TEMPBC,1,STAT,50.,8,THRU,19
      SPCD,2,1,1,0.,2,,30.)");
  EXPECT_THAT(Subcase(1),
              UnorderedElementsAre("SPC,1,1,100.", "SPC,2,1,0.", "SPC,3,1,0.", "SPC,8,1,50."));
  EXPECT_THAT(Subcase(2),
              UnorderedElementsAre("SPC,1,1,0.", "SPC,2,1,30.", "SPC,3,1,0.", "SPC,8,1,50."));
}

// Sets 1, 2 and 3 differ in which ambient points they hold. Set 10 is set 1 through the SPCADD and
// holds both 91 and 8; set 2 holds 91 alone, so the radiation to grid 8 is absent from subcase 3;
// set 3 holds neither, so subcase 4 has no exchange.
TEST_F(Heat, OneCardServesTheSubcasesWhoseSpcSetsHoldItsAmbientPoint) {
  Steady("SUBCASE 1\nSPC=10\nLOAD=4\nSUBCASE 2\nSPC=10\nSUBCASE 3\nSPC=2\nSUBCASE 4\nSPC=3", R"(
      SPCADD,10,1
      SPC,1,91,1,25.,8,1,300.
      SPC,2,91,1,0.
      SPC,3,1,1,5.
      SLOAD,4,1,1.
      CONV,101,5,,,91
      RADBC,8,.5,,103)");
  const Lines both = {"CONV on 1/2 with 12.5 to 25.", "RADBC on 1/6 with .7 .8 .5 to 300."};
  EXPECT_THAT(Exchanges(1), testing::UnorderedElementsAreArray(both));
  EXPECT_THAT(Exchanges(2), testing::UnorderedElementsAreArray(both));
  EXPECT_THAT(Exchanges(3), ElementsAre("CONV on 1/2 with 12.5 to 0."));
  EXPECT_THAT(Exchanges(4), IsEmpty());
  EXPECT_EQ(Cards("CONV").size(), 1);
  EXPECT_EQ(Cards("RADBC").size(), 1);
  // A function id of 0 means that no table scales the exchange, where a dynamic load would have an
  // id such as 41.
  for (const LoadType type : {LoadType::FaceConvection, LoadType::FaceRadiation}) {
    EXPECT_THAT(ToVector(LoadsOf(4, type).at(0)->GetFemDynamic()->GetMagnitudeFunctionGroup()),
                ElementsAre(0));
  }
  // Point 91 is used up as an ambient, so its loss as a point needs no message, unlike that of a
  // point which no exchange names.
  EXPECT_THAT(Messages(), Not(Contains(HasSubstr("SPOINT"))));
}

// A blank corner has TA1's point, and a triangle's fourth point is not read: 10, 30, 10 and 10 on
// the hexahedron's face, 10 three times on the tetrahedron's.
TEST_F(Heat, TheAmbientTemperatureIsTheMeanOfTheFacesCorners) {
  Steady("SPC=1", R"(
      SPOINT,92,93
      SPC,1,91,1,10.,92,1,30.
      GRID,9,,0.,0.,2.
      CTETRA,4,1,5,6,8,9
      CHBDYE,104,4,1
      CONV,101,5,,,91,92
      CONV,103,5,,,91
      CONV,104,5,,,91,91,91,92)");
  // CONV 101 has (10 + 30 + 10 + 10) / 4 = 15. CONV 104 would also come to 15 if its fourth point,
  // at 30, were counted on the three-cornered face.
  EXPECT_THAT(Exchanges(1),
              UnorderedElementsAre("CONV on 1/2 with 12.5 to 15.", "CONV on 1/6 with 12.5 to 10.",
                                   "CONV on 4/1 with 12.5 to 10."));
  EXPECT_THAT(Messages(), Contains(HasSubstr("SPOINT 93: a scalar point is not kept")));
  EXPECT_THAT(Messages(), Contains(HasSubstr("CONV 101: the ambient temperatures of its corners "
                                             "differ and are replaced by their mean")));
  EXPECT_THAT(Messages(), Not(Contains(HasSubstr("CONV 104"))));
}

// Three corners at one temperature have that temperature, not their sum divided by three, which
// misses it by a digit and takes a point of its own.
TEST_F(Heat, CornersAtOneTemperatureShareTheirAmbientPoint) {
  Steady("SPC=1", R"(
      SPOINT,92
      SPC,1,91,1,10.,92,1,.0008786699
      GRID,9,,0.,0.,2.
      CTETRA,4,1,5,6,8,9
      CHBDYE,104,4,1
      CONV,103,5,,,92
      CONV,104,5,,,92,92,92)");
  EXPECT_THAT(Cards("SPOINT"), testing::SizeIs(1));
  EXPECT_THAT(Messages(), Not(Contains(HasSubstr("CONV 104"))));
}

// A solver refuses a TYPE of neither STAT nor TRAN; it is read as TRAN, as it always was.
TEST_F(Heat, ABoundaryTemperatureOfAnotherTypeIsNamed) {
  Steady("SPC=1", "SPC,1,91,1,20.\nTEMPBC,1,STATIC,70.,4");
  EXPECT_THAT(Messages(), Contains("warning: TEMPBC 1: its TYPE \"STATIC\" is none of STAT and "
                                   "TRAN; it is read as TRAN"));
}

// The step takes the ambient that most of its convection has, so the point that carries it is one
// that a convection uses; and the start that the deck did not give keeps the id that it was written
// with.
TEST_F(Heat, ConvectionComesBackAsTheSameCards) {
  // The corners 20, 40, 40, 40 have the mean 140 / 4 = 35, a temperature that none of the deck's
  // points has.
  const struct {
    std::string cards;
    Lines exchanges;
  } cases[] = {
      {"CONV,101,5,,,91,92,92,92", {"CONV on 1/2 with 12.5 to 35."}},
      {"CONV,101,5,,,91,92,92,92\nCONV,103,5,,,92",
       {"CONV on 1/2 with 12.5 to 35.", "CONV on 1/6 with 12.5 to 40."}},
  };
  for (const auto& [cards, exchanges] : cases) {
    SCOPED_TRACE(cards);
    Reset();
    Steady("SPC=1", "SPOINT,92\nSPC,1,91,1,20.,92,1,40.\n" + cards);
    EXPECT_THAT(Exchanges(1), testing::UnorderedElementsAreArray(exchanges));
    const Lines once = Cards();
    // The ambients within a case differ, 35 and 40 in the second, so there is one point for each
    // exchange.
    EXPECT_THAT(Cards("SPOINT"), testing::SizeIs(exchanges.size()));
    // The deck gives no initial temperature, so the written one is 0., and it must not change its
    // id in the second pass.
    EXPECT_THAT(Cards("TEMPD"), ElementsAre(HasSubstr(",0.")));
    DeckTest::Translate(std::string(written));
    EXPECT_EQ(Cards(), once);
  }

  // The cards come back in another order when subcases share some of them.
  Reset();
  // In subcase 2 the three faces have the means (25 + 45 + 45 + 25) / 4 = 35, (45 + 20 + 25 + 20)
  // / 4 = 27.5 and 25, so they need separate points there, whatever they share in subcase 1.
  Steady("SUBCASE 1\nSPC=1\nSUBCASE 2\nSPC=2", R"(
      SPOINT,92,93
      SPC,1,92,1,40.,93,1,40.
      SPC,2,93,1,45.,92,1,20.
      SPC,2,91,1,25.
      CHBDYE,102,1,3
      CONV,101,5,,,91,93,93,91
      CONV,102,5,,,93,92,91,92
      CONV,103,5,,,91)");
  const Lines once = Cards();
  DeckTest::Translate(std::string(written));
  EXPECT_EQ(Cards(), once);
}

// Subcase 1 scales the SPCD by LOAD 2, and 2 * 12.5 gives 25; subcase 2 selects no load and falls
// back on the 0 of the SPC1. The TEMPBC belongs to the SPC set, so its 40. holds in both. A grid
// and an element already have the id 99999999, the largest that eight digits can write, so new ids
// cannot go above it.
TEST_F(Heat, AnAmbientPointMayGetItsTemperatureFromSpcdOrTempbc) {
  Steady("SPC=1\nSUBCASE 1\nLOAD=2\nSUBCASE 2", R"(
      GRID,99999999
      CONM2,99999999,1,,1.
      SPC1,1,,91
      LOAD,2,2.,1.,7
      SPCD,7,91,,12.5
      TEMPBC,1,STAT,40.,99999999
      CONV,101,5,,,91
      RADBC,99999999,.5,,103)");
  const std::string radiation = "RADBC on 1/6 with .7 .8 .5 to 40.";
  EXPECT_THAT(Exchanges(1), UnorderedElementsAre("CONV on 1/2 with 12.5 to 25.", radiation));
  EXPECT_THAT(Exchanges(2), UnorderedElementsAre("CONV on 1/2 with 12.5 to 0.", radiation));
  // New ids are therefore taken downwards. Two points carry three temperatures, as the
  // convection's point is at 25 in one subcase and at 0 in the other.
  EXPECT_THAT(Cards("SPOINT"), ElementsAre("SPOINT,99999998", "SPOINT,99999997"));
  EXPECT_THAT(Cards("CHBDYE"), ElementsAre("CHBDYE,99999998,1,2", "CHBDYE,99999997,1,6,,,1"));
  EXPECT_THAT(Messages(), Not(Contains(HasSubstr("scalar point"))));
}

TEST_F(Heat, TheModelHoldsAbsoluteZeroAndTheDeckTheOffsetToIt) {
  const struct {
    std::string params;
    double absoluteZero;
    std::string line;
  } cases[] = {
      {"PARAM,TABS,273.15\nPARAM,SIGMA,5.67-8", -273.15, "PARAM,TABS,273.15"},
      {"PARAM,TABS,459.67\nPARAM,SIGMA,1.7-9", -459.67, "PARAM,TABS,459.67"},
      {"", 0, "PARAM,TABS,0."},
  };
  // The model stores the temperature of absolute zero and the card the amount to add, so the sign
  // turns over: TABS 273.15 is read as -273.15 and written as 273.15 again.
  for (const auto& [params, absoluteZero, line] : cases) {
    Steady("SPC=1", "SPC,1,91,1,25.\nRADBC,91,1.,,103\n" + params);
    EXPECT_EQ(All<QxVmkDataModelAttribute>().at(0)->GetAbsZeroTemp(), absoluteZero);
    EXPECT_THAT(Cards("PARAM"), Contains(line));
    // Times takes the bool as a count: one message where the case gives no parameters, none
    // otherwise.
    EXPECT_THAT(Messages(), Contains(HasSubstr("PARAM SIGMA: the deck has radiation without it"))
                                .Times(params.empty()));
  }
  // Without TABS the value depends on radiation: the case above, which has a RADBC, reads as 0,
  // while this deck, which has none, gets -273.15.
  Steady("", "");
  EXPECT_EQ(All<QxVmkDataModelAttribute>().at(0)->GetAbsZeroTemp(), -273.15);
}

// The written PCONV names a MAT4 found by its coefficient, so materials alike in that must be told
// apart. 1.-8 and 2.-8 are different. Of two with 5., the one without a table is taken. If the
// sole match has a table, it is taken without a message. With 12.5 the shared MAT4 2 matches as
// well and has no table, so it wins over MAT4 4, whose table is reported as lost.
TEST_F(Heat, ConvectionFindsItsMaterialAgain) {
  const std::string convection = "SPC,1,91,1,25.\nCONV,101,7,,,91\nPCONV,7,4\n";
  const std::string table = "\nTABLEM1,8\n,0.,1.,1.,2.,ENDT";
  const struct {
    std::string materials;
    std::string property;
    bool tableIsLost;
  } cases[] = {
      {"MAT4,3,,,,1.-8\nMAT4,4,,,,2.-8", "PCONV,1,4", false},
      {"MAT4,3,,,,5.\nMATT4,3,,,,8\nMAT4,4,,,,5." + table, "PCONV,1,4", false},
      {"MAT4,4,,,,5.\nMATT4,4,,,,8" + table, "PCONV,1,4", false},
      {"MAT4,4,,,,12.5\nMATT4,4,,,,8" + table, "PCONV,1,2", true},
  };
  for (const auto& [materials, property, tableIsLost] : cases) {
    Steady("SPC=1", convection + materials);
    EXPECT_THAT(Cards("PCONV"), ElementsAre(property)) << materials;
    EXPECT_EQ(Exchanges(1).size(), 1) << materials;
    EXPECT_THAT(Messages(), Contains(HasSubstr("table of this one is lost")).Times(tableIsLost));
  }
}

// The first list holds pairs of element and face, the second pairs of coefficient and ambient
// temperature. One load thus gives two exchanges on face 6 of element 1, both with 7, to 20 and to
// 30.
TEST_F(Heat, ACoefficientThatNoMaterialHasGetsOneAndAnAmbientPointAnSpcSet) {
  Steady("", "");
  GiveSets(1, 2, 1);
  AddLoad(2, LoadType::FaceConvection, QxVmkDataFaceConvectionLoad::New("TH face convection"),
          {1, 6, 1, 6}, {7, 20, 7, 30});
  ASSERT_TRUE(Write());
  EXPECT_THAT(Exchanges(1),
              ElementsAre("CONV on 1/6 with 7. to 20.", "CONV on 1/6 with 7. to 30."));

  // The points hold the ambient temperatures only in an SPC set.
  Step(1).SetSpcSet(0);
  ASSERT_TRUE(Write());
  // With the step's own set taken away, the writer has to choose one and select it in the case
  // control, or the ambient points would have no temperature.
  EXPECT_THAT(CaseControl(), Contains("SPC=2"));
  EXPECT_THAT(Exchanges(1),
              ElementsAre("CONV on 1/6 with 7. to 20.", "CONV on 1/6 with 7. to 30."));
}

// The deck read again has the MAT4 of the coefficient among the materials, and the step the
// ambient temperature that the convection gives it.
TEST_F(Heat, ConvectionBuiltInTheHostComesBackAsTheSameCards) {
  Steady("", "");
  GiveSets(1, 2, 1);
  AddLoad(2, LoadType::FaceConvection, QxVmkDataFaceConvectionLoad::New("TH face convection"),
          {1, 6, 1, 6}, {7, 20, 7, 30});
  ASSERT_TRUE(Write());
  EXPECT_THAT(Cards("MAT4"),
              ElementsAre(HasSubstr("MAT4,1,"), HasSubstr("MAT4,2,"), "MAT4,3,,,,7."));
  // Cards does not show where a card stands, so the raw text is searched. The added MAT4 must come
  // before the nodes, where the second pass, which knows it as a material of the model, writes it
  // too.
  EXPECT_LT(written.find("MAT4           3"), written.find("$$***     NODE"));
  const Lines once = Cards();
  DeckTest::Translate(std::string(written));
  EXPECT_EQ(Cards(), once);
}

// An SPCD or TEMPBC gives an ambient point its temperature in a subcase whose SPC set does not
// hold it, also where another subcase's set does.
TEST_F(Heat, AnAmbientThatOnlyOneSubcaseHoldsTakesWhatMovesItInTheOther) {
  // SPC set 4 holds grid 1 alone, so in subcase 2 point 91 has just the 60. of SPCD 7. Subcase 1
  // does not select that load and stays at 25.
  Steady("SUBCASE 1\nSPC=1\nLOAD=2\nSUBCASE 2\nSPC=4\nLOAD=7",
         "SPC,1,91,1,25.\nSPC,4,1,1,100.\nCONV,101,5,,,91\nSPCD,7,91,1,60.\nSLOAD,2,1,5.\n"
         "SLOAD,7,1,5.");
  EXPECT_THAT(Exchanges(1), ElementsAre("CONV on 1/2 with 12.5 to 25."));
  EXPECT_THAT(Exchanges(2), ElementsAre("CONV on 1/2 with 12.5 to 60."));
}

// The last two fields of the CHBDYE name RADM 8 for the front and 7 for the back. The front's
// values .5 and .6 must come out in both orders of the RADM cards, so neither the first nor the
// last one read may simply win.
TEST_F(Heat, ASurfaceWithTwoRadiationMaterialsKeepsItsFrontsWhicheverIsReadFirst) {
  for (const std::string materials : {"RADM,7,.3,.4\nRADM,8,.5,.6", "RADM,8,.5,.6\nRADM,7,.3,.4"}) {
    Steady("SPC=1", "SPC,1,91,1,25.\nCHBDYE,104,1,5,,,8,7\nRADBC,91,.9,,104\n" + materials);
    EXPECT_THAT(Exchanges(1), ElementsAre("RADBC on 1/5 with .5 .6 .9 to 25.")) << materials;
    EXPECT_THAT(Messages(),
                Contains("warning: surface element 104: its two sides have different "
                         "radiation materials; the front's RADM 8, of emissivity .6, "
                         "is kept and the back's RADM 7, of emissivity .4, is left out"))
        << materials;
  }
}

TEST_F(Heat, AnExchangeThatCannotBeKeptIsReported) {
  // What PCONV 5 and RADM 6 are told: whether a CONV or RADBC named them.
  const std::string unused = "PCONV 5: no convection in the model uses it";
  const std::string refused = "PCONV 5: the convection that uses it is left out";
  const std::string unusedRadm = "RADM 6: no radiation in the model uses it";
  const std::string refusedRadm = "RADM 6: the radiation that uses it is left out";
  const struct {
    std::string cards, message, property, radm;
  } cases[] = {
      {"SPOINT,92\nCONV,101,5,,,92", "error 95", refused, unusedRadm},
      {"CONV,101,5,,,91,2", "error 96", refused, unusedRadm},
      {"CONV,101,9,,,91", "CONV 101: PCONID \"9\" names nothing", unused, unusedRadm},
      {"CONV,102,5,,,91", "CONV 102: EID \"102\" names nothing", unused, unusedRadm},
      {"RADBC,91,1.,,101,103", "warning 86", unused, refusedRadm},
      {"SPOINT,92\nRADBC,92,1.,,103", "error 95", unused, refusedRadm},
  };
  for (const auto& [cards, message, property, radm] : cases) {
    Steady("SPC=1", "SPC,1,91,1,25.\n" + cards);
    EXPECT_THAT(Exchanges(1), IsEmpty()) << cards;
    EXPECT_THAT(Messages(), Contains(HasSubstr(message))) << cards;
    for (const std::string& text : {unused, refused, unusedRadm, refusedRadm}) {
      // Each case expects one text about PCONV 5 and one about RADM 6. The other two must be
      // absent, so that a property whose exchange was refused is not called unused as well.
      const int times = text == property || text == radm ? 1 : 0;
      EXPECT_THAT(Messages(), Contains(HasSubstr(text)).Times(times)) << cards;
    }
  }
}

TEST_F(Heat, ATransientStepTellsHeldTemperaturesFromThoseThatVary) {
  const std::string cards = kCards + std::string(R"(
      TSTEPNL,3,50,.2
      SPC,1,1,1,40.
      CONV,101,5,,,91
      TLOAD1,2,7,,,8
      TABLED1,8
      ,0.,0.,1.,1.,ENDT
      )");
  // Grids 2 and 3 vary with table 8 and come back as TEMPBC under a TLOAD1, the 0. of grid 3
  // included. Grid 1 and the ambient are constant and stay SPC cards.
  Translate(159, "SPC=1\nDLOAD=2\nTSTEPNL=3", cards + "SPC,1,91,1,25.\nTEMPBC,7,TRAN,60.,2,0.,3");
  EXPECT_THAT(Subcase(1),
              ElementsAre("SPC,21,1,25.", "SPC,1,1,40.", "TEMPBC,TRAN,0.,3 by TLOAD1,,LOAD,8",
                          "TEMPBC,TRAN,60.,2 by TLOAD1,,LOAD,8"));
  EXPECT_THAT(Exchanges(1), ElementsAre("CONV on 1/2 with 12.5 to 25."));

  // An ambient keeps the amplitude of what moves it, whether its SPC gives a value, gives none or
  // is not there. The heat that the same TLOAD1 moves keeps its change in time.
  for (const std::string ambient : {"SPC,1,91,1,25.\nTEMPBC,7,TRAN,60.,91",
                                    "SPC1,1,1,91\nSPCD,7,91,1,60.", "TEMPBC,7,TRAN,60.,91"}) {
    // The SLOAD in set 7 also leaves the step a dynamic load once the ambient's change in time is
    // gone; without one the deck would not be written.
    Translate(159, "SPC=1\nDLOAD=2\nTSTEPNL=3", cards + ambient + "\nSLOAD,7,1,5.");
    EXPECT_THAT(Messages(),
                Contains(HasSubstr("ambient point 91: its change in time is left out")));
    EXPECT_THAT(Subcase(1),
                ElementsAre("SPC,21,1,60.", "SPC,1,1,40.", "SLOAD,1,5. by TLOAD1,,LOAD,8"));
    EXPECT_THAT(Exchanges(1), ElementsAre("CONV on 1/2 with 12.5 to 60."));
    // The SLOAD's TLOAD1 is the one card left; the ambient must not leave a second behind.
    EXPECT_EQ(Cards("TLOAD1").size(), 1);
  }
}

// Its exchanges keep only the amplitude of their ambient, so the transient deck has no dynamic load
// left, and SOL 159 reads no subcase so.
TEST_F(Heat, ATransientStepThatLosesItsOnlyLoadsIsNotWritten) {
  ASSERT_TRUE(Read(Deck(159, "SPC=1\nDLOAD=2\nTSTEPNL=3", kCards + std::string(R"(
      TSTEPNL,3,50,.2
      SPC,1,1,1,40.
      CONV,101,5,,,91
      RADBC,91,.5,,103
      TLOAD1,2,7,,,8
      TABLED1,8
      ,0.,0.,1.,1.,ENDT
      TEMPBC,7,TRAN,60.,91)"))));
  EXPECT_THAT(Messages(), Contains(HasSubstr("ambient point 91: its change in time is left out")));
  // The read succeeds with a message of its own. It is cleared so that the check after
  // WriteAndFail sees what the write reports and nothing else.
  messages.clear();
  WriteAndFail();
  ExpectOnlyMessage(
      "error: subcase 1: its step has no dynamic load, and SOL 159 reads no subcase "
      "without DLOAD; the deck is not written");
  EXPECT_THAT(CaseControl(), IsEmpty());
}

// SLOAD and the initial temperatures both have set 4 in the deck. The initial set's id is
// therefore read from the model and not assumed to be 4. Both subcases select it, yet its TEMP
// cards are written once and do not show up among the loads of subcase 2.
TEST_F(Heat, InitialTemperaturesAreWrittenOnceAndApartFromALoadWithTheirId) {
  Steady("LOAD=4\nTEMPERATURE(INITIAL)=4\nSUBCASE 1\nSUBCASE 2",
         "SLOAD,4,1,1.\nTEMPD,4,20.\nTEMP,4,1,100.,2,0.");
  const std::string id = std::to_string(InitialConditionOf(Step(1))->GetInitLoadSetId());
  EXPECT_THAT(CaseControl(), Contains("TEMPERATURE(INITIAL)=" + id).Times(2));
  EXPECT_THAT(Cards("TEMP"), ElementsAre("TEMP," + id + ",2,0.", "TEMP," + id + ",1,100."));
  EXPECT_EQ(InitialConditionOf(Step(2))->GetTemperature(), 20);
  EXPECT_THAT(Subcase(2), ElementsAre("SLOAD,1,1."));
}

// Set 4 is a load: its TEMPD of 20. is spelled out as a TEMP for the grids that have none, and
// grids 1 and 3 keep their 30. Set 6 is the initial state, so it stays a TEMPD of 50. with one
// TEMP for grid 2. Subcase 2 selects no temperature load and has none.
TEST_F(Heat, AUniformTemperatureLoadReachesEveryGridThatNoTempNames) {
  Translate(101, "TEMPERATURE(INITIAL)=6\nSUBCASE 1\nTEMPERATURE(LOAD)=4\nSUBCASE 2",
            "TEMPD,6,50.,4,20.\nTEMP,4,1,30.,3,30.\nTEMP,6,2,60.");
  EXPECT_THAT(Subcase(1),
              ElementsAre("TEMP,2,20.", "TEMP,4,20.", "TEMP,5,20.", "TEMP,6,20.", "TEMP,7,20.",
                          "TEMP,8,20.", "TEMP,20,20.", "TEMP,1,30.", "TEMP,3,30."));
  EXPECT_THAT(Subcase(2), IsEmpty());
  EXPECT_EQ(InitialConditionOf(Step(1))->GetTemperature(), 50);
  EXPECT_THAT(Cards("TEMPD"), ElementsAre("TEMPD,6,50."));
  EXPECT_THAT(Cards("TEMP"), Contains("TEMP,6,2,60.").Times(1));
  ExpectOnlyMessage("");

  // The model has one load for each temperature.
  const std::vector<StandInLoad*> loads = LoadsOf(Step(1).GetLoadSet(), LoadType::Temperature);
  // The check on the size guards the index below. The second load is the one at 30., on grids 1
  // and 3.
  ASSERT_EQ(loads.size(), 2);
  EXPECT_THAT(ToVector(loads[1]->GetFemDynamic()->GetFem()->GetIdGroup()), ElementsAre(1, 3));
}

// One initial temperature has to serve the whole structural deck. Where the subcases differ, the
// first one that selects a set decides: set 7 in the second case, with subcase 2 reported, and set
// 7 again in the third, where subcase 1 selects none and is the one reported. A temperature of 0.
// is still written.
TEST_F(Heat, AStructuresInitialTemperatureIsSelectedOnceAboveTheSubcases) {
  const struct {
    std::string control, card, warning;
  } cases[] = {
      {"TEMP(INIT)=6\nSUBCASE 1\nSUBCASE 2", "TEMPD,6,0."},
      {"SUBCASE 1\nTEMP(INIT)=7\nSUBCASE 2\nTEMP(INIT)=6", "TEMPD,7,50.", "subcase 2"},
      {"SUBCASE 1\nSUBCASE 2\nTEMP(INIT)=7", "TEMPD,7,50.", "subcase 1"},
  };
  for (const auto& [control, card, warning] : cases) {
    SCOPED_TRACE(control);
    Translate(101, control, "TEMPD,6,0.,7,50.");
    EXPECT_THAT(Cards("TEMPD"), ElementsAre(card));
    // The set id is the character after "TEMPD,", which works for ids of one digit.
    EXPECT_THAT(CaseControl(),
                ElementsAre("SOL101", "CEND", "TEMPERATURE(INITIAL)=" + card.substr(6, 1),
                            "SUBCASE1", "SUBCASE2"));
    // Where no warning is expected, the text searched for is ": the steps differ" alone, so the
    // message must be absent for any subcase.
    EXPECT_THAT(Messages(),
                Contains(HasSubstr(warning + ": the steps differ")).Times(warning.empty() ? 0 : 1));
  }
}

}  // namespace
}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
