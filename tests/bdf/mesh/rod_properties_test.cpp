/*
 * Checks that rod and tube properties, whether read from a deck or added straight to the model,
 * are written as PROD and PTUBE cards.
 */
#include "tests/support/deck_test.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

using RodProperties = DeckTest;

TEST_F(RodProperties, ComeBackWithATubesDefaultsFilledIn) {
  ASSERT_TRUE(Read("PROD,1,5,2.,3.,4.,6.\nPTUBE,2,5,4.,1.,6.,3.\nPTUBE,3,5,4.\nMAT1,5,1.,,.3"));
  auto& truss = Add<QxVmkDataTrussProperty>("Truss", 4);
  truss.SetMaterial(5);
  truss.SetArea(2.0);
  truss.SetNonStructuralMass(6.0);
  auto& tube = Add<QxVmkDataTubeProperty>("Tube", 6);
  tube.SetMaterial(5);
  // With one diameter given, the card ends after the mass. PTUBE 3, read with a diameter of 4.
  // alone, gets a thickness of 4. / 2 = 2. and 4. at its second end too.
  tube.GetOutsideThickGroup().Set({3.0});
  tube.SetTubeThickness(0.5);
  ASSERT_TRUE(Write());
  EXPECT_EQ(Get<QxVmkDataRodProperty>(1).GetTorsionalConstant(), 3.0);
  // In the order that the deck is read again: all PROD cards first.
  EXPECT_THAT(Cards(),
              ElementsAre("MAT1,5,1.,,.3", "PROD,1,5,2.,3.,4.,6.", "PROD,4,5,2.,,,6.",
                          "PTUBE,2,5,4.,1.,6.,3.", "PTUBE,3,5,4.,2.,0.,4.", "PTUBE,6,5,3.,.5,0."));
}

}  // namespace
}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
