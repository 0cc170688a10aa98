/*
 * Reads a PBEAML card for each cross-section shape and compares the computed section with worked
 * values. The area, moments and torsion constant come from GetBeamSections, while shear areas and
 * offsets are taken from the beam property itself. The rows cover symmetric shapes, where the
 * offsets are 0, and unsymmetric ones, where they are not.
 */
#include "src/bdf/share/geometry/beam_sections.h"
#include "tests/support/deck_test.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

using BeamShapes = DeckTest;

TEST_F(BeamShapes, GiveTheirWorkedValues) {
  const struct {
    std::string shape;
    // For BAR 2 by 1 the area is 2, I1 = 2*1/12 = 1/6 and I2 = 8/12 = 2/3. The square has a row of
    // its own because its J follows another formula: 2.25 * .5^4 = .140625, where the one for
    // oblong bars would give about .1408.
    std::vector<double> section;  // A, I1, I2, I12, J
    // The shear areas are the area times a factor for solid shapes, .9 for ROD and 5/6 for BAR,
    // and those of the parts that carry the shear for thin ones. The offsets lead from the shear
    // centre to the centroid: for T 6 by 10 the centroid lies 3.5 below the top and the shear
    // centre .5, hence -3.
    std::vector<double> end;      // the two shear areas, the two offsets
    // Four pairs, measured from the shear centre. The T reaches from .5 to -9.5, its full height
    // of 10.
    std::vector<double> points;
  } cases[] = {
      {"ROD\n,1.",
       {3.14159265359, .7853981633975, .7853981633975, 0, 1.570796326795},
       {2.8274333882, 2.8274333882, 0, 0},
       {1, 0, 0, 1, -1, 0, 0, -1}},
      {"TUBE\n,2.,1.",
       {9.4247779608, 11.780972451, 11.780972451, 0, 23.5619449019},
       {8.4823001647, 8.4823001647, 0, 0},
       {2, 0, 0, 2, -2, 0, 0, -2}},
      {"BAR\n,2.,1.",
       {2, 1. / 6, 2. / 3, 0, .4577604167},
       {5. / 3, 5. / 3, 0, 0},
       {.5, 1, -.5, 1, -.5, -1, .5, -1}},
      {"BAR\n,1.,1.",
       {1, 1. / 12, 1. / 12, 0, .140625},
       {5. / 6, 5. / 6, 0, 0},
       {.5, .5, -.5, .5, -.5, -.5, .5, -.5}},
      {"Z\n,3.,1.,8.,10.",
       {16, 616. / 3, 88. / 3, -54, 16. / 3},
       {8, 6, 0, 0},
       {5, .5, -5, 3.5, -5, -.5, 5, -3.5}},
      {"L\n,4.,4.,1.,1.",
       {7, 9.4404761905, 9.4404761905, -36. / 7, 7. / 3},
       {3, 3, 6. / 7, 6. / 7},
       {3.5, .5, -.5, 3.5, -.5, -.5, 3.5, -.5}},
      {"L\n,5.,6.,2.,1.",
       {14, 34.3809523810, 32.5952380952, -17.1428571429, 13.6666666667},
       {4, 8, 6. / 7, 10. / 7},
       {5, .5, -1, 4.5, -1, -.5, 5, -.5}},
      {"CHAN\n,4.,10.,1.,1.",
       {16, 616. / 3, 61. / 3, 0, 16. / 3},
       {8, 6, 0, 1.975},
       {5, 4.725, -5, 4.725, -5, .725, 5, .725}},
      {"CHAN1\n,3.,1.,8.,10.",
       {16, 616. / 3, 61. / 3, 0, 16. / 3},
       {8, 6, 0, 1.975},
       {5, 4.725, -5, 4.725, -5, .725, 5, .725}},
      {"CHAN2\n,1.,2.,4.,10.",
       {24, 64. / 3, 248, 0, 26},
       {4, 16, 13. / 12, 0},
       {3.75, 5, -.25, 5, -.25, -5, 3.75, -5}},
      {"I\n,10.,6.,4.,1.,1.,1.",
       {18, 241.5, 24, 0, 19. / 3},
       {8, 25. / 3, 1.9428571429, 0},
       {7.4428571429, 2, -2.5571428571, 3, -2.5571428571, -3, 7.4428571429, -2}},
      {"I1\n,4.,2.,8.,10.",
       {28, 988. / 3, 124. / 3, 0, 28},
       {16, 10, 0, 0},
       {5, 3, -5, 3, -5, -3, 5, -3}},
      {"H\n,8.,2.,6.,2.",
       {28, 124. / 3, 988. / 3, 0, 76. / 3},
       {10, 16, 0, 0},
       {3, 5, -3, 5, -3, -5, 3, -5}},
      {"T\n,6.,10.,1.,1.",
       {15, 151.25, 18.75, 0, 31. / 6},
       {9, 6, -3, 0},
       {.5, 0, .5, 3, -9.5, 0, .5, -3}},
      {"T1\n,6.,8.,2.,1.",
       {20, 110. / 3, 500. / 3, 0, 19},
       {10, 8, 0, -2},
       {0, 1, -3, 1, 0, -9, 3, 1}},
      {"T2\n,6.,10.,2.,1.",
       {20, 500. / 3, 110. / 3, 0, 19},
       {8, 10, 2, 0},
       {9, .5, -1, 3, -1, -3, 9, -.5}},
  };
  for (const auto& [shape, section, end, points] : cases) {
    SCOPED_TRACE(shape);
    // The rows all use property 1, so the model must be emptied between them.
    Reset();
    ASSERT_TRUE(Read("MAT1,5,1.,,.3\nPBEAML,1,5,," + shape));
    const auto& beam = Get<QxVmkDataBeamProperty>(1);
    // The card gives dimensions for one end only. Reading index 1 here and below checks that the
    // other end has received them too.
    const BeamSection b = GetBeamSections(beam, 2).at(1);
    // The order has to match the table: izz is I1, iyy is I2 and iyz is I12.
    EXPECT_THAT((std::vector{b.area, b.izz, b.iyy, b.iyz, b.torsion}), AreNear(section));
    EXPECT_THAT(
        (std::vector{beam.GetYShearAreaGroup().Get(1, -1), beam.GetZShearAreaGroup().Get(1, -1),
                     beam.GetYOffsetGroup().Get(1, -1), beam.GetZOffsetGroup().Get(1, -1)}),
        AreNear(end));
    EXPECT_THAT(b.points, AreNear(points));
  }
}

}  // namespace
}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
