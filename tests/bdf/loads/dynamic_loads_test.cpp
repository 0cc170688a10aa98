/*
 * Sends small decks with dynamic loads through the translator under SOL 109 and SOL 111 and checks
 * the cards and messages that come back. Transient and Harmonic put a test's cards after a shared
 * set of tables and select dynamic load 20; the result is then read with Subcase, Cards and
 * Messages. Some tests feed the text in `written` back in to see that a second pass changes
 * nothing. Others build or alter loads in the model and call Write themselves, after a first deck
 * has given them the model.
 */
#include "tests/bdf/loads/load_test.h"
#include "tests/support/written_decks.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

class DynamicLoads : public LoadTest {
 protected:
  // Tables 41 and 42 occupy ids, so the ids of tables that the writer adds depend on them.
  // Expected messages with in.bdf:33 or in.bdf:34 count these lines too, so a card added here
  // shifts them. The last newline keeps appended cards off the ENDT line.
  static constexpr const char* kCards = R"(
      TSTEP,1,10,.1
      EIGRL,1,,,3
      FREQ,1,10.
      TABLED1,41
      ,0.,0.,1.,1.,ENDT
      TABLED1,42
      ,0.,1.,1.,2.,ENDT
      )";

  // The subcase selects dynamic load 20, so a test either defines a card with that id or, after an
  // empty string, adds loads to set 20 by hand.
  void Transient(const std::string& cards) {
    Translate(109, "SPC=1\nTSTEP=1\nDLOAD=20", kCards + cards);
  }
  void Harmonic(const std::string& cards) {
    Translate(111, "SPC=1\nMETHOD=1\nFREQUENCY=1\nDLOAD=20", kCards + cards);
  }
};

// The factors multiply through: 2 * 1 * 2.5 gives 5 at grids 1 and 3, with the constant's table
// 43; 2 * 1 * 1 gives 2 with table 41; and 2 * .5 * 3, where the 3 comes from LOAD 33, gives 3
// with table 42. FORCE 32 thus appears twice at grid 2, once for each table.
TEST_F(DynamicLoads, EachLoadKeepsItsOwnTableOrConstant) {
  Transient(R"(
      DLOAD,20,2.,1.,21,1.,22,.5,23
      TLOAD1,21,31,,,2.5
      TLOAD1,22,32,,,41
      TLOAD1,23,33,,,42
      TLOAD1,24,33,,,42
      LOAD,33,1.,3.,32
      FORCE,31,1,,1.,1.
      FORCE,32,2,,1.,1.
      FORCE,31,3,,1.,1.)");
  EXPECT_THAT(Subcase(1), ElementsAre("FORCE,1,0,1.,5.,0.,0. by TLOAD1,,LOAD,43",
                                      "FORCE,3,0,1.,5.,0.,0. by TLOAD1,,LOAD,43",
                                      "FORCE,2,0,1.,3.,0.,0. by TLOAD1,,LOAD,42",
                                      "FORCE,2,0,1.,2.,0.,0. by TLOAD1,,LOAD,41"));
  // TLOAD1 24 equals 23 but for its id, and DLOAD 20 does not name it, so it must be reported and
  // add nothing to grid 2.
  EXPECT_THAT(Messages(), Contains(HasSubstr("103: dynamic load 24:")));
}

