/*
 * Checks springs, dampers and their properties on the way into the model and back. A CELAS2 has
 * its stiffness on the card itself, so reading it makes a new property, and it comes back as a
 * CELAS1 with a PELAS. That new property needs an id which nothing else in the deck uses, even
 * where the other user comes later. The displacement system of a grid is held by what acts on it,
 * so the CD of a written GRID depends on the springs there, and the last tests cover springs that
 * disagree.
 */
#include "tests/support/deck_test.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

using Springs = DeckTest;

const std::string kGrids = "GRID,1\nGRID,2\n";

// The model has one kind of component, translation or rotation, for both ends of a spring.
// Components 4 and 6 are both rotations and stay, but 3 and 4 are of different kinds, so both
// become 1 with a warning. A spring given only at its second end comes back with that grid as its
// first.
TEST_F(Springs, KeepTheirEndsOrSayWhatChanges) {
  const struct {
    std::string card;
    Lines written;
    std::string message;
  } cases[] = {
      {"CELAS1,9,7,1,1,2,2", {"CELAS1,9,7,1,1,2,2"}},
      {"CELAS1,9,7,1,4,2,6", {"CELAS1,9,7,1,4,2,6"}},
      {"CELAS1,9,7,1,5", {"CELAS1,9,7,1,5"}},
      {"CELAS1,9,7,,,2,3", {"CELAS1,9,7,2,3"}},
      {"CELAS1,9,7,1,3,2,4", {"CELAS1,9,7,1,1,2,1"}, "both components become 1"},
      {"CELAS2,9,5.,1,3,77", {}, "G2 \"77\" names nothing; it must name a grid or scalar point"},
      {"CELAS2,9,5.", {}, "no grid"},
  };
  for (const auto& [card, expected, message] : cases) {
    SCOPED_TRACE(card);
    Translate(kGrids + "PELAS,7,5.\n" + card);
    EXPECT_EQ(Cards("CELAS1"), expected);
    // A refused CELAS2 must not leave the property made for it behind, so PELAS 7 stays alone.
    EXPECT_THAT(Cards("PELAS"), ElementsAre("PELAS,7,5.,0.,0."));
    ExpectOnlyMessage(message);
  }
}

TEST_F(Springs, ComponentsCountFromZeroWithinTheirKind) {
  ASSERT_TRUE(Read(kGrids + "CELAS1,9,7,1,4,2,6\nPELAS,7,5."));
  const auto& option = *All<QxVmkDataElementSprDmpOption>().at(0);
  EXPECT_EQ(option.GetDofType(), SpringDofType::Rotation);
  // Component 4 is the first rotation and counts as 0, so 6 counts as 6 - 4 = 2.
  EXPECT_EQ(option.GetDofA(), 0);
  EXPECT_EQ(option.GetDofB(), 2);
}

TEST_F(Springs, ANewPropertyMissesEveryIdThatTheDeckUses) {
  Translate(kGrids + "PELAS,1,10.,,,8,20.,.1,2.\nCELAS2,3,30.,1,1,2,1,.2,3.");
  // The second half of the PELAS card takes the id 8, so the new property gets 9, the next above
  // the highest, although 2 is free.
  EXPECT_THAT(Cards("PELAS"),
              ElementsAre("PELAS,1,10.,0.,0.", "PELAS,8,20.,.1,2.", "PELAS,9,30.,.2,3."));
  EXPECT_THAT(Cards("CELAS1"), ElementsAre("CELAS1,3,9,1,1,2,1"));

  // PELAS 1 comes after the CELAS2 here, so the new id can be chosen only once the whole deck is
  // known.
  Translate(kGrids + "CELAS2,3,30.,1,1\nCELAS1,4,1,2,1\nPELAS,1,5.");
  EXPECT_THAT(Cards("PELAS"), ElementsAre("PELAS,1,5.,0.,0.", "PELAS,2,30.,0.,0."));

  // Bulk data alone keeps an element whose property it lacks, whatever card comes after.
  Translate(kGrids + "CELAS2,3,30.,1,1\nCONM2,5,1,,2.\nCGAP,4,2,1,2,1.,0.,0.\nCROD,6,3,1,2\n");
  // The CGAP names property 2 and the CROD property 3. Neither is in the deck, yet both ids count
  // as used, or the new spring property would become that of another element.
  EXPECT_THAT(Cards("PELAS"), ElementsAre("PELAS,4,30.,0.,0."));
  EXPECT_THAT(Cards("CGAP"), ElementsAre(HasSubstr("CGAP,4,2,")));
  EXPECT_THAT(Cards("CROD"), ElementsAre("CROD,6,3,1,2"));
}

TEST_F(Springs, ACardOfTwoPropertiesIsRefusedAsAWhole) {
  Translate("PELAS,1,10.\nPELAS,2,20.,,,1,30.");
  // Only the second half clashes, but property 2 of the first half goes as well.
  EXPECT_THAT(Cards(), ElementsAre("PELAS,1,10.,0.,0."));
  ExpectOnlyMessage("PELAS 2: PELAS 1 at in.bdf:1 has the id 1 too; this card is left out");

  // And so is one that gives an id twice, with what names it.
  Translate(kGrids + "PELAS,5,1.,,,5,2.\nCELAS1,1,5,1,1,2,1\n");
  EXPECT_THAT(Cards(), ElementsAre(HasSubstr("GRID,1"), HasSubstr("GRID,2")));
  EXPECT_THAT(Messages(),
              Contains(HasSubstr("PELAS 5: it gives the id 5 twice; this card is left out")));
  EXPECT_THAT(Messages(), Contains(HasSubstr("CELAS1 1: PID \"5\" names PELAS 5")));
}

