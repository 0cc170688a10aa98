/*
 * Puts CWELD, CFAST, PWELD and PFAST cards through a read and a write, and compares the cards and
 * messages that come out. Beside supplies the cube, shells, property and material that a connector
 * needs, so a row of a table holds little more than the card under test. Most tests use Translate
 * for the whole round trip; the last one reads, alters the model by hand and then writes, to reach
 * a state that no card gives.
 */
#include "tests/support/deck_test.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

using Welds = DeckTest;

// What a connector of the deck names: its property, and the shells or properties of its patches,
// on the cube.
std::string Beside(const std::string& card) {
  // The order of these tests matters, because CWELD and PWELD contain the letters EL themselves.
  // With PARTPAT asked first, CWELD,9,7,5,PARTPAT gets properties 10 and 20, while a CWELD with
  // ALIGN or GRIDID falls into the second branch and gets shells 10 and 20 on property 11. A PFAST
  // card matches neither and gets the cube alone.
  std::string cards = kCube;
  if (card.find("PARTPAT") != std::string::npos || card.find("PROP") != std::string::npos) {
    cards += "PSHELL,10,5,.1\nPSHELL,20,5,.1\n";
  } else if (card.find("EL") != std::string::npos) {
    cards += "CQUAD4,10,11,1,2,3,4\nCQUAD4,20,11,5,6,7,8\nPSHELL,11,5,.1\n";
  }
  if (card.starts_with("CWELD")) cards += "PWELD,7,5,.5\n";
  if (card.starts_with("CFAST")) cards += "PFAST,7,.5\n";
  if (card.starts_with("PWELD")) cards += "MAT1,3,1.,,.3\n";
  return cards;
}

std::string NameOf(const std::string& card) { return card.substr(0, card.find(',')); }

// Starts with a line break so that it can follow a card directly. It defines the system 3 that the
// MCID fields below name.
const std::string kSystem = "\nCORD2R,3,,0.,0.,0.,0.,0.,1.\n,1.,0.,0.";

TEST_F(Welds, ComeBackFieldByFieldOrSayWhatIsLost) {
  // A blank GS is written as GA: ELPAT,1,2 without GS comes back with 1 in that field. An MCID of
  // 3 is dropped with a message, while -1 goes without one.
  const struct {
    std::string card, written, warning;
  } cases[] = {
      {"CWELD,9,7,5,PARTPAT\n,10,20", "CWELD,9,7,5,PARTPAT,,,,,10,20"},
      {"CWELD,9,7,5,ELEMID\n,10", "CWELD,9,7,5,ELEMID,,,,,10"},
      {"CWELD,9,7,,ELPAT,1,2,,3\n,10,20" + kSystem, "CWELD,9,7,1,ELPAT,1,2,,,10,20", "MCID"},
      {"CWELD,9,7,,ALIGN,1,2,,-1", "CWELD,9,7,1,ALIGN,1,2"},
      {"CWELD,9,7,5,GRIDID,,,QT\n,1,2,3,4\n,6,7,8", "CWELD,9,7,5,GRIDID,,,QT,,1,2,3,4,,,,,6,7,8"},
      {"CWELD,9,7,5,GRIDID,,,T,3\n,1,2,3" + kSystem, "CWELD,9,7,5,GRIDID,,,T,,1,2,3", "warning 72"},
      {"CWELD,9,7,5,GRIDID,,,Q\n,1,2,3,4,,6", "CWELD,9,7,5,GRIDID,,,,,1,2,3,4,6", "mid-side"},
      {"CFAST,9,7,PROP,10,20,5", "CFAST,9,7,PROP,10,20,5"},
      {"CFAST,9,7,ELEM,10,20,,1,2", "CFAST,9,7,ELEM,10,20,1,1,2"},
      // The model places a connector by one node, and GA is given.
      {"CFAST,9,7,ELEM,10,20,,1,2\n,1.,2.,3.", "CFAST,9,7,ELEM,10,20,1,1,2", "XS, YS, ZS"},
      {"CWELD,9,7,,ELPAT,1,2\n,10,20\n,1.,2.,3.", "CWELD,9,7,1,ELPAT,1,2,,,10,20", "XS, YS, ZS"},
      {"CWELD,9,7,,ALIGN,1,2\n,1.,2.,3.", "CWELD,9,7,1,ALIGN,1,2", "XS, YS, ZS"},
      {"PWELD,7,3,.5,,,OFF", "PWELD,7,3,.5"},
      {"PWELD,7,3,.5,,,,,SPOT", "PWELD,7,3,.5", "TYPE"},
      {"PFAST,7,.5,-1,,1.,2.,3.,4.\n,5.,6.,7.,.1", "PFAST,7,.5,,,1.,2.,3.,4.,5.,6.,7.,.1"},
      {"PFAST,7,.5,0,1,1.", "PFAST,7,.5,,,1.,0.,0.,0.,0.,0.,0.,0.", "MCID"},
  };
  for (const auto& [card, expected, warning] : cases) {
    SCOPED_TRACE(card);
    Translate(card + Beside(card));
    // ElementsAre with one card also fails if the connector is written twice.
    EXPECT_THAT(Cards(NameOf(card)), ElementsAre(expected));
    ExpectOnlyMessage(warning);
  }
}