// A solver wants a table id in TID and TB, so a constant factor, which the values hold, comes with
// a table of 1. Read again, the table is one of the model's own and the deck stays as it is. It
// takes the next id that no table has; under SOL 111 the FREQ's own function has 43.
TEST_F(DynamicLoads, AConstantFactorIsWrittenWithATableOfOne) {
  const struct {
    bool overTime;
    std::string card, load;
    int table;
  } cases[] = {
      {true, "TLOAD1,20,31,,,2.5", "FORCE,1,0,1.,2.5,0.,0. by TLOAD1,,LOAD,43", 43},
      {false, "RLOAD2,20,31,,,2.5", "FORCE,1,0,1.,2.5,0.,0. by RLOAD2,,,44,,LOAD", 44},
      {false, "RLOAD1,20,31,,,2.5", "FORCE,1,0,1.,2.5,0.,0. by RLOAD2,,,44,,LOAD", 44},
  };
  for (const auto& [overTime, card, load, table] : cases) {
    SCOPED_TRACE(card);
    Reset();
    const std::string cards = card + "\nFORCE,31,1,,1.,1.";
    overTime ? Transient(cards) : Harmonic(cards);
    EXPECT_THAT(Subcase(1), ElementsAre(load));
    EXPECT_THAT(Cards("TABLED1"), ElementsAre(HasSubstr("TABLED1,41,"), HasSubstr("TABLED1,42,"),
                                              "TABLED1," + std::to_string(table) +
                                                  ",LINEAR,LINEAR,0,,,,,0.,1.,1.,1.,ENDT"));
    const Lines once = Cards();
    // The qualified name picks the Translate that takes a whole deck, not the one with solution,
    // case control and cards. The call refills `written`, so it is handed a copy.
    DeckTest::Translate(std::string(written));
    EXPECT_EQ(Cards(), once);
    // After the second pass the load names the table of 1 by its id, like a table that came with
    // the deck. Had the pass added another table of 1, the id would have moved on.
    const QxVmkDataFemDynamic& reread = *LoadsOf(20, LoadType::Force).at(0)->GetFemDynamic();
    EXPECT_THAT(ToVector(reread.GetMagnitudeFunctionGroup()), ElementsAre(table));
  }
}

// Member 21 counts once, with its first factor: 2 * 1 * 2.5 = 5. Adding the repetition's 3 would
// give 20. DLOAD 25 is dropped whole, so TLOAD1 22 behind it puts no force on grid 2.
TEST_F(DynamicLoads, ADynamicCombinationRefusesAMemberThatIsOneOrRepeated) {
  Transient(R"(
      DLOAD,20,2.,1.,21,1.,25,3.,21
      DLOAD,25,1.,1.,22
      TLOAD1,21,31,,,2.5
      TLOAD1,22,32,,,41
      FORCE,31,1,,1.,1.
      FORCE,32,2,,1.,1.)");
  EXPECT_THAT(Subcase(1), ElementsAre("FORCE,1,0,1.,5.,0.,0. by TLOAD1,,LOAD,43"));
  EXPECT_THAT(Messages(),
              testing::IsSupersetOf(
                  {"error: in.bdf:33: DLOAD 20: LI \"25\" names DLOAD 25 at in.bdf:34, and "
                   "combinations do not nest; the member is left out",
                   "error: DLOAD 20: member 21 is listed twice; the repetition is left out"}));
}

// Load 22 and the RLOAD1 24 agree in table 41 and phase 30; 21 has no phase, and 23 has the phase
// table 42 besides. FORCE 32 has the direction 1, 0, 2 and comes back as two forces at grid 2, one
// for each component that is not zero.
TEST_F(DynamicLoads, LoadsShareAnRload2OnlyWhenTablesAndPhaseAgree) {
  Harmonic(R"(
      DLOAD,20,1.,1.,21,1.,22,1.,23,
      ,1.,24
      RLOAD2,21,31,,,41
      RLOAD2,22,32,,30.,41
      RLOAD2,23,33,,30.,41,42
      RLOAD1,24,34,,30.,41
      FORCE,31,1,,1.,1.
      FORCE,32,2,,1.,1.,0.,2.
      FORCE,33,3,,1.,1.
      FORCE,34,4,,1.,1.)");
  EXPECT_THAT(Subcase(1), ElementsAre("FORCE,1,0,1.,1.,0.,0. by RLOAD2,,,41,,LOAD",
                                      "FORCE,2,0,1.,1.,0.,0. by RLOAD2,,30.,41,,LOAD",
                                      "FORCE,4,0,1.,1.,0.,0. by RLOAD2,,30.,41,,LOAD",
                                      "FORCE,2,0,1.,0.,0.,2. by RLOAD2,,30.,41,,LOAD",
                                      "FORCE,3,0,1.,1.,0.,0. by RLOAD2,,30.,41,42,LOAD"));
  // Five forces on four cards, so at least two of them share one.
  EXPECT_EQ(Cards("RLOAD2").size(), 4);
  EXPECT_THAT(ToVector(Get<QxVmkDataFunction>(42).GetXTypeGroup()), ElementsAre(4));
}

