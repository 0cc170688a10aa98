/*
 * Checks CGAP elements and PGAP properties. The model holds a gap's orientation in basic
 * directions, and the written card gives it in the system that GA's written GRID has, so the two
 * must change together. A vector that orients nothing is replaced and reported. Blank PGAP fields
 * come back as the solver's default values.
 */
#include "tests/support/deck_test.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

using Gaps = DeckTest;

TEST_F(Gaps, KeepTheirOrientationInTheWrittenSystemOfGA) {
  // The x axis of system 3 is basic y. Only the spring makes the model record a grid's system.
  Translate(R"(CORD2R,3,,9.,9.,9.,9.,9.,10.
      ,9.,10.,9.
      GRID,1,,1.,1.,1.,3
      GRID,2,,1.,1.,2.,3
      GRID,3,,1.,4.,1.,3
      GRID,4,,1.,4.,2.
      CELAS2,5,1.,1,1,2,1
      CGAP,11,7,1,2,3
      CGAP,12,7,1,2,0.,2.,0.
      CGAP,13,7,3,4,2.,0.,0.
      CGAP,14,7,4,3,1.,0.,0.,3
      PGAP,7,,,100.)");
  // From grid 1 to grid 3 is basic (0, 3, 0), which is (3, 0, 0) in system 3. Grid 3 has no spring
  // and loses its system, so the 2. along its x axis comes back as basic y. The CID of CGAP 14
  // does not turn its vector and is reported.
  EXPECT_THAT(Cards("CGAP"), ElementsAre("CGAP,11,7,1,2,3.,0.,0.", "CGAP,12,7,1,2,0.,2.,0.",
                                         "CGAP,13,7,3,4,0.,2.,0.", "CGAP,14,7,4,3,1.,0.,0."));
  EXPECT_THAT(ToVector(All<QxVmkDataElementGapOption>().at(0)->GetDirectionGroup()),
              AreNear({0, 3, 0}));
  EXPECT_EQ(Count(Message::GapSystemUnused), 1);
}

// A gap from grid 1 to grid 2 runs along (0, 0, 1); one from 1 to 3 along (1, 2, 0), across which
// z lies.
TEST_F(Gaps, OneThatTheModelGivesNoVectorAcrossItIsWrittenWithABasicAxisAcrossIt) {
  ASSERT_TRUE(Read(R"(GRID,1
      GRID,2,,0.,0.,3.
      GRID,3,,1.,2.,0.
      CGAP,11,7,1,2,1.,0.,0.
      CGAP,12,7,1,2,1.,0.,0.
      CGAP,13,7,1,3,1.,0.,0.
      PGAP,7,,,100.)"));
  const auto options = All<QxVmkDataElementGapOption>();
  options.at(0)->SetDirectionGroup({});
  // This vector runs against the gap, which orients it no better than an empty one.
  options.at(1)->SetDirectionGroup({0.0, 0.0, -2.0});
  options.at(2)->SetDirectionGroup({});
  ASSERT_TRUE(Write());
  EXPECT_THAT(Cards("CGAP"), ElementsAre("CGAP,11,7,1,2,1.,0.,0.", "CGAP,12,7,1,2,1.,0.,0.",
                                         "CGAP,13,7,1,3,0.,0.,1."));
  ExpectOnlyMessage("CGAP 11, 12, 13: its vector is zero or along it; written with a basic axis");
}

TEST_F(Gaps, APropertyKeepsItsValuesAndTheDefaultsOfBlankOnes) {
  // In PGAP 8 the blank KT becomes MU1 times KA, .5 * 100. = 50., and MU2 takes MU1.
  Translate("PGAP,7,1.,2.,3.,4.,5.,6.,7.\n,8.,9.,10.\nPGAP,8,,,100.,1.,,.5");
  EXPECT_THAT(Cards(), ElementsAre("PGAP,7,1.,2.,3.,4.,5.,6.,7.,8.,9.,10.",
                                   "PGAP,8,0.,0.,100.,1.,50.,.5,.5,0.,100.,.001"));
  const auto& gap = Get<QxVmkDataGapProperty>(7);
  EXPECT_EQ(gap.GetAxialCloseStiffness(), 3.0);
  EXPECT_EQ(gap.GetAxialOpenStiffness(), 4.0);
}

}  // namespace
}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
