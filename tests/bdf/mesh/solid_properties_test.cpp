/*
 * Checks which fields of a solid property survive the way through the model. The material, the
 * system CORDM and the schemes REDUCED and FULL come back, while other fields are dropped, with a
 * warning where that changes the meaning. Later tests alter the properties between Read and Write
 * to reach states that these cards do not give.
 */
#include "src/bdf/share/text/numbers.h"
#include "tests/support/deck_test.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

// The properties of these decks are of materials 5 and 6.
class SolidProperties : public DeckTest {
 protected:
  static constexpr const char* kMaterials = "\nMAT1,5,1.,,.3\nMAT1,6,2.,,.3";
  // These two hide the fixture's functions of the same names, so that each deck gets both
  // materials. The newline that starts kMaterials ends the last card of the deck.
  void Translate(const std::string& deck) { DeckTest::Translate(deck + kMaterials); }
  bool Read(const std::string& deck) { return DeckTest::Read(deck + kMaterials); }
};

// A blank ISOP is each element's own scheme and a blank CORDM each solver's own system, so both
// stay blank; what the deck gives, 0 included, comes back as given.
TEST_F(SolidProperties, KeepSystemAndIntegrationAsGivenAndWarnOfTheRest) {
  // Each case is the card, the card expected back and a part of the expected message. GRID and
  // SMECH are dropped in silence, GAUSS and PFLUID with a warning.
  const std::array<std::string, 3> cases[] = {
      {"PSOLID,1,5", "PSOLID,1,5", ""},
      {"PSOLID,1,5,,,,REDUCED", "PSOLID,1,5,,,,REDUCED", ""},
      {"PSOLID,1,5,,,,FULL", "PSOLID,1,5,,,,FULL", ""},
      {"PSOLID,1,5,0", "PSOLID,1,5,0", ""},
      {"PSOLID,1,5,0,,,,SMECH", "PSOLID,1,5,0", ""},
      {"PSOLID,1,5,-1,,GRID,FULL", "PSOLID,1,5,-1,,,FULL", ""},
      {"PSOLID,1,5,3,,,REDUCED\nCORD2R,3,,0.,0.,0.,0.,0.,1.\n,1.,0.,0.", "PSOLID,1,5,3,,,REDUCED",
       ""},
      {"PSOLID,1,5,,,,1", "PSOLID,1,5", "ISOP is left out; that of each element"},
      {"PSOLID,1,5,,THREE", "PSOLID,1,5", "network IN"},
      {"PSOLID,1,5,,,GAUSS", "PSOLID,1,5", "STRESS is left out"},
      {"PSOLID,1,5,,,,,PFLUID", "PSOLID,1,5", "FCTN"},
  };
  for (const auto& [card, expected, message] : cases) {
    SCOPED_TRACE(card);
    Translate(card);
    EXPECT_THAT(Cards("PSOLID"), ElementsAre(expected));
    ExpectOnlyMessage(message);
  }
}

TEST_F(SolidProperties, ABlankSchemeHasNoEntryAndASolidOfTheHostItsBasicSystem) {
  ASSERT_TRUE(Read("PSOLID,1,5\nPSOLID,2,5,,,,FULL"));
  // A blank scheme must be a missing key, not a 0, since the writer has to tell it from a given
  // one. The default of 0 below makes a missing FULL fail the check.
  EXPECT_FALSE(Get<QxVmkDataProperty>(1).GetElementFormulaDict().HasKey(
      Key(ElementFormula::FullIntegration)));
  EXPECT_EQ(Get<QxVmkDataProperty>(2).GetElementFormulaDict().GetValue(
                Key(ElementFormula::FullIntegration), 0),
            1);
  // The basic system is written as an explicit 0, because a blank would leave the choice to the
  // solver. Property 1 is untouched and keeps its blank.
  Get<QxVmkDataProperty>(2).SetMatrixCoordSystem(0);
  ASSERT_TRUE(Write());
  EXPECT_THAT(Cards("PSOLID"), ElementsAre("PSOLID,1,5", "PSOLID,2,5,0,,,FULL"));
}

TEST_F(SolidProperties, OfTheAxisymmetricOnesOnlyPlaneStrainHasACard) {
  // The MID2 of -1 makes property 2 a plane strain one. Changing its type id below leaves its
  // class as it is, and it is written as a PLPLANE, while property 1 gets a message instead of
  // such a card.
  ASSERT_TRUE(Read("PAXSYMH,1,5\nPSHELL,2,6,.1,-1"));
  Get<QxVmkDataProperty>(2).SetTypeId(PropertyType::AxisymSolid);
  ASSERT_TRUE(Write());
  EXPECT_THAT(Cards("PLPLANE"), ElementsAre("PLPLANE,2,6"));
  EXPECT_THAT(Messages(), ElementsAre(HasSubstr("warning 59"), HasSubstr("property 1: an axi")));
}

}  // namespace
}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