// The constant 2. in TB scales the values, and the constant 45. in TP comes back as the phase.
// GRAV's 0, 1, 2 becomes 2 along y and 4 along z on cards of their own. PLOAD1, running from 1 to
// 2, becomes one load with 2 at its start and 0 at its end, and one with 0 and 4.
TEST_F(DynamicLoads, EveryKindOfLoadIsSplitIntoItsComponentsOverFrequency) {
  Harmonic(R"(
      RLOAD2,20,31,,,2.,45.
      GRAV,31,,1.,0.,1.,2.
      PLOAD1,31,3,FX,FR,0.,1.,1.,2.
      PLOAD4,31,2,3.)");
  const std::string by = " by RLOAD2,,45.,44,,LOAD";
  EXPECT_THAT(Subcase(1), ElementsAre("GRAV,0,1.,0.,2.,0." + by, "GRAV,0,1.,0.,0.,4." + by,
                                      "PLOAD1,3,FX,FR,0.,2.,1.,0." + by,
                                      "PLOAD1,3,FX,FR,0.,0.,1.,4." + by, "PLOAD4,2,6." + by));

  // Each component of a motion is held by an SPC1 of its own, as when the deck is read again.
  Harmonic("RLOAD2,20,31,,,1.,,ACCE\nSPC1,1,13,1\nSPCD,31,1,13,9.");
  const Lines motion = {"SPC1,1,1", "SPC1,3,1", "SPCD,1,1,9. by RLOAD2,,,44,,ACCE",
                        "SPCD,1,3,9. by RLOAD2,,,44,,ACCE"};
  EXPECT_THAT(Subcase(1), ElementsAreArray(motion));
  // The second pass starts from SPC1 cards that are split already and must neither split them
  // further nor join them.
  const Lines held = Cards("SPC1");
  DeckTest::Translate(std::string(written));
  EXPECT_THAT(Subcase(1), ElementsAreArray(motion));
  EXPECT_EQ(Cards("SPC1"), held);
}

// Both TLOAD1 cards excite the same SPCD 31, so its values come out once as VELO with table 41 and
// once as DISP, which TYPE 1 stands for, with table 42. Freedom 4 is a rotation: it has a DISP
// line but no VELO line, and it is still held by an SPC1.
TEST_F(DynamicLoads, AnEnforcedMotionTakesItsKindFromEachCardThatExcitesIt) {
  Transient(R"(
      DLOAD,20,1.,1.,21,1.,22
      TLOAD1,21,31,,VELO,41
      TLOAD1,22,31,,1,42
      SPC1,1,1234,1
      SPCD,31,1,12,.5,1,34,.25)");
  EXPECT_THAT(Subcase(1), UnorderedElementsAre(
                              "SPC1,123,1", "SPC1,4,1", "SPCD,1,12,.5 by TLOAD1,,VELO,41",
                              "SPCD,1,3,.25 by TLOAD1,,VELO,41", "SPCD,1,1,.5 by TLOAD1,,DISP,42",
                              "SPCD,1,2,.5 by TLOAD1,,DISP,42", "SPCD,1,3,.25 by TLOAD1,,DISP,42",
                              "SPCD,1,4,.25 by TLOAD1,,DISP,42"));
}

// Whatever goes wrong with the load, grid 1 must come back held in 1 and 4 and with nothing else.
// Where an SPCD is dropped, its freedom stays at rest and does not become free.
TEST_F(DynamicLoads, WhatCannotBeKeptIsReportedAndTheFreedomStaysHeld) {
  const std::string force = "\nFORCE,31,1,,1.,1.";
  const std::pair<std::string, std::string> cases[] = {
      {"TLOAD1,20,31,,,77" + force, "TID \"77\" names nothing; it must name a TABLED1"},
      {"TLOAD1,20,31,,,77\nTABLEM1,77\n,0.,0.,1.,1.,ENDT" + force,
       "TID \"77\" names TABLEM1 77 at in.bdf:34, which is not a TABLED1"},
      {"TLOAD1,20,31" + force, "no magnitude"},
      {"RLOAD2,20,31,,,41" + force, "does not fit the kind of its subcase"},
      {"TLOAD1,20,31,,,41\nACCEL1,31,,1.,1.\n,1", "in a dynamic subcase this load is left out"},
      {"TLOAD1,20,31,,X,41\nSPCD,31,1,1,1.", "unknown TYPE"},
      {"TLOAD1,20,31,,VELO,41\nSPCD,31,1,4,1.", "of a rotation is left out"},
  };
  for (const auto& [cards, message] : cases) {
    Transient("SPC1,1,14,1\n" + cards);
    EXPECT_THAT(Subcase(1), ElementsAre("SPC1,14,1")) << cards;
    EXPECT_THAT(Messages(), Contains(HasSubstr(message))) << cards;
  }
  // Also where the SPC set did not hold it.
  Transient("TLOAD1,20,31,,VELO,41\nSPCD,31,1,4,1.\nSPC1,1,1,2");
  EXPECT_THAT(Subcase(1), ElementsAre("SPC1,1,2", "SPC1,4,1"));
  EXPECT_THAT(Messages(), Contains(HasSubstr("which does not hold the freedoms")));
}

