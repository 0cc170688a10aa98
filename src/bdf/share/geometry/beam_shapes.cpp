/*
 * Turns the dimensions of a library shape into its section values, in closed form and without any
 * state. Each public function unpacks its dimensions and hands them to a shared builder for a
 * ring, channel, girder or tee, or composes its own section. All but the ring get area and
 * inertias from Assemble, which adds up rectangles, and then set torsion, stress points and shear
 * areas by formula. Shapes that lie on their side are built upright and turned by Transposed.
 * Whatever origin the rectangles use, the points and offsets must end up counted from the shear
 * centre.
 */
#include "src/bdf/share/geometry/beam_shapes.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "src/bdf/share/text/numbers.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

constexpr double kPi = 3.14159265359;
constexpr double kRoundShearFactor = 0.9;
constexpr double kRectangleShearFactor = 5.0 / 6.0;

double Square(double x) { return x * x; }
double Cube(double x) { return x * x * x; }

// A shape without area has its centroid and shear centre at the origin.
double Ratio(double numerator, double denominator) {
  return denominator == 0.0 ? 0.0 : numerator / denominator;
}

struct Rectangle {
  double height;  // along y
  double width;   // along z
  double y;       // of its centre
  double z;
};

struct Assembly {
  BeamSection section;
  double y;  // of the centroid, from where the rectangles are measured
  double z;
};

// The area, and the inertias about the centroid.
Assembly Assemble(std::initializer_list<Rectangle> parts) {
  BeamSection section{};
  double yMoment = 0.0;
  double zMoment = 0.0;
  for (const Rectangle& part : parts) {
    const double area = part.height * part.width;
    // Areas are only added, so the rectangles must not overlap: a corner where two walls meet
    // belongs to one of them.
    section.area += area;
    yMoment += area * part.y;
    zMoment += area * part.z;
  }
  // The inertias need the centroid of the whole, hence the second pass. Two 1 by 1 squares at y =
  // -1 and y = 1 have it at 0 and give izz = 2 * (1/12 + 1) = 2.167.
  const double y = Ratio(yMoment, section.area);
  const double z = Ratio(zMoment, section.area);
  for (const Rectangle& part : parts) {
    const double area = part.height * part.width;
    section.izz += area * (Square(part.height) / 12 + Square(part.y - y));
    section.iyy += area * (Square(part.width) / 12 + Square(part.z - z));
    section.iyz += area * (part.y - y) * (part.z - z);
  }
  return {section, y, z};
}

// The torsion constant of one thin wall.
double Wall(double length, double thickness) { return length * Cube(thickness) / 3; }

// The shape with y and z exchanged; its points keep their sense of rotation.
ShapeSection Transposed(ShapeSection shape) {
  std::swap(shape.section.izz, shape.section.iyy);
  std::swap(shape.end.yShearArea, shape.end.zShearArea);
  std::swap(shape.end.yOffset, shape.end.zOffset);
  // Exchanging y and z mirrors the section and would run C, D, E and F the other way round.
  // Reading them as C, F, E, D restores the sense.
  const auto [cy, cz, dy, dz, ey, ez, fy, fz] = shape.section.points;
  shape.section.points = {cz, cy, fz, fy, ez, ey, dz, dy};
  return shape;
}

// Takes radii; a rod is the ring with an inner radius of 0. The polar inertia is the torsion
// constant of a round section, and the offsets stay 0 by symmetry.
ShapeSection Ring(double outer, double inner) {
  const double area = kPi * (Square(outer) - Square(inner));
  const double inertia = (Square(outer) + Square(inner)) * area / 4;
  const StressPoints points = {outer, 0.0, 0.0, outer, -outer, 0.0, 0.0, -outer};
  return {{area, inertia, inertia, 0.0, 2 * inertia, 0.0, points},
          {kRoundShearFactor * area, kRoundShearFactor * area}};
}

double RectangleTorsion(double b, double h) {
  // A square has a coefficient of its own, 0.1406 b^4, where the formula below would give 0.1408
  // b^4.
  if (std::abs(b - h) < kZeroTolerance) return 2.25 * Square(Square(b / 2));
  const auto [shorter, longer] = std::minmax(b, h);
  const double ratio = Ratio(shorter, longer);
  // The shorter side is cubed, so b and h may come in either order: 1 by 2 gives about 0.229 * 1 *
  // 2 = 0.458.
  return (1.0 / 3 - 0.21 * ratio * (1 - Square(Square(ratio)) / 12)) * Cube(shorter) * longer;
}

