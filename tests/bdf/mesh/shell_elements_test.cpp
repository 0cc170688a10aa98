#include "tests/support/deck_test.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

// The shells of these decks stand on the cube, and their properties are of its material.
class ShellElements : public DeckTest {
 protected:
  // A deck that was written holds the cube already.
  static std::string OnCube(const std::string& deck) {
    return deck.find("GRID") == std::string::npos ? deck + kCube : deck;
  }
  void Translate(const std::string& deck) { DeckTest::Translate(OnCube(deck)); }
  bool Read(const std::string& deck) { return DeckTest::Read(OnCube(deck)); }
};

const std::string kShell = "PSHELL,1,5,.2,5,,5\n";

TEST_F(ShellElements, KeepAngleOffsetAndThicknessesInEachCardsOwnFields) {
  const struct {
    std::string card;
    std::string written;
  } cases[] = {
      {"CTRIA3,7,1,1,2,3,30.,.5\n,,1,2.,,3.", "CTRIA3,7,1,1,2,3,30.,.5,,,,.4,.2,.6"},
      {"CTRIA6,7,1,1,2,3,4,5,6\n,30.,.5,2.,,3.,1", "CTRIA6,7,1,1,2,3,4,5,6,30.,.5,.4,.2,.6"},
      {"CQUAD4,7,1,1,2,3,4,30.,.5\n,,1,2.,,3.,4.", "CQUAD4,7,1,1,2,3,4,30.,.5,,,.4,.2,.6,.8"},
      {"CQUAD8,7,1,1,2,3,4,5,6\n,7,,2.,,3.,4.,30.,.5\n,1",
       "CQUAD8,7,1,1,2,3,4,5,6,7,0,.4,.2,.6,.8,30.,.5"},
      {"CQUAD4,7,1,1,2,3,4\n,,,.3", "CQUAD4,7,1,1,2,3,4,,0.,,,.3,.2,.2,.2"},
      {"CQUAD4,7,1,1,2,3,4,,.5", "CQUAD4,7,1,1,2,3,4,,.5,,,.2,.2,.2,.2"},
      {"CQUAD4,7,1,1,2,3,4,0.,0.\n,,,.2,.2", "CQUAD4,7,1,1,2,3,4,,0.,,,.2,.2,.2,.2"},
      // A blank corner is the PSHELL's T, a corner given as 0 is none; all four at 0 a solver
      // refuses, as it did the deck.
      {"CQUAD4,7,1,1,2,3,4\n,,,0.,.3", "CQUAD4,7,1,1,2,3,4,,0.,,,0.,.3,.2,.2"},
      {"CTRIA3,7,1,1,2,3\n,,,0.,0.,0.", "CTRIA3,7,1,1,2,3,,0.,,,,0.,0.,0."},
      {"CQUAD8,7,1,1,2,3,4,5,6\n,7,8,,0.", "CQUAD8,7,1,1,2,3,4,5,6,7,8,.2,0.,.2,.2,,0."},
  };
  for (const auto& [card, expected] : cases) {
    Translate(kShell + card);
    EXPECT_THAT(Cards(card.substr(0, card.find(','))), ElementsAre(expected));
    EXPECT_THAT(Messages(), IsEmpty()) << card;
  }
}

// A PSHELL's T however small is written, so a corner of 0 beside it is written as 0 too, or the
// deck read again would take the corner from the PSHELL.
TEST_F(ShellElements, ACornerOfZeroBesideTheSmallestThicknessStays) {
  Translate("PSHELL,1,5,1.-13,5,,5\nCQUAD4,7,1,1,2,3,4\n,,,0.,.3");
  EXPECT_THAT(Cards("CQUAD4"), ElementsAre("CQUAD4,7,1,1,2,3,4,,0.,,,0.,.3,1.-13,1.-13"));
  const Lines once = Cards();
  Translate(std::string(written));
  EXPECT_EQ(Cards(), once);
}

