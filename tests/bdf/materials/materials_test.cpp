/*
 * Checks how material cards and their tables become values in the host's model, and how these are
 * written back as cards. Most tests translate a short deck and then compare the model's values,
 * the written cards and the messages. Others fill the model by hand, to write values that no card
 * has a place for, or to have an analysis step there before a deck is read. MAT1, MAT4 and MATS1
 * cards of one id share one material, so several tests turn on what each may add to it and what
 * remains when one is refused.
 */
#include "host/structural/step_params.h"
#include "src/bdf/materials/material_store.h"
#include "src/bdf/share/text/messages.h"
#include "tests/support/deck_test.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

using enum MaterialValueSetType;
using enum MaterialValueKey;

class Materials : public DeckTest {
 protected:
  // Of material 1: set, key and constant, in the host's numbers.
  using Value = std::tuple<int, int, double>;
  // The order is that of SlotsOf, and the tests compare it too. Each slot must hold a number,
  // because the optional result is dereferenced.
  std::vector<Value> Values() const {
    const auto& material = Get<QxVmkDataMaterial>(1);
    std::vector<Value> values;
    for (const MaterialSlot slot : SlotsOf(material)) {
      values.emplace_back(Key(slot.set), Key(slot.key), *GetMaterialNumberValue(material, slot));
    }
    return values;
  }
};

// The fields of a card have different numbers, so two that are exchanged in reading show in the
// model, even if writing exchanged them back.
TEST_F(Materials, EveryFieldReachesItsValueAndComesBack) {
  const std::string mat8 = "MAT8,1,2.,3.,4.,5.,6.,7.,8.\n,9.,10.,11.,12.,13.,14.,15.,16.\n,17.";
  // The last value of a MAT8 decides the keys of its limits: 12. goes to key 43 without it and to
  // key 47 with a 1. there. A blank slope on a MATS1 is stored as 0, as in {8, 23, 0}, and is
  // written as a blank again.
  const struct {
    std::string card;
    std::vector<Value> values;
  } cases[] = {
      {"MAT1,1,2.,3.,.4,5.,6.,7.,8.\n,9.,10.,11.",
       {{0, 8, 2},
        {0, 11, 3},
        {0, 14, .4},
        {0, 17, 9},
        {0, 18, 10},
        {0, 19, 11},
        {15, 1, 6},
        {18, 60, 8},
        {19, 42, 7},
        {22, 7, 5}}},
      {"MAT4,1,2.,3.,4.,5.,6.,7.,8.\n,9.,10.,11.",
       {{19, 26, 2},
        {19, 32, 3},
        {19, 33, 5},
        {19, 34, 7},
        {19, 35, 8},
        {19, 36, 9},
        {19, 37, 10},
        {19, 38, 11},
        {19, 41, 6},
        {22, 7, 4}}},
      {mat8,
       {{2, 8, 2},
        {2, 9, 3},
        {2, 11, 5},
        {2, 12, 7},
        {2, 13, 6},
        {2, 14, 4},
        {2, 43, 12},
        {2, 44, 13},
        {2, 45, 14},
        {2, 46, 15},
        {2, 51, 16},
        {17, 1, 9},
        {17, 2, 10},
        {18, 60, 17},
        {21, 42, 11},
        {22, 7, 8}}},
      {"MAT8,1,2.,,,,,,\n,,,,12.,13.,14.,15.,16.\n,,,1.",
       {{2, 8, 2}, {2, 47, 12}, {2, 48, 13}, {2, 49, 14}, {2, 50, 15}, {2, 52, 16}}},
      {"MATS1,1,,PLASTIC,4.,1,2,7.", {{5, 20, 7}, {5, 23, 4}}},
      {"MATS1,1,,PLASTIC,,4,3,7.,8.", {{8, 20, 7}, {8, 21, 8}, {8, 23, 0}}},
  };
  for (auto [card, values] : cases) {
    // A MATS1 adds to the MAT1 of its id, whose values come first.
    const bool isMats1 = card.starts_with("MATS1");
    Translate(card + (isMats1 ? "\nMAT1,1,2.,,.3" : ""));
    if (isMats1) values.insert(values.begin(), {{0, 8, 2}, {0, 14, .3}});
    EXPECT_EQ(Values(), values) << card;
    // Written cards are compared as one line. A continuation starts with a comma, so dropping the
    // break turns "8.\n,9." into "8.,9." and loses no field.
    std::erase(card, '\n');
    EXPECT_THAT(Cards(card.substr(0, card.find(','))), ElementsAre(card));
    EXPECT_THAT(Messages(), IsEmpty()) << card;
  }
}

