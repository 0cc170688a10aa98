#include "tests/support/deck_test.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

using Nodes = DeckTest;

TEST_F(Nodes, CoordinatesKeepEveryDigit) {
  ASSERT_TRUE(Read("GRID,9,,.1,1.23456789012345,1.-20\nGRID,4"));
  const QxVmkDataMeshNodeSet& nodes = *All<QxVmkDataMeshNodeSet>().at(0);
  EXPECT_THAT(ToVector(nodes.GetValueGroup()), ElementsAre(0.1, 1.23456789012345, 1e-20, 0, 0, 0));
  EXPECT_EQ(nodes.GetIdIndexDict().GetValue(4, -1), 1);
}

TEST_F(Nodes, ScalarPointsAreReportedAndAHugeRangeIsRefused) {
  Translate("SPOINT,5,THRU,7\nSPOINT,10,THRU,2147483647");
  EXPECT_THAT(Cards(), IsEmpty());
  EXPECT_THAT(Messages(),
              ElementsAre(HasSubstr("error: SPOINT 10: its THRU ranges hold too many ids"),
                          HasSubstr("warning: SPOINT 5, 6, 7: a scalar point is not kept")));
}

}  // namespace
}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