// In the shapes below, h is the height, w a width and t a thickness: tw of the web, tf of a flange.
ShapeSection Channel(double w, double h, double tw, double tf) {
  const double web = h - 2 * tf;
  const double outstand = w - tw;
  const double flangeY = (h - tf) / 2;
  const double flangeZ = (w + tw) / 2;
  // Here z counts from the back of the web. The web takes the full height and the flanges only
  // their outstands.
  auto [section, y, z] = Assemble(
      {{tf, outstand, flangeY, flangeZ}, {tf, outstand, -flangeY, flangeZ}, {h, tw, 0.0, tw / 2}});
  const double flange = w - tw / 2;
  // The distance from the shear centre, behind the web, to the web's mid-line. For w = 4, h = 10
  // and tw = tf = 1 it is 36.75 / 30 = 1.225, which puts the back of the web at 0.725 and the tips
  // at 4.725.
  const double toWeb = Ratio(3 * tf * Square(flange), (h - tf) * tw + 6 * tf * flange);
  const double tip = toWeb + flange;
  const double back = toWeb - tw / 2;
  // Zero by symmetry; this drops what rounding left in the sum.
  section.iyz = 0.0;
  section.torsion = 2 * Wall(flange, tf) + Wall(h - tf, tw);
  section.points = {h / 2, tip, -h / 2, tip, -h / 2, back, h / 2, back};
  return {section, {web * tw, 2 * outstand * tf, 0.0, back + z}};
}

// The bottom flange is wb by tb, the top flange wt by tt.
ShapeSection Girder(double h, double wb, double wt, double tw, double tb, double tt) {
  const double web = h - tt - tb;
  auto [section, y, z] =
      Assemble({{tb, wb, tb / 2, 0.0}, {web, tw, tb + web / 2, 0.0}, {tt, wt, h - tt / 2, 0.0}});
  const double between = h - tt / 2 - tb / 2;
  // The shear centre, from the bottom edge, lies nearer the flange that is stiffer sideways. For h
  // = 10, wt = 4, wb = 2 and tb = tt = 1 it is 0.5 + 9 * 64 / 72 = 8.5; equal flanges give h / 2.
  const double centre = tb / 2 + between * Ratio(Cube(wt) * tt, Cube(wb) * tb + Cube(wt) * tt);
  section.torsion = Wall(between, tw) + Wall(wt, tt) + Wall(wb, tb);
  section.points = {h - centre, wt / 2, -centre, wb / 2, -centre, -wb / 2, h - centre, -wt / 2};
  return {section, {web * tw, kRectangleShearFactor * (tb * wb + tt * wt), y - centre, 0.0}};
}

// The web hangs below the flange.
ShapeSection Tee(double w, double h, double tf, double tw) {
  const double web = h - tf;
  // Measured from the mid-line of the flange, which serves as the shear centre, so the centroid's
  // y is the offset as it stands.
  auto [section, y, z] = Assemble({{tf, w, 0.0, 0.0}, {web, tw, -h / 2, 0.0}});
  section.torsion = Wall(h - tf / 2, tw) + Wall(w, tf);
  section.points = {tf / 2, 0.0, tf / 2, w / 2, tf / 2 - h, 0.0, tf / 2, -w / 2};
  return {section, {web * tw, tf * w, y, 0.0}};
}

template <std::size_t N>
std::array<double, N> First(std::span<const double> dim) {
  // The length is not checked: the span must hold at least N values.
  std::array<double, N> first;
  std::copy_n(dim.begin(), N, first.begin());
  return first;
}

}  // namespace

ShapeSection ComputeRodBeamSection(std::span<const double> dim) { return Ring(dim[0], 0.0); }

ShapeSection ComputeTubeBeamSection(std::span<const double> dim) { return Ring(dim[0], dim[1]); }

ShapeSection ComputeBarBeamSection(std::span<const double> dim) {
  const auto [b, h] = First<2>(dim);
  BeamSection section = Assemble({{h, b, 0.0, 0.0}}).section;
  section.torsion = RectangleTorsion(b, h);
  section.points = {h / 2, b / 2, -h / 2, b / 2, -h / 2, -b / 2, h / 2, -b / 2};
  const double shearArea = kRectangleShearFactor * section.area;
  return {section, {shearArea, shearArea}};
}