// A card may come back changed only where both forms mean the same. In the first, the blank NU
// becomes 250 / (2 * 100) - 1 = .25. A RHO of 1 on a MAT4 and zeros behind the density of a MAT1
// are defaults and return as blanks, while a modulus given as 0 has to stay.
TEST_F(Materials, BlanksZerosAndOnesKeepTheirMeaningToASolver) {
  const std::pair<std::string, std::string> cases[] = {
      {"MAT1,1,250.,100.", "MAT1,1,250.,100.,.25"},
      {"MAT1,1,250.,10.", "MAT1,1,250.,10."},  // NU = 11.5 would be refused
      {"MAT1,1,250.,100.,0.", "MAT1,1,250.,100.,0."},
      {"MAT1,1,250.,,0.", "MAT1,1,250.,,0."},
      {"MAT1,1,,100.,0.,3.", "MAT1,1,,100.,0.,3."},
      {"MAT1,1,,100.,.3,1.,0.,0.", "MAT1,1,,100.,.3,1."},
      // A solver works out a blank modulus from the others, but not one given as 0.
      {"MAT1,1,250.,0.,.3", "MAT1,1,250.,0.,.3"},
      {"MAT1,1,0.,100.,.3", "MAT1,1,0.,100.,.3"},
      {"MAT1,1,0.,0.,.3", "MAT1,1,0.,0.,.3"},
      {"MAT1,1,250.,0.", "MAT1,1,250.,0."},
      {"MAT4,1,5.,6.,1.", "MAT4,1,5.,6."},
      {"MAT4,1,5.,,,,,0.", "MAT4,1,5.,,,,,0."},
      {"MAT4,1,,,,12.5", "MAT4,1,,,,12.5"},
      {"MAT8,1,2.,3.,.3,5.,1.+8,,1.", "MAT8,1,2.,3.,.3,5.,1.+8,,1."},
      {"MAT8,1,2.\n,,,,,-.01\n,,,1.", "MAT8,1,2.,,,,,,,,,,,-.01,,,,,,1."},
      {"MATS1,1,,PLASTIC,,,,250.", "MATS1,1,,PLASTIC,,1,1,250."},
  };
  for (const auto& [given, back] : cases) {
    const bool isMats1 = given.starts_with("MATS1");
    Translate(given + (isMats1 ? "\nMAT1,1,2.,,.3" : ""));
    EXPECT_THAT(Cards(given.substr(0, given.find(','))), ElementsAre(back));
    EXPECT_THAT(Messages(), IsEmpty()) << given;
  }
}

