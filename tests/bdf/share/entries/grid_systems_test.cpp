/*
 * Checks which grids keep their displacement system (CD) after a round trip, depending on the
 * elements, constraints and loads that use them. A row gives these cards, the CD expected on grids
 * 1 to 3, and the grid that a message must name, if there is one.
 */
#include "tests/support/deck_test.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

using GridSystemsTest = DeckTest;

TEST_F(GridSystemsTest, ACdComesBackOrItsGridIsNamed) {
  // Grids 1 and 2 have CD 5, and grid 3 has the basic system.
  const struct {
    std::string cards, systems, named;
  } cases[] = {
      {"CELAS2,9,1.,1,1,2,1", "550"},  {"RBE2,9,3,1,1,2", "550"},
      {"RBE3,9,,3,1,1.,1,1,2", "550"}, {"RBAR,9,1,3,123456", "500", "2"},
      {"CELAS2,9,1.,1,1", "500", "2"}, {"CELAS2,9,1.,3,1,1,1\nCELAS2,10,1.,2,1,1,1", "050", "1"},
      {"RBE2,9,1,1,2,3", "555", "3"},  {"RBE2,9,1,1,2,3\nSPC1,1,2,3", "550"},
      {"MPC,2,1,1,1.,2,1,-1.", "550"}, {"SPC1,1,2,1\nSPCD,3,2,1,.1", "550"},
  };
  for (const auto& [cards, systems, named] : cases) {
    SCOPED_TRACE(cards);
    // The case control selects sets 1, 2 and 3, the numbers that the SPC1, MPC and SPCD cards of
    // the table carry.
    Translate(
        "SOL 101\nCEND\nSPC=1\nMPC=2\nLOAD=3\nBEGIN BULK\nCORD2C,5,,0.,0.,0.,0.,0.,1.\n,1.\n"
        "GRID,1,,1.,,,5\nGRID,2,,2.,,,5\nGRID,3,,3.\n" +
        cards);
    // CD is the last field and has one digit, so "550" means 5, 5 and basic. An RBE2 from grid 1
    // to 2 and 3 gives "555" and names grid 3; an SPC1 on grid 3 restores "550".
    std::string kept;
    for (const std::string& grid : Cards("GRID")) kept += grid.back();
    EXPECT_EQ(kept, systems);
    if (named.empty()) {
      EXPECT_THAT(Messages(), Not(Contains(HasSubstr("CD is not kept"))));
    } else {
      EXPECT_THAT(Messages(), Contains(HasSubstr("GRID " + named + ": the displacement system")));
    }
  }
}

}  // namespace
}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