TEST_F(Springs, DampersThatDoNotComeBackAreNamed) {
  // A PVISC card can hold two properties, which come back as a card each. The PDAMP is not read at
  // all, while a scalar damping property added to the model is written as one.
  ASSERT_TRUE(Read(kGrids + "CVISC,9,3,1,2\nPVISC,3,1.,2.,,4,5.,6.\nPVISC,7,8.\nPDAMP,5,1."));
  Add<QxVmkDataScalarDampingProperty>("Scalar Damp", 6).SetDamping(2.5);
  Add<QxVmkDataContactProperty>("contact", 12);
  ASSERT_TRUE(Write());
  EXPECT_THAT(Cards("PVISC"), ElementsAre("PVISC,3,1.,2.", "PVISC,4,5.,6.", "PVISC,7,8.,0."));
  EXPECT_THAT(Cards("PDAMP"), ElementsAre("PDAMP,6,2.5"));
  EXPECT_THAT(Messages(),
              ElementsAre("warning 26: PDAMP 5: card not translated",
                          "warning: property 12: a property of type 22 is not written",
                          "warning: element 9: a viscous damper (CVISC) is not written"));
}

// A component outside 1 to 6 names a scalar point or nothing, so such a spring is not written.
TEST_F(Springs, OneThatTheModelGivesNoComponentIsRefusedOnExport) {
  for (const int component : {0, 7, -1}) {
    SCOPED_TRACE(component);
    // Reads add to the model, so without this the first option below would still be that of an
    // earlier pass.
    Reset();
    ASSERT_TRUE(Read(kGrids + "CELAS2,3,30.,1,1\nCELAS2,4,30.,2,6"));
    All<QxVmkDataElementGroundSpringOption>().at(0)->SetComponent(component);
    WriteAndFail();
    EXPECT_THAT(Cards("CELAS1"), Not(Contains(HasSubstr("CELAS1,3,"))));
    EXPECT_THAT(Messages(), Contains("error: element 3: its component is unknown"));
  }
}

TEST_F(Springs, TwoOnOneGridWithDifferentSystemsAreNamed) {
  ASSERT_TRUE(Read(R"(
    CORD2C,1,,0.,0.,0.,0.,0.,1.
    ,1.,0.,0.
    GRID,5,,0.,100.,0.,1
    GRID,6,,0.,200.,0.,1
    CELAS2,2,100.,5,1
    CELAS2,3,100.,5,2
    CELAS2,4,100.,6,1)"));
  // Springs 2 and 3 both act on grid 5 and now differ in their system. The grid can have only one
  // CD and is written with 0, while grid 6 keeps the 1 of its single spring.
  All<QxVmkDataElementGroundSpringOption>().at(1)->SetRefCoordinateSystem(0);
  ASSERT_TRUE(Write());
  EXPECT_THAT(Cards("GRID"), ElementsAre("GRID,5,0,0.,100.,0.,0", "GRID,6,0,0.,200.,0.,1"));
  ExpectOnlyMessage("GRID 5: its constraints, motions, springs or rigid elements have different");
}

// The model gives a spring between two grids one system for both ends, that of the first.
TEST_F(Springs, OneBetweenGridsOfTwoSystemsSaysThatItKeepsOnlyTheFirst) {
  const std::string grids = R"(
    CORD2R,3,,0.,0.,0.,0.,0.,1.
    ,0.,1.,0.
    GRID,1,,0.,0.,0.
    GRID,2,,1.,0.,0.,3
    CELAS2,5,100.,1,1,2,1
  )";
  Translate(grids);
  // Spring 5 holds the basic system of grid 1, so nothing in the model remembers system 3 for grid
  // 2.
  EXPECT_THAT(Cards("GRID"), ElementsAre("GRID,1,0,0.,0.,0.,0", "GRID,2,0,1.,0.,0.,0"));
  EXPECT_THAT(Messages(), ElementsAre(HasSubstr("CELAS2 5: its grids have different displacement "
                                                "systems; it keeps that of G1 for both ends"),
                                      HasSubstr("GRID 2: the displacement system CD is not kept")));

  // Where another spring starts at the second grid, its system is kept there.
  Translate(grids + "CELAS2,6,100.,2,1");
  EXPECT_THAT(Cards("GRID"), ElementsAre("GRID,1,0,0.,0.,0.,0", "GRID,2,0,1.,0.,0.,3"));
}

TEST_F(Springs, AGroundedOneKeepsTheDirectionsOfItsGrid) {
  Translate(R"(
    CORD2C,1,,0.,0.,0.,0.,0.,1.
    ,1.,0.,0.
    GRID,4,,0.,50.,0.
    GRID,5,,0.,100.,0.,1
    CELAS2,2,100.,4,1
    CELAS2,3,100.,,,5,1)");
  // At grid 5, on the basic y axis, component 1 of the cylindrical system points along y. With a
  // CD of 0 the spring would act along x instead. Spring 3 is given at its second end and must
  // keep the system of that grid too.
  EXPECT_THAT(Cards("GRID"), ElementsAre("GRID,4,0,0.,50.,0.,0", "GRID,5,0,0.,100.,0.,1"));
  ExpectOnlyMessage("");
}

}  // namespace
}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