TEST_F(Materials, WhatIsLostOrChangedIsNamed) {
  const struct {
    std::string deck;
    std::string message;
    Lines cards;
  } cases[] = {
      {"MAT1,1,2.,,.3,1.-11,2.-11",
       "MAT1 1: the value \"Mass Density\" is no larger than 1e-11",
       {"MAT1,1,2.,,.3,,2.-11"}},
      // A blank NU beside one modulus makes the other 0; a NU of 0 would make it half or twice.
      {"MAT1,1,2.", "MAT1 1: only E is given, so G and NU are 0", {"MAT1,1,2."}},
      {"MAT1,1,,3.,,4.", "MAT1 1: only G is given, so E and NU are 0", {"MAT1,1,,3.,,4."}},
      {"MAT4,1,5.,6.,0.", "MAT4 1: a RHO of 0", {"MAT4,1,5.,6."}},
      {"MAT1,1,2.,,.3\n,,,,4\nCORD2R,4,,0.,0.,0.,0.,0.,1.\n,1.,0.,0.",
       "MCSID is left out",
       {"CORD2R,4,,0.,0.,0.,0.,0.,1.,1.,0.,0.", "MAT1,1,2.,,.3"}},
      {"MAT1,1,2.,,.3\n,,,,4", "MCSID \"4\" names nothing; it must name a coordinate system", {}},
      {"MAT1,1,,,.3,5.", "error: MAT1 1: it gives neither E nor G; card left out", {}},
      {"MAT1,1,2.,,.3\nMAT1,1,3.,,.3,5.",
       "error: in.bdf:2: MAT1 1: MAT1 1 at in.bdf:1 has the id 1 too; this card is left out",
       {"MAT1,1,2.,,.3"}},
      {"MAT1,1,2.,,.3,5.\nMAT8,1,3.,4.,.3,,,,7.",
       "error: in.bdf:2: MAT8 1: MAT1 1 at in.bdf:1 has the id 1 too; this card is left out",
       {"MAT1,1,2.,,.3,5."}},
      {"MAT8,1,2.\n,,,,,,,,\n,,.5",
       "MAT8 1: the Tsai-Wu interaction term F12 is left out",
       {"MAT8,1,2."}},
      {"MAT4,1,5.\nMATT4,1,,7\nTABLEM1,7\n,0.,9.,ENDT",
       "MAT4 1: a blank value that has a table",
       {"TABLEM1,7,LINEAR,LINEAR,0,,,,,0.,9.,ENDT", "MAT4,1,5.,1.", "MATT4,1,,7"}},
      {"MATT1,1,7", "MATT1 1: MID \"1\" names nothing; it must name a MAT1; card left out", {}},
      {"MAT1,1,2.,,.3\nMATT1,1,7\nTABLEH1,7\n,0.,1.,ENDT",
       "MATT1 1: E \"7\" names TABLEH1 7 at in.bdf:3, which is not a TABLEM1 to TABLEM4",
       {"TABLEH1,7,,,,,,,,0.,1.,ENDT", "MAT1,1,2.,,.3"}},
  };
  for (const auto& [deck, message, cards] : cases) {
    Translate(deck);
    // One matcher in ElementsAre demands exactly one message, so a loss reported twice would fail.
    // The cards are compared as a full list: of two MAT1 with the id 1, the first stays and the
    // second leaves nothing behind.
    EXPECT_THAT(Messages(), ElementsAre(HasSubstr(message)));
    EXPECT_EQ(Cards(), cards);
  }
}

// A MATS1 counts as a whole or not at all. In PLASTIC,4.,1,-1 only the hardening rule is wrong,
// yet the slope 4 must not stay in the material, which keeps just the 2 and .3 of its MAT1.
TEST_F(Materials, ARefusedMats1LeavesItsMaterialAsItWas) {
  const std::string mat1 = "MAT1,1,2.,,.3";
  Translate(mat1);
  const std::vector<Value> before = Values();
  const std::pair<std::string, std::string> cases[] = {
      {"MATS1,1,,NLELAST", "error 119: MATS1 1"},
      {"MATS1,1,,,4.", "neither NLELAST nor PLASTIC"},
      {"MATS1,1,,PLASTIC,4.,5", "yield function YF"},
      {"MATS1,1,,PLASTIC,4.,1,-1", "hardening rule HR"},
      {"MATS1,1,7,PLASTIC\nTABLED1,7\n,0.,1.,ENDT",
       "TID \"7\" names TABLED1 7 at in.bdf:2, which is not a TABLES1 or TABLEST"},
  };
  for (const auto& [deck, message] : cases) {
    Translate(deck + "\n" + mat1);
    EXPECT_THAT(Messages(), ElementsAre(HasSubstr(message)));
    EXPECT_EQ(Values(), before) << deck;
  }
}

