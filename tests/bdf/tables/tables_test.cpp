/*
 * Reads table cards into functions of the model and writes them back, along with functions that
 * the host makes itself. Table ids are unique only within a family of cards, while functions share
 * one numbering, so a clash gives a table a new number and every card that names it must follow.
 * Tables that depend on temperature as well are merged into one function on reading and split into
 * one curve per temperature on writing.
 */
#include "src/bdf/share/lookup/functions.h"
#include "src/bdf/share/text/numbers.h"
#include "tests/support/deck_test.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

using Tables = DeckTest;
using enum FunctionXType;

TEST_F(Tables, EachCardGivesItsKindOfFunctionAndComesBack) {
  const struct {
    // The shifted forms come back as plain ones with the shift worked into x: TABLED2 with .5
    // turns 1 and 10 into 1.5 and 10.5, and TABLEM2 with 100 turns them into 101 and 110.
    std::string firstLine;
    FunctionXType xType;
    std::string card;
  } cases[] = {
      {"TABLED1,5,LOG,LINEAR,1", Time, "TABLED1,5,LOG,LINEAR,1,,,,,1.,0.,10.,2.,ENDT"},
      {"TABLED2,5,.5,1", Time, "TABLED1,5,LINEAR,LINEAR,1,,,,,1.5,0.,10.5,2.,ENDT"},
      {"TABLEM1,5,,LOG", Temperature, "TABLEM1,5,LINEAR,LOG,0,,,,,1.,0.,10.,2.,ENDT"},
      {"TABLEM2,5,100.", Temperature, "TABLEM1,5,LINEAR,LINEAR,0,,,,,101.,0.,110.,2.,ENDT"},
      {"TABLES1,5,1", Strain, "TABLES1,5,,,,,,,,1.,0.,10.,2.,ENDT"},
      {"TABLEH1,5", HeatTransfer, "TABLEH1,5,,,,,,,,1.,0.,10.,2.,ENDT"},
  };
  for (const auto& [firstLine, xType, card] : cases) {
    Translate(firstLine + "\n,1.,0.,10.,2.,ENDT");
    EXPECT_THAT(ToVector(Get<QxVmkDataFunction>(5).GetXTypeGroup()), ElementsAre(Key(xType)));
    EXPECT_EQ(Get<QxVmkDataFunction>(5).GetName(), "NASTRAN_TABLE_5");
    EXPECT_THAT(Cards(), ElementsAre(card));
    EXPECT_THAT(written, HasSubstr("FUNCTION"));
    EXPECT_THAT(Messages(), IsEmpty()) << firstLine;
  }
}

TEST_F(Tables, WhatChangesACurveAndHasNoPlaceIsNamed) {
  // TYPE 2 of a TABLES1 draws a message, while TYPE 1 in the test above is dropped without one.
  const std::pair<std::string, std::string> cases[] = {
      {"TABLES1,5,2", "TYPE is left out"},
      {"TABLES1,5,LOG", "logarithmic axes"},
      {"TABLED1,5,LINEAR,SMOOTH", "taken as linear"},
  };
  for (const auto& [firstLine, text] : cases) {
    Translate(firstLine + "\n,1.,1.,10.,2.,ENDT");
    EXPECT_THAT(Messages(), ElementsAre(HasSubstr(text)));
  }
}

TEST_F(Tables, ASecondTableOfOneFamilyAndIdIsRefused) {
  Translate(R"(TABLES1,5
               ,0.,3.,ENDT
               TABLED1,5
               ,0.,1.,ENDT
               TABLED2,5
               ,0.,2.,ENDT)");
  // TABLES1 and TABLED1 are different families, so both cards with id 5 live on and the second
  // moves to 6. TABLED2 shares a family with TABLED1 and is refused.
  EXPECT_THAT(Cards("TABLED1"), ElementsAre("TABLED1,6,LINEAR,LINEAR,0,,,,,0.,1.,ENDT"));
  ExpectOnlyMessage(
      "error: in.bdf:5: TABLED2 5: TABLED1 5 at in.bdf:3 has the id 5 too; this card is left out");
}