TEST_F(DynamicLoads, ALoadWhoseDynamicLoadIsLeftOutIsNotSaidToLackASubcase) {
  // Kinds of dynamic load that are not translated at all.
  const std::pair<bool, std::string> cases[] = {
      {true, "ACSRCE,20,30,,,1."},
      {false, "TLOAD2,20,30,,,0.,1.,10."},
      {false, "DLOAD,20,1.,1.,21\nTLOAD2,21,30,,,0.,1.,10."},
  };
  for (const auto& [harmonic, dynamicLoad] : cases) {
    const std::string cards = dynamicLoad + "\nLOAD,30,1.,1.,31\nFORCE,31,1,,1.,1.";
    harmonic ? Harmonic(cards) : Transient(cards);
    // FORCE 31 is reached from the dynamic load through LOAD 30, so it counts as selected. The
    // reason to give is the loss of the dynamic load, and the message names the FORCE and not the
    // LOAD between them.
    EXPECT_EQ(Count(Message::LoadSetNotSelected), 0) << dynamicLoad;
    EXPECT_THAT(Messages(),
                Contains(HasSubstr("FORCE 31: this load set is left out with the dynamic load")))
        << dynamicLoad;
  }
}

TEST_F(DynamicLoads, AFieldThatIsLostIsNamed) {
  const std::pair<std::string, std::string> cases[] = {
      {"RLOAD1,20,31,.1,,41", "the delay is left out"},
      {"RLOAD2,20,31,.1,,41", "the delay is left out"},
      {"RLOAD1,20,31,,,41,42", "imaginary part TD"},
      {"RLOAD2,20,31,,8,41\nDPHASE,8,1,1,30.", "DPHASE card"},
      {"RLOAD2,20,31,,,41,,ACCE", "applied as a load"},
  };
  for (const auto& [card, message] : cases) {
    Harmonic(card + "\nFORCE,31,1,,1.,1.");
    // The loss of one field must not cost the load: all five cases come back as the same plain
    // RLOAD2 with table 41, the RLOAD1 ones included.
    EXPECT_THAT(Subcase(1), ElementsAre("FORCE,1,0,1.,1.,0.,0. by RLOAD2,,,41,,LOAD")) << card;
    EXPECT_THAT(Messages(), Contains(HasSubstr(message))) << card;
  }

  Harmonic("RLOAD2,20,31,.5,10.,41\nFORCE,31,1,,2.,1.");
  const QxVmkDataFem& force = *LoadsOf(20, LoadType::Force).at(0)->GetFemDynamic()->GetFem();
  // In the model the three components come first and a phase for each follows. The delay of .5 is
  // gone, and the 10 degrees stand beside the zero components too.
  EXPECT_THAT(ToVector(force.GetValueDoubleGroup()), ElementsAre(2, 0, 0, 10, 10, 10));
}

TEST_F(DynamicLoads, RotationalMotionsOfAHandBuiltModelAreWritten) {
  Transient("");
  GiveSets(1, 20, 1);
  // Called once for each load, so that the two do not share one data object.
  const auto motion = [] { return QxVmkDataNodalVelocityLoad::New("ST nodal velocity load"); };
  AddLoad(20, LoadType::RotVelocity, motion(), {1}, {.5, 2, .5}).SetMagnitudeFunctionGroup({41});
  // No magnitude function is given, so this load is written with a table of 1, which gets id 43.
  // Its zero components give neither an SPCD nor a held freedom: grid 2 has freedom 5 alone.
  AddLoad(20, LoadType::RotAcceleration, motion(), {2}, {0, 3, 0});
  ASSERT_TRUE(Write());
  EXPECT_THAT(Subcase(1),
              ElementsAre("SPC1,456,1", "SPC1,5,2", "SPCD,1,46,.5 by TLOAD1,,VELO,41",
                          "SPCD,1,5,2. by TLOAD1,,VELO,41", "SPCD,2,5,3. by TLOAD1,,ACCE,43"));
}