TEST_F(Materials, TablesKeepTheirValuesAndConstantsTheirBlanks) {
  Translate(R"(MATS1,2,9,PLASTIC,,2,2,250.
               MATS1,1,9,NLELAST
               MATT4,2,7,,7,7,,7
               MAT4,2,50.
               MAT1,2,100.,,.3
               MATT1,1,7,7,,,7,7,7
               ,,,7
               MAT1,1,200.,,.3
               TABLEM1,7
               ,0.,210.,100.,190.,ENDT
               TABLES1,8
               ,0.,0.,ENDT
               TABLEST,9
               ,20.,8,ENDT)");
  EXPECT_THAT(Cards("TABLEM1"),
              ElementsAre("TABLEM1,7,LINEAR,LINEAR,0,,,,,0.,210.,100.,190.,ENDT"));
  Lines cards = Cards();
  std::erase_if(cards, [](const std::string& card) { return card.starts_with("TABLE"); });
  // The seventh field behind the name MATT1 and the fourth behind MATT4 hold a 7 in the deck but
  // come back blank. MAT4 2 gains a 1. in the last place, where it was blank but has a table.
  EXPECT_THAT(cards, ElementsAre("MAT1,1,200.,,.3", "MAT1,2,100.,,.3", "MAT4,2,50.,,,,,1.",
                                 "MATT1,1,7,7,,,7,,7,,,7", "MATT4,2,7,,,7,,7", "MATS1,1,9,NLELAST",
                                 "MATS1,2,9,PLASTIC,,2,2,250."));
  EXPECT_EQ(FindMaterialValueSet(Get<QxVmkDataMaterial>(2), TrescaPlastic)->GetSubType(),
            "kinematic hardening");
  // The expansion of material 1 has a table but a blank on the MAT1, so its value must not claim a
  // number, which would read as a constant that was given.
  EXPECT_FALSE(FindMaterialValue(Get<QxVmkDataMaterial>(1), {IsotropicExpansion, ExpansionX})
                   ->GetDigitType());
  ExpectOnlyMessage("");
}

TEST_F(Materials, ATableOfFactorsGivesEachConstantItsOwnProperty) {
  // The points of this TABLEM2 are factors at x - 20, so 0 and 80 stand for 20 and 100, where a
  // constant is multiplied by 1 and .5. E gives 250 and 125; G, worked out as 250 / (2 * 1.25) =
  // 100, gives 100 and 50.
  Translate(R"(TABLEM2,7,20.
               ,0.,1.,80.,.5,ENDT
               MAT1,1,250.,,.25
               MATT1,1,7,7
               MAT1,2,100.,,.25
               MATT1,2,7
               MAT4,3,40.,,,100.
               MATT4,3,7,,,7)");
  // E of material 2 is 100 as well, so it shares table 8 with G of material 1. On MAT4 3 the first
  // constant becomes 1 and its 40 moves into table 9, whereas the 100 stays and table 10 holds
  // bare factors.
  const Lines expected = {"TABLEM1,7,LINEAR,LINEAR,0,,,,,20.,250.,100.,125.,ENDT",
                          "TABLEM1,8,LINEAR,LINEAR,0,,,,,20.,100.,100.,50.,ENDT",
                          "TABLEM1,9,LINEAR,LINEAR,0,,,,,20.,40.,100.,20.,ENDT",
                          "TABLEM1,10,LINEAR,LINEAR,0,,,,,20.,1.,100.,.5,ENDT",
                          "MAT1,1,250.,,.25",
                          "MAT1,2,100.,,.25",
                          "MAT4,3,1.,,,100.",
                          "MATT1,1,7,8",
                          "MATT1,2,8",
                          "MATT4,3,9,,,10"};
  EXPECT_EQ(Cards(), expected);
  // A second pass must change nothing: the tables now hold the properties themselves, and applying
  // the constant again would turn 250 into 62500.
  Translate(std::string(written));
  EXPECT_EQ(Cards(), expected);
}

