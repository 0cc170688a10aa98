#include "tests/support/deck_test.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

// The properties of these decks are of materials 5 and 6.
class SolidProperties : public DeckTest {
 protected:
  static constexpr const char* kMaterials = "\nMAT1,5,1.,,.3\nMAT1,6,2.,,.3";
  void Translate(const std::string& deck) { DeckTest::Translate(deck + kMaterials); }
  bool Read(const std::string& deck) { return DeckTest::Read(deck + kMaterials); }
};

TEST_F(SolidProperties, KeepSystemAndIntegrationAndWarnOfTheRest) {
  const std::array<std::string, 3> cases[] = {
      {"PSOLID,1,5,0,,,,SMECH", "PSOLID,1,5,,,,REDUCED", ""},
      {"PSOLID,1,5,-1,,,FULL", "PSOLID,1,5,-1,,,FULL", ""},
      {"PSOLID,1,5,,,,1", "PSOLID,1,5,,,,REDUCED", "ISOP"},
      {"PSOLID,1,5,,THREE", "PSOLID,1,5,,,,REDUCED", "network IN"},
      {"PSOLID,1,5,,,,,PFLUID", "PSOLID,1,5,,,,REDUCED", "FCTN"},
  };
  for (const auto& [card, expected, message] : cases) {
    SCOPED_TRACE(card);
    Translate(card);
    EXPECT_THAT(Cards("PSOLID"), ElementsAre(expected));
    ExpectOnlyMessage(message);
  }
}

TEST_F(SolidProperties, OfTheAxisymmetricOnesOnlyPlaneStrainHasACard) {
  ASSERT_TRUE(Read("PAXSYMH,1,5\nPSHELL,2,6,.1,-1"));
  Get<QxVmkDataProperty>(2).SetTypeId(PropertyType::AxisymSolid);
  ASSERT_TRUE(Write());
  EXPECT_THAT(Cards("PLPLANE"), ElementsAre("PLPLANE,2,6"));
  EXPECT_THAT(Messages(), ElementsAre(HasSubstr("warning 59"), HasSubstr("property 1: an axi")));
}

}  // namespace
}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
