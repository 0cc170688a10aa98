#include "tests/support/deck_test.h"
#include "tests/support/written_decks.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

using CoordinateSystems = DeckTest;

std::string UnturnedSystem(const std::string& name, int id, int reference) {
  return name + "," + std::to_string(id) + "," + std::to_string(reference) +
         ",1.,0.,0.,1.,0.,1.\n,2.,0.,0.\n";
}

TEST_F(CoordinateSystems, NestInAnyOrderAndComeBackInTheBasicSystem) {
  Translate(R"(CORD2S,3,2,2.,90.,0.,3.,90.,0.
               ,2.,90.,1.
               CORD2C,2,1,1.,0.,0.,2.,0.,0.
               ,1.,0.,1.
               CORD2R,1,,10.,0.,0.,10.,0.,5.
               ,10.,3.,7.
               GRID,1,2,2.,30.,5.
               GRID,2,3,2.,60.,90.)");
  // In the order of their card names, as the deck written reads back.
  EXPECT_THAT(Cards(), ElementsAre("CORD2C,2,,10.,1.,0.,10.,11.,0.,10.,1.,10.",
                                   "CORD2R,1,,10.,0.,0.,10.,0.,10.,10.,10.,0.",
                                   "CORD2S,3,,12.,1.,0.,22.,1.,0.,12.,11.,0.",
                                   "GRID,1,0,11.,6.,1.732051,0", "GRID,2,0,13.,1.,1.732051,0"));
  EXPECT_EQ(Get<QxVmkDataCoordinateSystemMatrix>(2).GetTypeName(), "Cylinder");
  EXPECT_EQ(Get<QxVmkDataCoordinateSystemEuler>(3).GetTypeName(), "eEuler");
  EXPECT_THAT(Messages(), IsEmpty());
  const std::string first = written;
  Translate(first);
  EXPECT_EQ(FirstDifference(first, written), "");
}

// A system that gives no axes is the translator's to name, unless the check has left it out for its
// id already; then the system that keeps the id, and what is given in it, stay.
TEST_F(CoordinateSystems, OneLeftOutForItsIdLeavesTheOtherOfThatIdInPlace) {
  Translate(UnturnedSystem("CORD2R", 1, 0) + "CORD2C,1,,0.,0.,0.,0.,.071\nGRID,4,1,1.,2.,3.");
  EXPECT_THAT(Messages(),
              ElementsAre("error: in.bdf:3: CORD2C 1: CORD2R 1 at in.bdf:1 has the id 1 "
                          "too; this card is left out"));
  EXPECT_THAT(Cards(), ElementsAre("CORD2R,1,,1.,0.,0.,1.,0.,1.,2.,0.,0.", "GRID,4,0,2.,2.,3.,0"));
  const std::string first = written;
  Translate(std::string(written));
  EXPECT_EQ(FirstDifference(first, written), "");
}

// The check of the deck looks at a system's points as they are given; so does the translator, or a
// point a hair from the origin, which in basic coordinates far away rounds onto it, would leave the
// system out and the grids given in it, under elements that the check kept.
TEST_F(CoordinateSystems, PointsCloseTogetherFarFromTheOriginStillGiveAxes) {
  Translate(R"(CORD2R,1,,30.,30.,30.,30.,30.,31.
               ,31.,30.,30.
               CORD2C,2,1,0.,0.,0.,1.,0.,0.
               ,0.,1.-15,0.
               GRID,1,2,2.,30.,0.
               GRID,2,,0.,0.,0.
               CROD,1,1,1,2
               PROD,1,1,1.
               MAT1,1,2.1+5,,.3)");
  EXPECT_THAT(Messages(), IsEmpty());
  EXPECT_THAT(Cards(), Contains("CROD,1,1,1,2"));
  const std::string first = written;
  Translate(first);
  EXPECT_EQ(FirstDifference(first, written), "");
}

TEST_F(CoordinateSystems, EachFailureNamesItsOwnCard) {
  // The points of system 7 lie on a skew line, which rounding bends a little.
  Translate(UnturnedSystem("CORD2C", 1, 2) + UnturnedSystem("CORD2R", 2, 1) +
            UnturnedSystem("CORD2S", 3, 3) + UnturnedSystem("CORD2S", 4, 99) +
            UnturnedSystem("CORD2R", 5, 0) + UnturnedSystem("CORD2S", 5, 0) +
            UnturnedSystem("CORD2S", 1, 0) + UnturnedSystem("CORD2C", 6, 7) +
            "CORD2C,7,5,.1,.2,.3,.2,.5,1.\n,.4,1.1,2.4");
  EXPECT_THAT(
      Messages(),
      ElementsAre("error: in.bdf:5: CORD2S 3: RID \"3\" names the card itself; card left out",
                  "error: in.bdf:7: CORD2S 4: RID \"99\" names nothing; it must name a coordinate "
                  "system; card left out",
                  "error: in.bdf:11: CORD2S 5: CORD2R 5 at in.bdf:9 has the id 5 too; this card is "
                  "left out",
                  "error: in.bdf:13: CORD2S 1: CORD2C 1 at in.bdf:1 has the id 1 too; this card is "
                  "left out",
                  "error: in.bdf:15: CORD2C 6: RID \"7\" names CORD2C 7 at in.bdf:17, which is "
                  "left out; card left out",
                  HasSubstr("error 28: CORD2C 7: "), HasSubstr("error 29: CORD2C 1: "),
                  HasSubstr("error 29: CORD2R 2: ")));
  EXPECT_THAT(Cards(), ElementsAre("CORD2R,5,,1.,0.,0.,1.,0.,1.,2.,0.,0."));

  // Nothing waits on into the next deck.
  Translate(UnturnedSystem("CORD2R", 99, 0));
  EXPECT_THAT(Cards(), ElementsAre(HasSubstr("CORD2R,99,")));
  EXPECT_THAT(Messages(), IsEmpty());
}

