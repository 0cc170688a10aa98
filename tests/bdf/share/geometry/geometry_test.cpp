/*
 * Checks coordinate systems that are defined in one another, in both directions, against results
 * worked out by hand. The fixture builds a chain of three, so that moving a point from system 3 to
 * the basic one passes through a rectangular, a cylindrical and a spherical system. Further tests
 * cover the local directions at a point, the building of axes from three points and the input that
 * is refused.
 */
#include "src/bdf/share/geometry/geometry.h"

#include "src/bdf/share/text/messages.h"
#include "tests/support/deck_test.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

const double kRoot3 = std::sqrt(3.0);

// Three systems, each given in the one before:
//   1  rectangular  at (10, 0, 0)  x = +y, y = -x, z = +z
//   2  cylindrical  at (10, 1, 0)  x = +z, y = +x, z = +y
//   3  spherical    at (12, 1, 0)  x = +y, y = +z, z = +x
class Geometry : public DeckTest {
 protected:
  Geometry() {
    // The order is needed: the points of each system are coordinates in the one before, so (2, 90,
    // 0) for system 3 means radius 2 and 90 degrees in system 2, which is (12, 1, 0).
    Create(1, CsysKind::Rectangular, {10, 0, 0}, {10, 0, 1}, {10, 1, 0});
    Create(2, CsysKind::Cylindrical, {1, 0, 0}, {2, 0, 0}, {1, 0, 1});
    Create(3, CsysKind::Spherical, {2, 90, 0}, {3, 90, 0}, {2, 90, 1});
  }

  // Point a is the origin and b lies on the Z axis. Y is normal to the plane of the three points,
  // along Z cross (c - a): for system 1 that is +z cross +y = -x, which leaves +y for X.
  void Create(int id, CsysKind kind, const Vec3& a, const Vec3& b, const Vec3& c) {
    CreateCoordinateSystem(model, id, kind, id - 1, Axis::Z, Axis::Y, a, b, c);
  }
};

TEST_F(Geometry, PointsMoveBetweenNestedSystemsInBothDirections) {
  const struct {
    int from;
    std::vector<double> point;
    int to;
    std::vector<double> moved;
  } cases[] = {
      {1, {1, 2, 3}, 0, {8, 1, 3}},
      {2, {2, 30, 5}, 0, {11, 6, kRoot3}},
      {2, {2, 270, 5}, 0, {8, 6, 0}},
      {3, {2, 60, 90}, 0, {13, 1, kRoot3}},
      {3, {2, 120, 270}, 0, {11, 1, -kRoot3}},
      {3, {2, 60, 90}, 2, {2 * kRoot3, 60, 0}},
      {3, {0, 0, 0}, 0, {12, 1, 0}},
  };
  for (const auto& [from, point, to, moved] : cases) {
    // For (2, 30, 5) in system 2, 2 cos 30 = root 3 goes along +z, 2 sin 30 = 1 along +x and 5
    // along +y, so the origin (10, 1, 0) gives (11, 6, root 3).
    EXPECT_THAT(TransformPoint(model, from, point, to), AreNear(moved)) << from << " to " << to;
    EXPECT_THAT(TransformPoint(model, to, moved, from), AreNear(point)) << to << " to " << from;
  }
}

TEST_F(Geometry, DirectionsOfCurvedSystemsTurnWithThePoint) {
  const double c = kRoot3 / 2;
  const struct {
    int system;
    Vec3 point;
    std::vector<double> first, second, third;
  } cases[] = {
      {1, {5, 6, 7}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1}},
      {2, {11, 6, kRoot3}, {.5, 0, c}, {c, 0, -.5}, {0, 1, 0}},
      {3, {13, 1, kRoot3}, {.5, 0, c}, {-c, 0, .5}, {0, -1, 0}},
      // On the axis both angles count as 0.
      {2, {10, 9, 0}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
      {3, {15, 1, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
  };
  for (const auto& [system, point, first, second, third] : cases) {
    // The point is given in the basic system. (11, 6, root 3) lies at 30 degrees in system 2, so
    // its radial direction is (.5, 0, c).
    EXPECT_THAT(DirectionsAt(model, system, point),
                ElementsAre(AreNear(first), AreNear(second), AreNear(third)))
        << system;
  }
}

TEST_F(Geometry, AxesAreRightHandedWhicheverTwoThePointsGive) {
  // The second axis named is the normal of the plane, here (0, 2, 0) cross (0, 1, 3), which points
  // along +x. The remaining axis completes a right-handed set, so it turns to -z when Y is the
  // normal.
  EXPECT_EQ(AssignAxesFromPoints(Axis::X, Axis::Z, {}, {0, 2, 0}, {0, 1, 3}),
            (Axes{{{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}}));
  EXPECT_EQ(AssignAxesFromPoints(Axis::X, Axis::Y, {}, {0, 2, 0}, {0, 1, 3}),
            (Axes{{{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}}));
  EXPECT_THROW(AssignAxesFromPoints(Axis::X, Axis::X, {}, {0, 2, 0}, {0, 1, 3}), VmkException);
}

TEST_F(Geometry, APointNeedsThreeCoordinatesAndBothSystemsUnlessTheyAreOne) {
  const Vec3 point = {1, 2, 3};
  // System 9 does not exist. From 9 to 9 the point comes back unchanged, but as soon as the other
  // system differs the missing one is an error.
  EXPECT_EQ(TransformPoint(model, 9, point, 9), point);
  EXPECT_THROW(TransformPoint(model, 9, point, 0), VmkException);
  EXPECT_THROW(TransformPoint(model, 0, point, 9), VmkException);
  EXPECT_THROW(TransformPoint(model, 1, std::span(point).first(2), 0), VmkException);
}

}  // namespace
}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
