// The section values of the library shapes of PBARL and PBEAML. The first coordinate of a section
// is y, the second z, and both count from the shear centre.
#pragma once

#include <array>
#include <span>

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

using StressPoints = std::array<double, 8>;  // y and z of C, D, E and F

struct BeamSection {
  double area;
  double izz;  // I1 on the cards
  double iyy;  // I2
  double iyz;
  double torsion;
  double nonStructuralMass;
  StressPoints points;
  bool hasPoints = true;  // a station may ask for no stresses at all
};

// What a beam keeps for its two ends only. The offsets lead to the centroid.
struct BeamEnd {
  double yShearArea;
  double zShearArea;
  double yOffset;
  double zOffset;
};

struct ShapeSection {
  BeamSection section;
  BeamEnd end;
};

// From DIM1 on, as many as the shape has. No dimension is checked; the mass is left at 0.
using ShapeCalculator = ShapeSection(std::span<const double> dim);

ShapeCalculator ComputeRodBeamSection, ComputeTubeBeamSection, ComputeBarBeamSection,
    ComputeZBeamSection, ComputeLBeamSection, ComputeChanBeamSection, ComputeChan1BeamSection,
    ComputeChan2BeamSection, ComputeIBeamSection, ComputeI1BeamSection, ComputeHBeamSection,
    ComputeTBeamSection, ComputeT1BeamSection, ComputeT2BeamSection;

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