// Component 1 of the SPCD is meant in system 7, whose x axis is the basic y axis. If the GRID lost
// the 7 in its last field, the 9. would act along basic x.
TEST_F(DynamicLoads, AConstantEnforcedAccelerationKeepsTheDirectionsOfItsGrid) {
  Harmonic(
      "CORD2R,7,,0.,0.,0.,1.,0.,0.\n,0.,1.,0.\nGRID,30,,0.,0.,0.,7\nRLOAD2,20,31,,,1.,,ACCE\nSPCD,"
      "31,30,1,9.\nSPC1,1,2,30");
  EXPECT_THAT(Cards("GRID"), Contains("GRID,30,0,0.,0.,0.,7"));
}

TEST_F(DynamicLoads, InAHarmonicStepPhasesFollowTheMagnitudesWhateverTheLoadsFlag) {
  Harmonic("RLOAD2,20,31,,30.,41\nFORCE,31,1,,1.,1.");
  // The flag is changed after the read, so that Write meets a load whose flag disagrees with its
  // harmonic step. The phase of 30 must come out all the same.
  LoadsOf(20, LoadType::Force).at(0)->GetFemDynamic()->SetDomainDependent(1);
  ASSERT_TRUE(Write());
  EXPECT_THAT(Subcase(1), ElementsAre("FORCE,1,0,1.,1.,0.,0. by RLOAD2,,30.,41,,LOAD"));
}

TEST_F(DynamicLoads, AHandBuiltLoadWhoseTableIsNoTabled1IsNamed) {
  for (const bool harmonic : {false, true}) {
    // 41 is a function of time; 8 one of temperature, written as a TABLEM1; 99 is not there.
    const std::string cards = "TABLEM1,8\n,0.,1.,100.,2.,ENDT\nMATT1,1,8\n";
    harmonic ? Harmonic(cards) : Transient(cards);
    GiveSets(1, 20, 1);
    // Drops what the read reported, so that ExpectOnlyMessage below judges the write alone.
    messages.clear();
    for (const int table : {41, 8, 99}) {
      AddLoad(20, LoadType::Force, QxVmkDataLiteLoad::New("ST node force load"), {2},
              {0, 0, 1, 0, 0, 0})
          .SetMagnitudeFunctionGroup({table});
    }
    ASSERT_TRUE(Write());
    const auto force = [harmonic](const std::string& table) {
      return "FORCE,2,0,1.,0.,0.,1." +
             (harmonic ? " by RLOAD2,,," + table + ",,LOAD" : " by TLOAD1,,LOAD," + table);
    };
    // All three loads are written with the table id they were given, even 99, which exists
    // nowhere. One message then names 8 and 99 together, and 41 is not in it.
    EXPECT_THAT(Subcase(1), UnorderedElementsAre(force("41"), force("8"), force("99"))) << harmonic;
    ExpectOnlyMessage("table 8, 99: a dynamic load names it, but the deck has no TABLED1 of it");
  }
}

// Where the numbers of a deck's static and dynamic subcases would clash, the static ones are
// written first, and the deck reads back in that order. Its loads follow the subcases as they are
// written, so that the second write gives them where the first did: a static FORCE after a
// dynamic one, or the SPCD that a later SPC set's value becomes.
TEST_F(DynamicLoads, LoadsOfAStaticSubcaseAfterADynamicOneStayInTheirPlace) {
  // The cards for both cases are in the deck each time; `later` decides whether subcase 3 selects
  // FORCE 30 or the SPC value of .5.
  for (const std::string later : {"LOAD=30", "SPC=2"}) {
    Translate(111,
              "SPC=1\nSUBCASE 1\nSUBCASE 2\nMETHOD=1\nFREQUENCY=1\nDLOAD=20\nSUBCASE 3\n" + later,
              kCards + std::string("FORCE,30,2,,2.,1.\nFORCE,31,2,,3.,1.\nRLOAD2,20,31,,,41\n"
                                   "SPC,2,3,1,.5"));
    const std::string first = written;
    DeckTest::Translate(std::string(written));
    // Compares the whole text and not sorted cards, because the order is what is tested.
    EXPECT_EQ(FirstDifference(first, written), "") << later;
  }
}

}  // namespace
}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