ShapeSection ComputeZBeamSection(std::span<const double> dim) {
  const auto [outstand, tw, web, h] = First<4>(dim);
  const double tf = (h - web) / 2;
  const double y = (h - tf) / 2;
  const double z = (outstand + tw) / 2;
  const double tip = tw / 2 + outstand;
  // Half a turn maps the section onto itself, so centroid and shear centre coincide and the
  // offsets stay 0. Both flanges have y and z of opposite sign, which makes iyz negative.
  BeamSection section =
      Assemble({{tf, outstand, y, -z}, {tf, outstand, -y, z}, {h, tw, 0.0, 0.0}}).section;
  section.torsion = 2 * Wall(outstand + tw, tf) + Wall(web, tw);
  section.points = {h / 2, tw / 2, -h / 2, tip, -h / 2, -tw / 2, h / 2, -tip};
  return {section, {web * tw, 2 * outstand * tf}};
}

ShapeSection ComputeLBeamSection(std::span<const double> dim) {
  const auto [w, h, tf, tw] = First<4>(dim);
  // The origin is the crossing of the two mid-lines, the shear centre of an angle, so y and z are
  // the offsets.
  auto [section, y, z] = Assemble({{h, tw, (h - tf) / 2, 0.0}, {tf, w - tw, 0.0, w / 2}});
  const double top = h - tf / 2;
  const double tip = w - tw / 2;
  section.torsion = Wall(top, tw) + Wall(tip, tf);
  section.points = {top, tw / 2, -tf / 2, tip, -tf / 2, -tw / 2, top, -tw / 2};
  return {section, {(h - tf) * tw, (w - tw) * tf, y, z}};
}

ShapeSection ComputeChanBeamSection(std::span<const double> dim) {
  const auto [w, h, tw, tf] = First<4>(dim);
  return Channel(w, h, tw, tf);
}

ShapeSection ComputeChan1BeamSection(std::span<const double> dim) {
  const auto [outstand, tw, web, h] = First<4>(dim);
  return Channel(outstand + tw, h, tw, (h - web) / 2);
}

ShapeSection ComputeChan2BeamSection(std::span<const double> dim) {
  const auto [tf, tw, w, h] = First<4>(dim);
  return Transposed(Channel(w, h, tw, tf));
}

ShapeSection ComputeIBeamSection(std::span<const double> dim) {
  const auto [h, wb, wt, tw, tb, tt] = First<6>(dim);
  return Girder(h, wb, wt, tw, tb, tt);
}

ShapeSection ComputeI1BeamSection(std::span<const double> dim) {
  const auto [outstands, tw, web, h] = First<4>(dim);
  const double w = outstands + tw;
  const double tf = (h - web) / 2;
  return Girder(h, w, w, tw, tf, tf);
}

ShapeSection ComputeHBeamSection(std::span<const double> dim) {
  const auto [web, flanges, w, tw] = First<4>(dim);
  const double tf = flanges / 2;
  ShapeSection shape = Transposed(Girder(web + flanges, w, w, tw, tf, tf));
  // Girder counts the web between the flange mid-lines, this shape only its clear length: with web
  // = 6 and flanges = 2, that is 6 instead of 7.
  shape.section.torsion = Wall(web, tw) + 2 * Wall(w, tf);
  return shape;
}

ShapeSection ComputeTBeamSection(std::span<const double> dim) {
  const auto [w, h, tf, tw] = First<4>(dim);
  return Tee(w, h, tf, tw);
}

ShapeSection ComputeT1BeamSection(std::span<const double> dim) {
  const auto [w, web, tf, tw] = First<4>(dim);
  ShapeSection shape = Transposed(Tee(w, web + tf, tf, tw));
  // After the turn the flange carries the shear along y, here without the strip that the web
  // covers.
  shape.end.yShearArea = (w - tw) * tf;
  return shape;
}

ShapeSection ComputeT2BeamSection(std::span<const double> dim) {
  const auto [w, h, tf, tw] = First<4>(dim);
  ShapeSection shape = Tee(w, h, tf, tw);
  const double top = h - tf / 2;
  // The web stands up instead of hanging down. Area, inertias and torsion survive that mirroring;
  // the points and the sign of the offset do not.
  shape.section.points = {top, tw / 2, -tf / 2, w / 2, -tf / 2, -w / 2, top, -tw / 2};
  shape.end.zShearArea = (w - tw) * tf;
  shape.end.yOffset = -shape.end.yOffset;
  return shape;
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