TEST_F(Materials, TheAnalysisDecidesBetweenTwoDensities) {
  const std::string statics = "ST step param static";
  const std::string heat = "ST step param transient heat transfer";
  // A static step keeps the MAT1 density, or none if that is blank. A heat step keeps that of the
  // MAT4, whose blank counts as 1 beside a MAT1 density. Bulk data alone prefers a given MAT4
  // density, 3 over 8, but not the 1 of a blank, so there 8 stays.
  const struct {
    std::string stepParam;  // empty for bulk data alone
    std::string structural;
    std::string thermal;
    std::optional<double> kept;
    bool warns;
  } cases[] = {
      {statics, "8.", "3.", 8, true}, {statics, "", "3.", {}, true}, {heat, "8.", "3.", 3, true},
      {heat, "8.", "", 1, true},      {heat, "8.", "8.", 8, false},  {heat, "", "", {}, false},
      {"", "8.", "3.", 3, true},      {"", "8.", "", 8, true},
  };
  for (const auto& [stepParam, structural, thermal, kept, warns] : cases) {
    Reset();
    // The step goes into the model before the deck is read, because the density is chosen during
    // reading.
    if (!stepParam.empty()) {
      auto& step = Add<QxVmkDataAnalysisStep>("default", 1);
      step.SetStepParam(QxVmkDataAbstractStepParam::New(stepParam));
      Add<QxVmkDataSubCase>("default", 1).GetAnalysisStepGroup().PushBack(&step);
    }
    const std::string deck = ("MAT4,1,5.,6.," + thermal).append("\nMAT1,1,2.,,.3," + structural);
    ASSERT_TRUE(Read(deck));
    EXPECT_EQ(GetMaterialNumberValue(Get<QxVmkDataMaterial>(1), kDensity), kept) << deck;
    EXPECT_THAT(Messages(),
                Contains(HasSubstr("MAT4 1: a material has one density")).Times(warns ? 1 : 0))
        << deck;
  }
}

TEST_F(Materials, AHostsTangentModulusBecomesASlopeAndWhatHasNoCardIsNamed) {
  // A null set must be passed over in silence, as the two messages expected below are the only
  // ones.
  Add<QxVmkDataMaterial>("default", 1).InsertMaterialValueSetDict(Key(Density), nullptr);
  Add<QxVmkDataMaterial>("default", 2);
  SetMaterialValue(model, 1, 200000, kElasticModulus);
  // The host has the tangent of the whole curve, the card the slope against plastic strain: 2000 /
  // (1 - 2000 / 200000) = 2020.202.
  SetMaterialValue(model, 1, 2000, {MisesPlastic, TangentModulus});
  SetMaterialValue(model, 1, 250, {MisesPlastic, InitialYieldStress});
  SetMaterialValue(model, 1, 3, {AnisotropicThermal, Conductivity});
  ASSERT_TRUE(Write());
  EXPECT_THAT(Cards(), ElementsAre("MAT1,1,200000.", "MATS1,1,,PLASTIC,2020.202,1,,250."));
  EXPECT_THAT(
      Messages(),
      ElementsAre(HasSubstr("material 1: the value \"Thermal Conductivity\" is not written"),
                  "warning: material 2: it has no values; not written"));
}

TEST_F(Materials, ATableMakesANamedValueButReplacesNone) {
  const auto& material = Add<QxVmkDataMaterial>("default", 1);
  AttachFunctionToMaterialValue(model, 1, 7, kElasticModulus);
  // The value made by the first call already has function 7, and this call must leave it there.
  AttachFunctionToMaterialValue(model, 1, 8, kElasticModulus);
  const QxVmkDataMaterialValue& value = *FindMaterialValue(material, kElasticModulus);
  EXPECT_EQ(FindMaterialValueSet(material, IsotropicElastic)->GetTypeName(), "Isotropic Elastic");
  EXPECT_EQ(value.GetName(), "Elastic Modulus in X direction");
  EXPECT_EQ(value.GetType(), "expression");
  EXPECT_EQ(value.GetFunctionValue(), 7);

  const MaterialSlot unnamed = {static_cast<MaterialValueSetType>(4), MassDensity};
  EXPECT_THROW(AttachFunctionToMaterialValue(model, 1, 7, unnamed), VmkException);
  EXPECT_THROW(SetMaterialValue(model, 1, 7, unnamed), VmkException);
  // The slot that throws for material 1 is harmless here, because the model has no material 2 to
  // attach it to.
  EXPECT_NO_THROW(AttachFunctionToMaterialValue(model, 2, 7, unnamed));
}

}  // namespace
}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