TEST_F(CoordinateSystems, ALongChainOfForwardReferencesIsResolved) {
  constexpr int kLength = 100'000;
  std::string deck;
  for (int id = 1; id <= kLength; ++id) {
    deck += UnturnedSystem("CORD2R", id, (id + 1) % (kLength + 1));
  }
  ASSERT_TRUE(Read(deck));
  EXPECT_THAT(ToVector(Get<QxVmkDataCoordinateSystemMatrix>(1).GetOriginGroup()),
              AreNear({kLength, 0, 0}));
}

template <class System>
std::vector<std::vector<double>> AxesOf(const System& system) {
  return {ToVector(system.GetXAxisGroup()), ToVector(system.GetYAxisGroup()),
          ToVector(system.GetZAxisGroup())};
}

TEST_F(CoordinateSystems, AxesBesideAFarOriginKeepTheirDigitsAndSettle) {
  // The first has its points one unit from an origin of 25, where eight columns keep only five
  // digits of them; the others lie in turned systems far out.
  for (const char* deck : {
           "CORD2R,59,,0.,25.,20.,.7071068,25.7071068,20.\n,1.,25.,20.",
           "CORD2R,1,,-4321.987,12.3456,.5,-4321.187,12.9456,.5\n,-4320.,20.,30.\n"
           "CORD2C,59,1,100.,30.,-8.,120.,31.,-8.5\n,90.,80.,10.",
           "CORD2S,59,,98765.4,-3456.7,0.,98766.4,-3455.8,.3\n,98765.,-3456.,1.",
       }) {
    Reset();
    Translate(deck);
    const auto axesOf59 = [this] {
      const auto spheres = All<QxVmkDataCoordinateSystemEuler>();
      return spheres.empty() ? AxesOf(Get<QxVmkDataCoordinateSystemMatrix>(59))
                             : AxesOf(*spheres.front());
    };
    const auto given = axesOf59();
    const Lines first = Cards();

    Translate(std::string(written));
    const auto reread = axesOf59();
    for (std::size_t axis = 0; axis < 3; ++axis) {
      EXPECT_THAT(reread[axis], AreNear(given[axis], 2e-6)) << deck;
    }
    EXPECT_EQ(Cards(), first) << deck;
    EXPECT_THAT(Messages(), IsEmpty());
  }
}

TEST_F(CoordinateSystems, AnAxisThatFieldsHoldExactlyIsWrittenExactly) {
  Translate("CORD2R,59,,0.,25.,20.,.7071068,25.7071068,20.\n,1.,25.,20.");
  EXPECT_THAT(Cards(), ElementsAre("CORD2R,59,,0.,25.,20.,10.,35.,20.,10.,15.,20."));
}

TEST_F(CoordinateSystems, ASystemBuiltInTheHostIsWrittenSoThatItSettles) {
  struct Case {
    std::vector<double> origin;
    std::vector<double> z;
    std::vector<double> x;  // not square to z, and of any length
  };
  const std::vector<double> z = {1 / 3., 2 / 3., 2 / 3.};
  const std::vector<double> x = {2 / 3., 1 / 3., -2 / 3.};
  for (const auto& [origin, givenZ, givenX] : {
           Case{{12.345678, 0, 12.345678}, z, x},
           Case{{12345.678, 0, 12345.678}, {3, 6, 6}, {2, 1, -2}},
           Case{{-54321.987, 0, -54321.987}, z, {2 / 3. + 0.1, 1 / 3. + 0.2, -2 / 3. + 0.2}},
           Case{{2345678.9, 0, 2345678.9}, z, x},
       }) {
    Reset();
    auto& system = Add<QxVmkDataCoordinateSystemMatrix>("eMatrix", 1);
    system.SetOriginGroup(origin);
    system.SetZAxisGroup(givenZ);
    system.SetXAxisGroup(givenX);
    ASSERT_TRUE(Write());
    const Lines first = Cards();

    Translate(std::string(written));
    const auto& reread = Get<QxVmkDataCoordinateSystemMatrix>(1);
    EXPECT_THAT(ToVector(reread.GetZAxisGroup()), AreNear(z, 2e-6)) << origin[0];
    EXPECT_THAT(ToVector(reread.GetXAxisGroup()), AreNear(x, 2e-6)) << origin[0];
    EXPECT_EQ(Cards(), first) << origin[0];
  }
}

TEST_F(CoordinateSystems, AxesBuiltOnOneLineAreNotWritten) {
  for (const std::vector<double>& x : {std::vector<double>{0, 0, 2}, {0, 0, 0}}) {
    Reset();
    auto& system = Add<QxVmkDataCoordinateSystemMatrix>("eMatrix", 4);
    system.SetOriginGroup({1, 2, 3});
    system.SetZAxisGroup({0, 0, 1});
    system.SetXAxisGroup(x);
    EXPECT_FALSE(Write());
    EXPECT_THAT(Messages(), Contains(HasSubstr("error 28: CORD2R 4: ")));
  }
}

}  // namespace
}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