TEST_F(Tables, FamiliesAreNumberedApartAndEachCardFindsItsOwn) {
  Translate(R"(SOL 111
               CEND
               METHOD=1
               FREQUENCY=1
               SDAMPING=1
               DLOAD=1
               BEGIN BULK
               EIGRL,1
               FREQ1,1,1.,1.
               TABLEH1,1
               ,0.,9.,ENDT
               TABLES1,1
               ,0.,10.,ENDT
               TABLED1,1
               ,0.,20.,ENDT
               TABLEM2,1
               ,0.,3.,ENDT
               TABDMP1,1
               ,0.,.04,ENDT
               MAT1,1,10.,,.3
               MATT1,1,1
               MATS1,1,1,NLELAST
               GRID,1
               FORCE,7,1,,1.,1.
               RLOAD1,1,7,,,1)");
  // Five tables with id 1 become 1 to 5, and MATS1, RLOAD2, MATT1 and SDAMPING name the new
  // numbers. TABLEM2 gives factors of the material's value, so its 3 times the modulus 10 is
  // written as 30.
  EXPECT_THAT(Cards(), testing::IsSupersetOf({"TABLES1,2,,,,,,,,0.,10.,ENDT", "MATS1,1,2,NLELAST",
                                              "TABLED1,3,LINEAR,LINEAR,0,,,,,0.,20.,ENDT",
                                              "RLOAD2,3,2,,,3,,LOAD",
                                              "TABLEM1,4,LINEAR,LINEAR,0,,,,,0.,30.,ENDT",
                                              "MATT1,1,4", "TABDMP1,5,G,,,,,,,0.,.04,ENDT"}));
  EXPECT_THAT(CaseControl(), Contains("SDAMPING=5"));
  ExpectOnlyMessage("");
}

TEST_F(Tables, ATablestIsMergedAndSplitAgainByRisingTemperature) {
  Translate(R"(TABLEST,20
               ,100.,12,20.,11,ENDT
               TABLEST,21
               ,20.,11,100.,13,ENDT
               TABLES1,11
               ,0.,0.,.01,200.,ENDT
               TABLES1,12
               ,0.,0.,.02,150.,ENDT)");
  const auto& merged = Get<QxVmkDataFunction>(20);
  // The points keep the order of the card: the curve for 100 degrees, table 12, comes before table
  // 11 for 20 degrees. Only writing sorts by temperature.
  EXPECT_THAT(ToVector(merged.GetYDataGroup()), ElementsAre(0, 150, 0, 200));
  // The x of a point is the pair of temperature and strain, here 100 and .02.
  EXPECT_THAT(ValuesAt(merged.GetXDataDictGroup(), 1), ElementsAre(100, .02));
  // The curves are written anyway, so they are named again and not copied.
  const Lines once = {"TABLES1,11,,,,,,,,0.,0.,.01,200.,ENDT",
                      "TABLES1,12,,,,,,,,0.,0.,.02,150.,ENDT",
                      "TABLEST,20,,,,,,,,20.,11,100.,12,ENDT"};
  EXPECT_EQ(Cards(), once);
  EXPECT_THAT(Messages(), ElementsAre("error: in.bdf:3: TABLEST 21: TID \"13\" names nothing; it "
                                      "must name a TABLES1; card left out"));
  // Reading the written text must give the same cards again, without new curves or ids.
  Translate(std::string(written));
  EXPECT_EQ(Cards(), once);
}

TEST_F(Tables, FunctionsOfTheHostAreWrittenAsFarAsTheyHaveCardsAndPoints) {
  // The two points at 100 degrees are not adjacent, yet they must end up in one curve, in their
  // given order: 1 with 2, then 0 with 6.
  CreateTableFunction(
      model, 1,
      {{HeatTransferTemperature, HeatTransfer}, {{{100, 1}, 2}, {{20, 3}, 4}, {{100, 0}, 6}}});
  CreateTableFunction(model, 3, {{Frequency}, {{{1}, 2}}});
  // The point has no x at all, which is written as 0.
  CreateTableFunction(model, 2, {{Frequency}, {{{}, 5}}});
  // Two variables of the same kind fit no card, so this function gets the warning. Function 5 is
  // passed over without one.
  CreateTableFunction(model, 4, {{Frequency, Frequency}, {{{1, 1}, 2}}});
  CreateTableFunction(model, 5, {{FrequencyList}, {{{1}, 2}}});
  // Ten digits do not fit a field of eight columns, so the card is written under the free id 3.
  // The curves of TABLEHT take 6 and 7, past the ids that functions 4 and 5 hold.
  Get<QxVmkDataFunction>(3).SetNumber(2'000'000'000);
  ASSERT_TRUE(Write());
  EXPECT_THAT(
      Cards(),
      ElementsAre("TABLED1,2,LINEAR,LINEAR,0,,,,,0.,5.,ENDT",
                  "TABLED1,3,LINEAR,LINEAR,0,,,,,1.,2.,ENDT", "TABLEH1,6,,,,,,,,3.,4.,ENDT",
                  "TABLEH1,7,,,,,,,,1.,2.,0.,6.,ENDT", "TABLEHT,1,,,,,,,,20.,6,100.,7,ENDT"));
  EXPECT_THAT(Messages(), ElementsAre("warning: table 4: no card has its variables; not written"));
}

}  // namespace
}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
