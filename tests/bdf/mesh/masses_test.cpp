/*
 * Checks how CONM1 and CONM2 cards become mass elements and are written again. A mass without
 * offset and inertia is a scalar one; otherwise it is a general body with offset and inertias
 * about its centre. A body with equal masses along the axes is written as a CONM2, one with
 * unequal masses as a CONM1. What neither can hold is reported.
 */
#include "tests/support/deck_test.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

using Masses = DeckTest;

const std::string kGrid = "GRID,1,,10.\n";

TEST_F(Masses, AreScalarOnlyWithoutOffsetAndInertia) {
  using enum ElementType;
  // With a CID of -1 the offset is a basic position: 12. less the grid's 10. is 2., and 10. is no
  // offset at all. The last CONM1 gives its inertias about the grid, so the mass's share is taken
  // off: 36 - 2 * (2 * 2 + 3 * 3) = 10.
  const struct {
    std::string card;
    ElementType type;
    std::string written;
  } cases[] = {
      {"CONM2,9,1,,2.", ScalarMass, "0,2.,0.,0.,0.,,0.,0.,0.,0.,0.,0."},
      {"CONM2,9,1,-1,2.,10.", ScalarMass, "0,2.,0.,0.,0.,,0.,0.,0.,0.,0.,0."},
      {"CONM2,9,1,-1,2.,12.,1.", GeneralMass, "0,2.,2.,1.,0.,,0.,0.,0.,0.,0.,0."},
      {"CONM2,9,1,4,2.\n,1.,2.,3.,4.,5.,6.\nCORD2R,4,,0.,0.,0.,0.,0.,1.\n,1.,0.,0.", GeneralMass,
       "4,2.,0.,0.,0.,,1.,2.,3.,4.,5.,6."},
      {"CONM1,9,1,,3.,,3.\n,3.", ScalarMass, "0,3.,0.,0.,0.,,0.,0.,0.,0.,0.,0."},
      // A mass of 2 at (1, 2, 3), with the inertias 10, 1, 20, 2, 3, 30 about its centre.
      {"CONM1,9,1,,2.,,2.\n,2.,,-6.,4.,36.,6.,,-2.\n,-5.,40.,-4.,2.,,-8.,-15.,40.", GeneralMass,
       "0,2.,1.,2.,3.,,10.,1.,20.,2.,3.,30."},
  };
  for (const auto& [card, type, expected] : cases) {
    SCOPED_TRACE(card);
    Translate(kGrid + card);
    EXPECT_EQ(Elements(type).GetIdGroup().Size(), 1);
    EXPECT_THAT(Cards("CONM2"), ElementsAre("CONM2,9,1," + expected));
    EXPECT_THAT(Messages(), IsEmpty());
  }
}

TEST_F(Masses, ATinyInertiaIsKept) {
  // A small inertia must not be rounded to zero, which would make the mass a scalar one.
  ASSERT_TRUE(Read(kGrid + "CONM2,9,1,,1.-6\n,1.-12"));
  EXPECT_EQ(All<QxVmkDataGeneralMassProperty>().at(0)->GetMomentOfInertiaXX(), 1e-12);
}

// A CONM2 has one mass for all three axes, so a body with three comes back as its CONM1.
TEST_F(Masses, KeepAMassOfItsOwnAlongEachAxis) {
  // Masses 1, 2 and 3 at (1, 2, 3), without inertia about their centre.
  const std::string matrix =
      "1.,0.,2.,0.,0.,3.,0.,-6.,6.,30.,3.,0.,-3.,-6.,12.,-2.,2.,0.,-6.,-6.,6.";
  const std::pair<std::string, std::string> cases[] = {
      {"CONM1,9,1,,1.,,2.\n,3.", "1.,0.,2.,0.,0.,3.,0.,0.,0.,0.,0.,0.,0.,0.,0.,0.,0.,0.,0.,0.,0."},
      {"CONM1,9,1,,1.,,2.\n,3.,,-6.,6.,30.,3.,,-3.\n,-6.,12.,-2.,2.,,-6.,-6.,6.", matrix},
  };
  for (const auto& [card, card1] : cases) {
    SCOPED_TRACE(card);
    Translate(kGrid + card);
    const auto& body = *All<QxVmkDataGeneralMassProperty>().at(0);
    EXPECT_THAT(std::vector({body.GetXMass(), body.GetYMass(), body.GetZMass()}),
                ElementsAre(1.0, 2.0, 3.0));
    EXPECT_THAT(Cards("CONM1"), ElementsAre("CONM1,9,1,0," + card1));
    EXPECT_THAT(Cards("CONM2"), IsEmpty());
    EXPECT_THAT(Messages(), IsEmpty());
  }
  // The model is still that of the last case, whose offset was found from the matrix.
  EXPECT_THAT(ToVector(All<QxVmkDataGeneralMassProperty>().at(0)->GetOffsetNodeGroup()),
              AreNear({1, 2, 3}));

  // The written card reads back as the same body.
  const std::string first = written;
  // Translate is given the written text from its first GRID on, without what precedes the bulk
  // cards.
  Translate(first.substr(first.find("GRID")));
  EXPECT_THAT(Cards("CONM1"), ElementsAre("CONM1,9,1,0," + matrix));
}

TEST_F(Masses, WhatACONM2CannotSayIsReported) {
  // The .5 in the second card is M51, the mass times an offset along z. M42 would then have to be
  // -.5, but it is blank, so no offset explains the term. A reported coupling still leaves a
  // CONM2, while a missing grid leaves none.
  const struct {
    std::string card;
    std::size_t written;
    std::string message;
  } cases[] = {
      {"CONM1,9,1,,1.,.5,1.\n,1.", 1, "coupling terms"},
      {"CONM1,9,1,,1.,,1.\n,1.,,,,,.5", 1, "coupling terms"},
      {"CONM2,9,2,-1,1.", 0, "G \"2\" names nothing; it must name a grid; card left out"},
      {"PMASS,1,2.5,2,3.\nCONM2,9,1,,1.", 1, "property 1, 2: a mass without a CONM2"},
  };
  for (const auto& [card, count, message] : cases) {
    SCOPED_TRACE(card);
    Translate(kGrid + card);
    EXPECT_EQ(Cards("CONM2").size(), count);
    ExpectOnlyMessage(message);
  }
}

}  // namespace
}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
