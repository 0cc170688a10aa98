/*
 * Follows PARAM cards from the deck into the analysis steps and back out. Statics wraps bulk data
 * in a static analysis with two subcases, so a test can see that a parameter reaches both steps,
 * or can change one step through StepOf and write again to make them disagree. The remaining tests
 * settle which of two values wins, which defaults stay unwritten and what is reported when a
 * parameter is not kept.
 */
#include "src/bdf/share/steps/step_settings.h"
#include "tests/support/deck_test.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

class Params : public DeckTest {
 protected:
  static std::string Statics(const std::string& bulk) {
    return "SOL 101\nCEND\nSUBCASE 1\nSUBCASE 2\nBEGIN BULK\n" + bulk + "\nENDDATA";
  }

  // Takes the first step of the subcase, which must have one, since front() on an empty vector is
  // undefined. The reference lets a test change the model between a read and a write.
  QxVmkDataAnalysisStep& StepOf(int subcase) const {
    return *GroupToVector<QxVmkDataAnalysisStep>(
                Get<QxVmkDataSubCase>(subcase).GetAnalysisStepGroup())
                .front();
  }
};

TEST_F(Params, ReachEveryStepAndFollowTheFixedLinesInTheirOrder) {
  // The parameters are given in exactly the reverse of the order expected below, so a writer that
  // kept the order of the deck would fail.
  Translate(Statics(R"(PARAM,ALPHA2,.002
    PARAM,ALPHA1,.5
    PARAM,G,.04
    PARAM,W4,200.
    PARAM,W3,100.
    PARAM,WTMASS,2.5-3
    PARAM,COUPMASS,1
    PARAM,TABS,459.5
    PARAM,SIGMA,.25)"));
  EXPECT_THAT(Messages(), IsEmpty());
  // Checked on the second subcase, because a value stored only in the first step would still be
  // written correctly.
  EXPECT_EQ(DampingOf(StepOf(2))->GetBeta(), 0.002);
  EXPECT_EQ(DampingOf(StepOf(2))->GetFrequenceForElementDamping(), 200.0);
  // Five fixed lines come first. The number 2.5-3 is Nastran's short form of 2.5e-3, hence .0025,
  // and ALPHA1 and ALPHA2 gain a second value of 0.
  EXPECT_EQ(Cards("PARAM"),
            (Lines{"PARAM,AUTOSPC,YES", "PARAM,PRGPST,YES", "PARAM,OGEOM,NO", "PARAM,POST,-1",
                   "PARAM,GRDPNT,0", "PARAM,SIGMA,.25", "PARAM,TABS,459.5", "PARAM,COUPMASS,1",
                   "PARAM,WTMASS,.0025", "PARAM,W3,100.", "PARAM,W4,200.", "PARAM,G,.04",
                   "PARAM,ALPHA1,.5,0.", "PARAM,ALPHA2,.002,0."}));
}

TEST_F(Params, DefaultsAreLeftOutExceptThoseThatRadiationNeeds) {
  Translate(Statics("PARAM,G,0.\nPARAM,WTMASS,1.\nPARAM,SIGMA,5.67-8"));
  // Six are the five fixed lines and COUPMASS, which is written even at its default of -1. G,
  // WTMASS and SIGMA are at their defaults and stay out.
  EXPECT_THAT(Cards("PARAM"), testing::SizeIs(6));
  EXPECT_EQ(Cards("PARAM").back(), "PARAM,COUPMASS,-1");

  // A radiation load added to the model is enough to bring SIGMA and TABS into the deck, TABS with
  // 273.15 although no card gave it.
  Add<QxVmkDataLoadSet>("default", 1)
      .InsertLoadGroupDict(static_cast<int>(LoadType::FaceRadiation),
                           QxVmkDataLoadGroup::New("default"));
  Write();
  EXPECT_THAT(Cards("PARAM"), testing::IsSupersetOf({"PARAM,SIGMA,5.67-8", "PARAM,TABS,273.15"}));
}

TEST_F(Params, StepsThatDisagreeAreReportedAndTheFirstDecides) {
  Translate(Statics("PARAM,WTMASS,.5\nPARAM,G,.04"));
  // Only the second step is changed, so the first still holds .5 and .04, the values expected in
  // the deck.
  auto& second = *StepParamAs<QxVmkDataStaticStepParam>(StepOf(2))->GetStructuralDynamicParam();
  second.SetWeightToMass(1.0);
  second.SetMassType(MassType::Coupled);
  second.GetAnalysisDamping()->SetGlobalDamping(0.1);
  ASSERT_TRUE(Write());
  EXPECT_THAT(Cards("PARAM"), testing::IsSupersetOf({"PARAM,WTMASS,.5", "PARAM,G,.04"}));
  // One message names all three, in the order in which they are written.
  ExpectOnlyMessage("PARAM COUPMASS, WTMASS, G: the steps disagree");
}

TEST_F(Params, OneThatEveryDeckIsWrittenWithIsNamedWhenItsValueDiffers) {
  Translate(Statics("PARAM,AUTOSPC,NO\nPARAM,POST,-1\nPARAM,GRDPNT,0\nPARAM,OGEOM,NO"));
  // POST, GRDPNT and OGEOM were given with the very values of the fixed lines, so they cause no
  // message.
  ExpectOnlyMessage("warning: PARAM AUTOSPC: not kept; the written deck has PARAM AUTOSPC YES");
  Translate("PARAM,AUTOSPC,NO");
  ExpectOnlyMessage("warning 26: PARAM AUTOSPC");
}

TEST_F(Params, OfOneGivenTwiceTheLastHoldsAndTheOtherIsNamed) {
  // One above the subcases holds over the bulk data's; of two in the bulk data, the later holds.
  Translate(
      "SOL 101\nCEND\nPARAM,WTMASS,.1\nSUBCASE 1\nBEGIN BULK\nPARAM,WTMASS,.5\n"
      "PARAM,G,.02\nPARAM,G,.04\nENDDATA");
  // The value named last is the one kept.
  EXPECT_THAT(Messages(), ElementsAre("warning: PARAM WTMASS: given as .5 and as .1; .1 is kept",
                                      "warning: PARAM G: given as .02 and as .04; .04 is kept"));
  EXPECT_EQ(StepParamAs<QxVmkDataStaticStepParam>(StepOf(1))
                ->GetStructuralDynamicParam()
                ->GetWeightToMass(),
            0.1);
  EXPECT_THAT(Cards("PARAM"), testing::IsSupersetOf({"PARAM,WTMASS,.1", "PARAM,G,.04"}));
}

TEST_F(Params, LargeDisplacementsAreWrittenButNotRead) {
  Translate(Statics("PARAM,LGDISP,1\nPARAM,K6ROT,100."));
  ExpectOnlyMessage("warning 26: PARAM LGDISP, K6ROT");
  EXPECT_THAT(Cards("PARAM"), Not(Contains("PARAM,LGDISP,1")));

  // One step with nonlinear geometry is enough for the line to be written; the first step is left
  // as it was.
  StepParamAs<QxVmkDataStaticStepParam>(StepOf(2))->SetNonlinearGeometry(NonlinearGeometry::On);
  ASSERT_TRUE(Write());
  EXPECT_THAT(Cards("PARAM"), Contains("PARAM,LGDISP,1"));
}

TEST_F(Params, OneThatNoStepHoldsIsReportedUnlessItIsTheDefault) {
  // COUPMASS is given as its default -1, so losing it changes nothing and only WTMASS is named.
  Translate("SOL 153\nCEND\nBEGIN BULK\nPARAM,WTMASS,.1\nPARAM,COUPMASS,-1\nENDDATA");
  ExpectOnlyMessage("PARAM WTMASS: no step of this analysis can hold it");
}

}  // namespace
}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
