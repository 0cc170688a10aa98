/*
 * Follows modal damping tables from the SDAMPING selection of a subcase to the steps of the model
 * and back to TABDMP1 cards. Each test reads a small frequency response deck, then looks at the
 * steps, the functions or the written cards and messages. The selecting step decides whether a
 * table is written: one that no dynamic step uses stays in the model but gets no card.
 */
#include "src/bdf/share/lookup/type_names.h"
#include "src/bdf/share/steps/steps.h"
#include "src/bdf/share/text/numbers.h"
#include "tests/support/deck_test.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

using ModalDamping = DeckTest;

TEST_F(ModalDamping, ReachesEveryStepThatSelectsIt) {
  ASSERT_TRUE(Read(R"(SOL 111
                      CEND
                      METHOD=1
                      FREQ=1
                      DLOAD=1
                      SUBCASE 1
                      SDAMPING=3
                      SUBCASE 2
                      SDAMPING=4
                      SUBCASE 3
                      SDAMPING=3
                      SUBCASE 4
                      SDAMPING=5
                      BEGIN BULK
                      TABDMP1,3,CRIT
                      ,0.,.02,100.,.05,ENDT
                      TABDMP1,4
                      ,0.,.04,ENDT
                      TABDMP1,5,Q
                      ,0.,10.,ENDT
                      TABLED1,5
                      ,0.,1.,ENDT)"));
  using Damping = std::tuple<bool, ModalDampingType, int>;
  // Filled in the order of `AllSteps`, so the four entries compared below stand for subcases 1 to
  // 4. Subcases 1 and 3 share table 3.
  std::vector<Damping> dampings;
  for (const auto& [place, step] : AllSteps(model)) {
    if (StepTypeOf(*step) != StepType::ModalHarmonic) continue;
    const auto* damping = GetStepStructuralDynamicParam(step->GetStepParam())->GetAnalysisDamping();
    dampings.emplace_back(damping->GetModalDampingEnable(), damping->GetModalDampingType(),
                          damping->GetFunction());
  }
  // TABDMP1 5 arrives as function 6, because TABLED1 5 has the same id and functions share one
  // numbering. The step must follow the new number.
  EXPECT_THAT(dampings, ElementsAre(Damping(true, ModalDampingType::Critical, 3),
                                    Damping(true, ModalDampingType::Structural, 4),
                                    Damping(true, ModalDampingType::Critical, 3),
                                    Damping(true, ModalDampingType::QualityFactor, 6)));
  EXPECT_EQ(GetFunctionKind(Get<QxVmkDataFunction>(3)), FunctionXType::ModalDamping);
  EXPECT_THAT(ToVector(Get<QxVmkDataFunction>(3).GetYDataGroup()), ElementsAre(.02, .05));

  // Writing changes nothing in the model, not even a table that serves elsewhere as well.
  Get<QxVmkDataFunction>(4).GetXTypeGroup().Set(0, Key(FunctionXType::Frequency));
  // Function 4 now claims to run over frequency, yet subcase 2 still selects it as damping. The
  // writer must give it a TABDMP1 card and leave the stored type as it is.
  ASSERT_TRUE(Write());
  EXPECT_EQ(GetFunctionKind(Get<QxVmkDataFunction>(4)), FunctionXType::Frequency);
  EXPECT_THAT(Cards("TABDMP1"), Contains(HasSubstr("TABDMP1,4,G,")));
}

// A word that no solver takes would be held as no type, which is written blank and so read as G.
TEST_F(ModalDamping, ATypeOtherThanGCritOrQRefusesTheCard) {
  // SDAMPING selects the very table that is refused, so the deck also covers a selection whose
  // card is gone.
  Translate(
      "SOL 111\nCEND\nMETHOD=1\nFREQ=1\nDLOAD=1\nSDAMPING=3\nBEGIN BULK\nEIGRL,1,,,2\n"
      "FREQ1,1,1.,1.\nGRID,1\nFORCE,7,1,,1.,1.\nRLOAD1,1,7,,,9\nTABLED1,9\n,0.,1.,ENDT\n"
      "TABDMP1,3,KRIT\n,0.,.02,ENDT");
  EXPECT_THAT(Messages(), Contains("error: TABDMP1 3: its TYPE \"KRIT\" is none of G, CRIT and Q; "
                                   "card left out"));
  EXPECT_THAT(Cards("TABDMP1"), IsEmpty());
}

TEST_F(ModalDamping, ATableThatDampsNoDynamicStepIsKeptButNamed) {
  const std::string bulk = R"(
    EIGRL,1,,,2
    FREQ1,1,1.,1.
    GRID,1
    FORCE,7,1,,1.,1.
    RLOAD1,1,7,,,9
    TABLED1,9
    ,0.,1.,ENDT
    TABDMP1,3,CRIT,1
    ,0.,.02,ENDT
    TABDMP1,4
    ,0.,.04,ENDT)";
  // The same bulk data is read three ways: with a dynamic step that selects table 3, with a static
  // one that does, and with no case control at all.
  const std::string dynamic = "SOL 111\nCEND\nMETHOD=1\nFREQ=1\nDLOAD=1\nSDAMPING=3\nBEGIN BULK";
  const std::string statics = "SOL 101\nCEND\nSDAMPING=3\nBEGIN BULK";
  Translate(dynamic + bulk);
  // The id, CRIT and six blanks fill the eight data fields of the first line, so the points start
  // on the next one.
  EXPECT_THAT(Cards("TABDMP1"), ElementsAre("TABDMP1,3,CRIT,,,,,,,0.,.02,ENDT"));
  EXPECT_THAT(Messages(), ElementsAre("warning: TABDMP1 3: the extrapolation flag is left out",
                                      "warning: TABDMP1 4: no dynamic analysis step selects it; "
                                      "not written back"));
  for (const std::string& deck : {statics + bulk, std::string(bulk)}) {
    Translate(deck);
    EXPECT_THAT(Cards("TABDMP1"), IsEmpty());
    // The functions of TABLED1 9 and of both damping tables stay in the model, though neither
    // damping table is written.
    EXPECT_THAT(All<QxVmkDataFunction>(), testing::SizeIs(3));
    EXPECT_THAT(Messages(),
                Contains(HasSubstr("TABDMP1 3, 4: no dynamic analysis step selects it")));
  }
}

}  // namespace
}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