// The second shell of each property keeps its section, so the first needs a copy.
TEST_F(ShellElements, AnOwnPropertyCopiesTheRestOfItsSource) {
  Translate(R"(
    PSHELL,1,5,.2,5,2.,,.5,7.
    ,-.05,.03
    PSHELL,2,5,.2,,,,,7.
    PSHELL,3,5,.2,-1,,,,7.
    PCOMP,4,-1.,7.,100.,HILL,20.,.1,SYM
    ,5,.1,45.,YES,6,.2
    MAT1,6,2.,,.3
    CQUAD8,1,1,1,2,3,4,5,6
    ,7,8,.4,,,,10.
    CQUAD8,2,2,1,2,3,4,5,6
    ,7,8,,,,,20.
    CTRIA3,3,3,1,2,3,30.
    CTRIA3,4,4,1,2,3,40.
    CQUAD8,11,1,1,2,3,4,5,6
    CQUAD8,12,2,1,2,3,4,5,6
    CTRIA3,13,3,1,2,3
    CTRIA3,14,4,1,2,3)");
  EXPECT_THAT(Cards(), testing::IsSupersetOf({
                           "PSHELL,5,5,.2,5,2.,,.5,7.,-.05,.03",
                           "PSHELL,6,5,.2,,,,,7.",
                           "PSHELL,7,5,.2,-1,,,,7.",
                           "PCOMP,8,-1.,7.,100.,HILL,20.,.1,SYM,5,.1,45.,YES,6,.2,0.,NO",
                           "CQUAD8,1,5,1,2,3,4,5,6,7,8,.4,.2,.2,.2,10.,0.",
                           "CQUAD8,2,6,1,2,3,4,5,6,7,8,,,,,20.",
                           "CTRIA3,3,7,1,2,3,30.",
                           "CTRIA3,4,8,1,2,3,40.",
                       }));
}

// Each copy holds the corners of its shells, but the T of its source, which a solver may take for
// the bending stiffness.
TEST_F(ShellElements, ShellsOfOneSectionShareOnePropertyThatKeepsItsThickness) {
  Translate(R"(
    PSHELL,1,5,.1,5
    CTRIA3,1,1,1,2,3
    ,,,.09,.11,.1
    CTRIA3,2,1,1,2,3,30.
    CTRIA3,3,1,1,2,3
    ,,,.09,.11,.1
    CTRIA3,4,1,1,2,3,30.
    CTRIA3,5,1,1,2,3)");
  const Lines once = {
      "PSHELL,1,5,.1,5,1.,,.833333,0.",      "PSHELL,2,5,.1,5,1.,,.833333,0.",
      "PSHELL,3,5,.1,5,1.,,.833333,0.",      "CTRIA3,1,2,1,2,3,,0.,,,,.09,.11,.1",
      "CTRIA3,2,3,1,2,3,30.,0.,,,,.1,.1,.1", "CTRIA3,3,2,1,2,3,,0.,,,,.09,.11,.1",
      "CTRIA3,4,3,1,2,3,30.,0.,,,,.1,.1,.1", "CTRIA3,5,1,1,2,3,,0.,,,,.1,.1,.1",
  };
  const auto shells = [this] {
    Lines cards = Cards("PSHELL");
    for (const std::string& card : Cards("CTRIA3")) cards.push_back(card);
    return cards;
  };
  EXPECT_EQ(shells(), once);
  EXPECT_THAT(ToVector(Get<QxVmkDataShellProperty>(2).GetThicknessGroup()),
              ElementsAre(.09, .11, .1, .1, .1));

  Translate(std::string(written));
  EXPECT_EQ(shells(), once);
  EXPECT_THAT(Messages(), IsEmpty());
}