TEST_F(Welds, APlaceGivenAsAPointBecomesAGrid) {
  const std::pair<std::string, std::string> cases[] = {
      {"CWELD,9,7,,ELPAT\n,10,20\n,1.,2.,3.", "CWELD,9,7,41,ELPAT,,,,,10,20"},
      {"CFAST,9,7,PROP,10,20\n,1.,2.,3.", "CFAST,9,7,PROP,10,20,41"},
  };
  for (const auto& [card, expected] : cases) {
    // GRID 40 fixes the number to expect: the point 1.,2.,3. becomes grid 41, which the connector
    // then names as its GS.
    Translate("GRID,40\n" + card + Beside(card));
    EXPECT_THAT(Cards("GRID"), Contains("GRID,41,0,1.,2.,3.,0"));
    EXPECT_THAT(Cards(NameOf(card)), ElementsAre(expected));
    ExpectOnlyMessage("new grid");
  }
}

// The connector names the property, so its shells cannot move to copies. Where they all have one
// section the property holds it; where they differ, their own angle and offset are lost.
TEST_F(Welds, TheShellsOfAPatchStayOnItsProperty) {
  // Both connectors name properties 10 and 11, so one set of expectations serves the two kinds.
  for (const std::string connector : {"CWELD,9,7,5,PARTPAT\n,10,11", "CFAST,9,7,PROP,11,10,5"}) {
    SCOPED_TRACE(connector);
    Translate(connector + kCube + (connector.starts_with("CWELD") ? "PWELD,7,5,.5" : "PFAST,7,.5") +
              R"(
      PSHELL,10,5,.1,5
      PSHELL,11,5,.1,5
      CTRIA3,1,10,1,2,3,30.,.5
      CTRIA3,2,11,1,2,3,30.,.5
      CTRIA3,3,11,1,2,3,45.
      CTRIA3,4,11,1,2,3,30.,.5)");
    // Listed by element: shell 1 is still on 10, and shells 2, 3 and 4 are still on 11 although
    // their angles differ.
    EXPECT_THAT(ToVector(Elements(ElementType::Tria3).GetPropertyGroup()),
                ElementsAre(10, 11, 11, 11));
    // Shell 1 is alone on property 10, so its 30 degrees and .5 can be held there and are written
    // back on its card. On property 11 the angles are 30, 45 and 30, and those shells come back
    // with a blank angle and offset 0.
    EXPECT_EQ(Get<QxVmkDataShellProperty>(10).GetMatrixAngle(), 30.0);
    EXPECT_EQ(Get<QxVmkDataShellProperty>(10).GetMidSurfaceOffset(), 0.5);
    EXPECT_THAT(Cards("CTRIA3"), ElementsAre(testing::StartsWith("CTRIA3,1,10,1,2,3,30.,.5,"),
                                             testing::StartsWith("CTRIA3,2,11,1,2,3,,0.,"),
                                             testing::StartsWith("CTRIA3,3,11,1,2,3,,0.,"),
                                             testing::StartsWith("CTRIA3,4,11,1,2,3,,0.,")));
    // Shell 3 had no ZOFFS, so it is named for THETA only.
    EXPECT_THAT(Messages(),
                ElementsAre(testing::ContainsRegex("CTRIA3 2, 3, 4: .*THETA is left out"),
                            testing::ContainsRegex("CTRIA3 2, 4: .*ZOFFS is left out")));
  }
}

TEST_F(Welds, ARefusedCardLeavesNothingBehind) {
  // PWELD 7 and PFAST 8 exist, so the refusals come from the connectors: ALIGN with one grid, the
  // unknown word GLUE, and ELPAT on a CFAST.
  Translate("CWELD,1,7,,ALIGN,1\nCWELD,2,7,,GLUE\nCFAST,3,8,ELPAT,10,20\nPWELD,7,5,.5\nPFAST,8,.5" +
            kCube);
  EXPECT_THAT(Messages(),
              UnorderedElementsAre(HasSubstr("error 73: CWELD 1"), HasSubstr("error 74: CWELD 2"),
                                   HasSubstr("error 75: CFAST 3")));
  // No element set may remain from a connector that was begun and then refused.
  EXPECT_THAT(All<QxVmkDataMeshElementSet>(), IsEmpty());
  EXPECT_THAT(Cards("CWELD"), IsEmpty());
  EXPECT_THAT(Cards("CFAST"), IsEmpty());
}

TEST_F(Welds, AFastenerOfAKindWithoutTypeWordIsNotWritten) {
  // Beside needs only the words it looks for, so a shortened card is enough to get the two PSHELLs
  // and the PFAST.
  ASSERT_TRUE(Read("CFAST,9,7,PROP,10,20,5" + Beside("CFAST,PROP")));
  auto& option = *All<QxVmkDataElementFastenerOption>().at(0);
  // Align is a type that CWELD has a word for and CFAST has not, so the write has to fail and name
  // element 9.
  option.GetElementWeldOption()->SetWeldConnectType(WeldConnectType::Align);
  WriteAndFail();
  EXPECT_THAT(Cards("CFAST"), IsEmpty());
  EXPECT_THAT(Messages(), Contains(HasSubstr("error: element 9")));
}

}  // namespace
}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
