/*
 * Checks the node order of solid elements, which differs between the deck and the model. Reading a
 * card rearranges its grids into the host's order, and writing must undo that exactly, so the
 * tests look at the model's value group as well as at the cards. The helper supplies what the
 * element cards refer to.
 */
#include "tests/support/deck_test.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

using SolidElements = DeckTest;

// The grids and solid properties that the elements of these decks name, all at the origin.
std::string Beside(int firstGrid, int lastGrid) {
  // The leading newline lets this follow a card that has none at its end. Both ends of the grid
  // range are included.
  std::string cards = "\nPSOLID,1,5\nPSOLID,3,5\nMAT1,5,1.,,.3";
  for (int grid = firstGrid; grid <= lastGrid; ++grid) cards += "\nGRID," + std::to_string(grid);
  return cards;
}

TEST_F(SolidElements, TakeTheHostsNodeOrderAndComeBackInTheCards) {
  const struct {
    std::string card;
    ElementType type;
    // For a CTETRA corner 1 goes last, and the midside grids follow their edges: the host's fifth
    // node is 10, which lies between 3 and 4, its second and third corners.
    std::vector<int> hostOrder;
  } cases[] = {
      {"CTETRA,7,3,1,2,3,4", ElementType::Tetra4, {2, 3, 4, 1}},
      {"CTETRA,7,3,1,2,3,4,5,6\n,7,8,9,10", ElementType::Tetra10, {2, 3, 4, 1, 10, 9, 6, 5, 7, 8}},
      {"CHEXA,7,3,1,2,3,4,5,6\n,7,8", ElementType::Hexa8, {1, 2, 3, 4, 5, 6, 7, 8}},
      {"CHEXA,7,3,1,2,3,4,5,6\n,7,8,9,10,11,12,13,14\n,15,16,17,18,19,20",
       ElementType::Hexa20,
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 17, 18, 19, 20, 13, 14, 15, 16}},
      {"CPYRAM,7,3,1,2,3,4,5", ElementType::Pyramid5, {1, 2, 3, 4, 5}},
      {"CPYRAM,7,3,1,2,3,4,5,6\n,7,8,9,10,11,12,13",
       ElementType::Pyramid13,
       {1, 2, 3, 4, 5, 10, 11, 12, 13, 6, 7, 8, 9}},
      {"CPENTA,7,3,1,2,3,4,5,6", ElementType::Penta6, {1, 2, 3, 4, 5, 6}},
      {"CPENTA,7,3,1,2,3,4,5,6\n,7,8,9,10,11,12,13,14\n,15",
       ElementType::Penta15,
       {1, 2, 3, 4, 5, 6, 10, 11, 12, 8, 9, 7, 14, 15, 13}},
  };
  for (auto [card, type, hostOrder] : cases) {
    Translate(card + Beside(1, 20));
    EXPECT_EQ(ToVector(Elements(type).GetValueGroup()), hostOrder) << card;
    // A continuation line begins with a comma, so without the newlines the card is the single line
    // that Cards gives. This changes the card, which is why the loop takes copies.
    std::erase(card, '\n');
    EXPECT_THAT(Cards(card.substr(0, card.find(','))), ElementsAre(card));
  }
}

TEST_F(SolidElements, ASecondReadLeavesTheFirstInHostOrderEvenWhenItFails) {
  ASSERT_TRUE(Read("CTETRA,1,1,11,12,13,14" + Beside(11, 14)));
  ASSERT_TRUE(Read("CTETRA,2,1,21,22,23,24" + Beside(21, 24)));
  // Reads add to the model. If a later one, even one that fails, rearranged the earlier elements
  // again, 12,13,14,11 would turn into 13,14,11,12.
  ASSERT_FALSE(Read("CTETRA,3,1,x"));
  EXPECT_THAT(ToVector(Elements(ElementType::Tetra4).GetValueGroup()),
              ElementsAre(12, 13, 14, 11, 22, 23, 24, 21));
}

TEST_F(SolidElements, ASetWithTooFewNodesIsReportedAndTheOthersAreWritten) {
  ASSERT_TRUE(Read("CPYRAM,1,1,1,2,3,4,5\nCTETRA,2,1,1,2,3,4" + Beside(1, 5)));
  // Two nodes cannot make a pyramid of five. The tetrahedron's emptied property group does not
  // stop its card, which still has PID 1.
  Elements(ElementType::Pyramid5).SetValueGroup({1, 2});
  Elements(ElementType::Tetra4).SetPropertyGroup({});
  WriteAndFail();
  EXPECT_THAT(Cards("CTETRA"), ElementsAre("CTETRA,2,1,1,2,3,4"));
  EXPECT_THAT(Cards("CPYRAM"), IsEmpty());
  EXPECT_THAT(
      Messages(),
      ElementsAre("error: element type 32: some or all of its cards are missing from the deck"));
}

}  // namespace
}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