// So a deck that was written with copies comes back with them, and no more.
TEST_F(ShellElements, APropertyWhoseShellsAllShareASectionTakesItItself) {
  const struct {
    std::string deck;
    Lines properties;
  } cases[] = {
      {"PSHELL,1,5,.1,5\nCQUAD4,1,1,1,2,3,4,30.,.5\nCQUAD4,2,1,1,2,3,4,30.,.5",
       {"PSHELL,1,5,.1,5,1.,,.833333,0."}},
      {"PSHELL,1,5,.1,5\nCQUAD4,1,1,1,2,3,4\n,,,.09,.11,.1,.1", {"PSHELL,1,5,.1,5,1.,,.833333,0."}},
      {"PCOMP,1\n,5,.1,0.,YES\nCQUAD4,1,1,1,2,3,4,30.\nCQUAD4,2,1,1,2,3,4,45.",
       {"PCOMP,1,-.05,0.,,,,,,5,.1,0.,YES", "PCOMP,2,-.05,0.,,,,,,5,.1,0.,YES",
        "PCOMP,3,-.05,0.,,,,,,5,.1,0.,YES"}},
  };
  for (const auto& [deck, properties] : cases) {
    SCOPED_TRACE(deck);
    Translate(deck);
    const Lines elements = Cards("CQUAD4");
    const std::string name = properties.front().substr(0, properties.front().find(','));
    EXPECT_EQ(Cards(name), properties);
    Translate(std::string(written));
    EXPECT_EQ(Cards(name), properties);
    EXPECT_EQ(Cards("CQUAD4"), elements);
  }
}

// A solver puts a blank fibre on the face of each shell, whose thickness may be its own, and a
// given one where the deck says.
TEST_F(ShellElements, BlankFibresFollowTheShellsThicknessAndGivenOnesStay) {
  const struct {
    std::string fibres;
    std::string copy;
  } cases[] = {
      {"", "PSHELL,2,5,.01,5,1.,,.833333,0."},
      {"\n,-.005,.005", "PSHELL,2,5,.01,5,1.,,.833333,0.,-.005,.005"},
      {"\n,-.004", "PSHELL,2,5,.01,5,1.,,.833333,0.,-.004,.006"},
      {"\n,,.004", "PSHELL,2,5,.01,5,1.,,.833333,0.,-.006,.004"},
  };
  for (const auto& [fibres, copy] : cases) {
    SCOPED_TRACE(fibres);
    Translate("PSHELL,1,5,.01,5" + fibres +
              "\nCTRIA3,7,1,1,2,3\n,,,.012,.012,.012\nCTRIA3,8,1,1,2,3");
    EXPECT_EQ(Cards("PSHELL").at(1), copy);
    const Lines once = Cards();
    Translate(std::string(written));
    EXPECT_EQ(Cards(), once);
  }
  Translate("PSHELL,1,5,,5\nCTRIA3,7,1,1,2,3\n,,,1.,2.,3.\nCTRIA3,8,1,1,2,3\n,,,1.,1.,1.");
  EXPECT_THAT(Cards("PSHELL"),
              ElementsAre("PSHELL,1,5,,5,1.,,.833333,0.", "PSHELL,2,5,,5,1.,,.833333,0.",
                          "PSHELL,3,5,,5,1.,,.833333,0."));
}

// Their cards would give them alike, however the deck gives the thickness or the angle.
TEST_F(ShellElements, ShellsWhoseSectionsTheDeckWritesAlikeShareOneProperty) {
  Translate(R"(
    PSHELL,1,5,.01,5
    CTRIA3,1,1,1,2,3,30.
    ,,1,.7,.7,.7
    CTRIA3,2,1,1,2,3,30.000001
    ,,,.007,.007,.007
    CTRIA3,3,1,1,2,3
    ,,1,1.1,1.1,1.1
    CTRIA3,4,1,1,2,3
    ,,,.011,.011,.011
    CTRIA3,5,1,1,2,3,1.-12)");
  EXPECT_THAT(ToVector(Elements(ElementType::Tria3).GetPropertyGroup()),
              ElementsAre(2, 2, 3, 3, 1));
  EXPECT_THAT(Cards("PSHELL"), testing::SizeIs(3));
}

