/*
 * Reads small decks with rigid element cards into the model, writes them back and compares the
 * cards and messages that result. Translate does both steps in one call, while a separate Read and
 * Write let a test change the model in between. RBAR and RBAR1 come out as an RBE2 whose first
 * grid is the independent one. The decks share five grids, so that the rigid cards have something
 * to tie.
 */
#include "tests/support/deck_test.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

using RigidElements = DeckTest;

const std::string kGrids = "GRID,1\nGRID,2\nGRID,3\nGRID,4\nGRID,5\n";

TEST_F(RigidElements, ComeBackAsTheSameTieOrSayWhatIsLost) {
  // The end with the independent components becomes the RBE2's grid: RBAR,9,1,2,,123456,246 holds
  // grid 2 and ties 246 of grid 1, hence RBE2,9,2,246,1. The groups of an RBE3 merge without loss
  // if weight and components agree, in whatever order the digits stand (321 is 123); otherwise the
  // first group's values serve for all the grids and a warning says so.
  const struct {
    std::string card, written, warning;
  } cases[] = {
      {"RBE2,9,5,123,1,THRU,3", "RBE2,9,5,123,1,2,3"},
      {"RBE2,9,5,123,1,2,0.", "RBE2,9,5,123,1,2"},
      {"RBE2,9,5,123,1,2,1.-5", "RBE2,9,5,123,1,2", "ALPHA"},
      {"RBAR,9,1,2,123456", "RBE2,9,1,123456,2"},
      {"RBAR,9,1,2,123456,0,,13", "RBE2,9,1,13,2"},
      {"RBAR,9,1,2,,123456,246,,1.-5", "RBE2,9,2,246,1", "ALPHA"},
      {"RBAR1,9,1,2", "RBE2,9,1,123456,2"},
      {"RBAR1,9,1,2,45,1.-5", "RBE2,9,1,45,2", "ALPHA"},
      {"RBE3,9,,5,1234,2.,123,1,2\n,2.,321,3", "RBE3,9,,5,1234,2.,123,1,2,3"},
      {"RBE3,9,,5,123,1.,123,1,2\n,2.,123,3", "RBE3,9,,5,123,1.,123,1,2,3", "groups differ"},
      {"RBE3,9,,5,123,1.,123,1,2\n,1.,12,3", "RBE3,9,,5,123,1.,123,1,2,3", "groups differ"},
      {"RBE3,9,,5,123,1.,123,1,2\n,UM,1,123", "RBE3,9,,5,123,1.,123,1,2", "warning 70"},
      {"RBE3,9,,5,123,1.,123,1,2\n,ALPHA,1.-5", "RBE3,9,,5,123,1.,123,1,2", "warning 71"},
      {"RBE3,9,,5,123,1.,123,1,2\n,ALPHA,0.", "RBE3,9,,5,123,1.,123,1,2"},
  };
  for (const auto& [card, expected, warning] : cases) {
    SCOPED_TRACE(card);
    Translate(kGrids + card);
    EXPECT_EQ(Cards().back(), expected);
    ExpectOnlyMessage(warning);
  }
}

TEST_F(RigidElements, ARefusedCardLeavesNothingBehind) {
  const std::pair<std::string, std::string> cases[] = {
      {"RBAR,9,1,2,1234,23", "both ends"},
      {"RBAR,9,1,2,1234566", "error 37"},
      {"RBE2,9,1,123", "no dependent grid"},
      {"RBE2,9,5,123,1,77", "GM \"77\" names nothing; it must name a grid; card left out"},
  };
  for (const auto& [card, message] : cases) {
    SCOPED_TRACE(card);
    Translate(kGrids + card);
    ExpectOnlyMessage(message);
    // An element set, its option and its region are separate objects, so a card refused halfway
    // could leave one of them without the others.
    EXPECT_THAT(All<QxVmkDataMeshElementSet>(), IsEmpty());
    EXPECT_THAT(model.GetObjects(category::kElementOption), IsEmpty());
    EXPECT_THAT(All<QxVmkDataRegion>(), IsEmpty());
  }
}

TEST_F(RigidElements, OneThatTiesNoComponentsIsLeftOutAndNamed) {
  ASSERT_TRUE(Read(kGrids + R"(RBE2,7,5,123,1
      RBE3,8,,5,123,1.,123,1,2
      RBE3,9,,5,123,1.,123,1,2
      RBE2,10,5,123,2)"));
  // Either side can be without components: RBE2 7 and RBE3 9 lose the independent ones, RBE3 8 has
  // six zeros as dependent ones. RBE2 10 stays whole and must still be written.
  All<QxVmkDataElementKREOption>().at(0)->SetIndependentDofGroup({});
  All<QxVmkDataElementDREOption>().at(0)->SetDependentDofGroup({0, 0, 0, 0, 0, 0});
  All<QxVmkDataElementDREOption>().at(1)->SetIndependentDofGroup({});
  ASSERT_TRUE(Write());
  EXPECT_THAT(Cards("RBE2"), ElementsAre("RBE2,10,5,123,2"));
  EXPECT_THAT(Cards("RBE3"), IsEmpty());
  EXPECT_THAT(Messages(),
              ElementsAre("warning: RBE2 7: it ties no components; not written",
                          HasSubstr("warning: RBE3 8, 9: it ties no components; not written")));
}

TEST_F(RigidElements, AnElementWithoutItsRegionOrOptionIsNamed) {
  ASSERT_TRUE(Read(kGrids + "RBE2,8,5,123,1\nRBE3,9,,4,123,1.,123,1,2"));
  // The second value of element 8 refers to its region, and no region has the id 777.
  Elements(ElementType::KinematicRigid).GetValueGroup().Set(1, 777);
  Elements(ElementType::DistributedRigid).SetOptionGroup({});
  WriteAndFail();
  // Neither rigid element is written, which leaves the five grids.
  EXPECT_EQ(Cards().size(), 5);
  EXPECT_THAT(Messages(), Contains(HasSubstr("error 30: element 8")));
  EXPECT_THAT(Messages(), Contains("error: element 9: the model lacks its element option"));
}

}  // namespace
}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
