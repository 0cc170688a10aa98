#include "tests/support/deck_test.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

// The properties of these decks are of materials 5 and 6.
class ShellProperties : public DeckTest {
 protected:
  static constexpr const char* kMaterials = "\nMAT1,5,1.,,.3\nMAT1,6,2.,,.3";
  void Translate(const std::string& deck) { DeckTest::Translate(deck + kMaterials); }
  bool Read(const std::string& deck) { return DeckTest::Read(deck + kMaterials); }
};

TEST_F(ShellProperties, ComeBackAsASolverReadThem) {
  const struct {
    std::string card;
    Lines written;
    std::string message;
  } cases[] = {
      {"PSHELL,1,5,.2,5,,5", {"PSHELL,1,5,.2,5,1.,5,.833333,0."}},
      {"PSHELL,1,5,.2,5\n,0.", {"PSHELL,1,5,.2,5,1.,,.833333,0.,0.,.1"}},
      {"PSHELL,1,5,,5\n,0.,.3", {"PSHELL,1,5,,5,1.,,.833333,0.,0.,.3"}},
      {"PSHELL,1,5,.2,6", {"PSHELL,1,5,.2,5,1.,,.833333,0."}, "MID2"},
      {"PSHELL,1,5,.2,5,,6", {"PSHELL,1,5,.2,5,1.,5,.833333,0."}, "MID3"},
      {"PSHELL,1,5,.2,5\n,,,6", {"PSHELL,1,5,.2,5,1.,,.833333,0."}, "MID4"},
      {"PSHELL,1,,.2,6", {"PSHELL,1,6,.2,6,1.,,.833333,0."}, "no membrane material"},
      // A shell of neither a membrane nor a bending material has no stiffness, which solvers
      // refuse.
      {"PSHELL,1,,.2", {}, "neither MID1 nor MID2"},
      {"PSHELL,1,,.2,0", {}, "neither MID1 nor MID2"},
      {"PSHELL,1,,.2,-1", {}, "neither MID1 nor MID2"},
      {"PSHELL,1,5,.2,,,5", {}, "error 56"},
      {"PSHELL,1,5,.2,-1,,5", {}, "error 56"},
      {"PCOMP,1\n,5,.1,45.,,,,-45.", {"PCOMP,1,-.1,0.,,,,,,5,.1,45.,NO,5,.1,-45.,NO"}},
      {"PCOMP,1,,,,TSAI,,,SYM\n,5,.1", {"PCOMP,1,-.1,0.,,TSAI,,,SYM,5,.1,0.,NO"}},
      {"PCOMP,1,0.,,,PUCK\n,5,.1", {"PCOMP,1,0.,0.,,,,,,5,.1,0.,NO"}, "warning 82"},
      // A blank TREF or GE is that of the plies' materials for some solvers, and 0 for others.
      {"PCOMP,1,,,,,0.,0.\n,5,.1", {"PCOMP,1,-.05,0.,,,0.,0.,,5,.1,0.,NO"}},
      {"PCOMP,1,,,,,20.,\n,5,.1", {"PCOMP,1,-.05,0.,,,20.,,,5,.1,0.,NO"}},
      {"PCOMP,1,,,,,,.02\n,5,.1", {"PCOMP,1,-.05,0.,,,,.02,,5,.1,0.,NO"}},
      {"PCOMP,1\n,,.1", {}, "error 57"},
      {"PCOMP,1\n,5,0.,45.", {}, "error 58"},
      {"PCOMP,1\n,5,.1,45.,,,-1.-26,-45.",
       {"PCOMP,1,-.1,0.,,,,,,5,.1,45.,NO,5,.1,-45.,NO"},
       "ply 2: its T of -1.E-26 is no thickness; it takes that of the ply before it"},
  };
  for (const auto& [card, expected, message] : cases) {
    SCOPED_TRACE(card);
    Translate(card);
    EXPECT_EQ(Cards(card.substr(0, card.find(','))), expected);
    ExpectOnlyMessage(message);
  }
}

TEST_F(ShellProperties, Mid2ChoosesTheClass) {
  ASSERT_TRUE(Read("PSHELL,1,5,.1\nPSHELL,2,5,.2,-1\nPSHELL,3,5,.3,5"));
  EXPECT_EQ(Get<QxVmkDataPlaneStressProperty>(1).GetThickness(), 0.1);
  EXPECT_EQ(Get<QxVmkDataPlaneStrainProperty>(2).GetThickness(), 0.2);
  EXPECT_EQ(Get<QxVmkDataShellProperty>(3).GetElementFormulaDict().GetValue(1, 0), 1);
  EXPECT_EQ(Count(Message::PshellFieldsUnused), 3);
}

// A solver refuses the deck, and a shell would get either of the two; the first is taken.
TEST_F(ShellProperties, AnIdThatTwoKindsOfPropertyShareIsNamed) {
  for (const std::string second : {"PCOMP,1\n,5,.1", "PROD,1,5,2."}) {
    SCOPED_TRACE(second);
    Translate("PSHELL,1,5,.2\n" + second);
    EXPECT_THAT(Messages(), ElementsAre("error: in.bdf:2: " + second.substr(0, second.find(',')) +
                                        " 1: PSHELL 1 at in.bdf:1 has the id 1 too; this card is "
                                        "left out"));
    EXPECT_THAT(Cards("PSHELL"), ElementsAre(testing::StartsWith("PSHELL,1,5,.2")));
  }
}

// Fibres at 0 would put the stresses of bending at the mid-surface, where they vanish.
TEST_F(ShellProperties, OneWithoutStressFibresGetsTheSolversAtHalfTheThickness) {
  auto& shell = Add<QxVmkDataShellProperty>("Shell", 4);
  shell.SetMaterial(5);
  shell.SetThicknessGroup({.2, .2, .2, .2});
  shell.SetBendMomentOfInteriRatio(1.0);
  shell.SetTsByt(.5);
  ASSERT_TRUE(Write());
  EXPECT_THAT(Cards(), ElementsAre("PSHELL,4,5,.2,5,1.,5,.5,0."));
}

TEST_F(ShellProperties, ALaminateThatLacksItsPliesIsLeftOut) {
  Add<QxVmkDataLaminateShellProperty>("Lamina Shell", 4).SetNumberPiles(2'000'000'000);
  WriteAndFail();
  EXPECT_THAT(Cards(), IsEmpty());
  ExpectOnlyMessage("error: PCOMP 4");
}

}  // namespace
}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