// Bulk data alone may be a mesh whose properties lie elsewhere, so the shell keeps its property's
// id, which no property of its own takes; in a deck with case control it would be left out.
TEST_F(ShellElements, AMissingPropertyKeepsItsIdAndNoOwnPropertyTakesIt) {
  Translate(kShell + "CQUAD4,7,1,1,2,3,4,30.\nCTRIA3,8,2,1,2,3\nCTRIA3,9,1,1,2,3");
  EXPECT_THAT(Cards("CTRIA3"), ElementsAre("CTRIA3,8,2,1,2,3", testing::StartsWith("CTRIA3,9,1,")));
  EXPECT_EQ(Get<QxVmkDataShellProperty>(3).GetMatrixAngle(), 30.0);
  EXPECT_THAT(Messages(), Contains("warning: in.bdf:3: CTRIA3 8: PID \"2\" names nothing in this "
                                   "bulk data, which has no case control and may be part of a "
                                   "deck; kept as it is"));

  Translate("SOL 101\nCEND\nBEGIN BULK\n" + kShell + "CTRIA3,8,2,1,2,3" + kCube);
  EXPECT_THAT(Cards("CTRIA3"), IsEmpty());
  EXPECT_THAT(Messages(), Contains("error: in.bdf:5: CTRIA3 8: PID \"2\" names nothing; it must "
                                   "name a shell property; card left out"));
}

TEST_F(ShellElements, FindTheirPropertyBehindASpringsOfTheSameId) {
  Translate(kShell + "PELAS,1,100.\nCTRIA3,7,1,1,2,3\nCTRIA3,8,1,1,2,3,30.");
  EXPECT_THAT(Cards("CTRIA3"), ElementsAre("CTRIA3,7,1,1,2,3,,0.,,,,.2,.2,.2",
                                           "CTRIA3,8,2,1,2,3,30.,0.,,,,.2,.2,.2"));
}

TEST_F(ShellElements, WarnOfWhatTheModelCannotHold) {
  const std::string laminate = "PCOMP,1,,,,,,,SYM\n,5,.1\n";
  const std::pair<std::string, std::string> cases[] = {
      {kShell + "CQUAD4,7,1,1,2,3,4,5\nCORD2R,5,,0.,0.,0.,0.,0.,1.\n,1.,0.,0.",
       "warning 76: CQUAD4 7"},
      {kShell + "CQUAD4,7,1,1,2,3,4,0", ""},
      {"PSHELL,1,6,.2,6,,6\nMAT8,6,9.,1.,.3,1.\nCQUAD4,7,1,1,2,3,4,0", "MCID 0"},
      {kShell + "CQUADR,7,1,1,2,3,4", "kept as a CQUAD4"},
      {laminate + "CQUAD4,7,1,1,2,3,4,0", "MCID 0"},
      {laminate + "CQUAD4,7,1,1,2,3,4,,.5", "ZOFFS"},
      {laminate + "CQUAD4,7,1,1,2,3,4\n,,,.2,.2,.2,.2", ""},
      {"PSHELL,1,5,.2\nCQUAD4,7,1,1,2,3,4\n,,,.3", "corner thicknesses"},
  };
  for (const auto& [deck, message] : cases) {
    SCOPED_TRACE(deck);
    Translate(deck);
    ExpectOnlyMessage(message);
    EXPECT_THAT(Cards("CQUAD4"), ElementsAre(testing::StartsWith("CQUAD4,7,1,")));
  }
}

TEST_F(ShellElements, AxisymmetricOnesHaveTheirAngleBehindNineGrids) {
  ASSERT_TRUE(Read("PSHELL,1,5,.1\nCQUAD4,7,1,1,2,3,4,30.\nCQUAD8,8,1,1,2,3,4,5,6\n,7,8,,,,,40."));
  Elements(ElementType::Quad4).SetType(ElementType::AxisymQuad4);
  Elements(ElementType::Quad8).SetType(ElementType::AxisymQuad8);
  ASSERT_TRUE(Write());
  EXPECT_THAT(Cards("CQUADX"),
              ElementsAre("CQUADX,7,2,1,2,3,4,,,,,,30.", "CQUADX,8,3,1,2,3,4,5,6,7,8,,40."));
}

}  // namespace
}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
