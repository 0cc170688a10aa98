// PSHELL, for shells, membranes and plane strain, and PCOMP.
#pragma once

#include <limits>

#include "host/structural/properties.h"
#include "src/bdf/share/framework/sub_part.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

// The TREF or GE of a laminate whose deck left it blank. Solvers differ on that blank, 0 for some
// and the value of each ply's material for others, so it is no number and is written blank.
inline constexpr double kPlyMaterialValue = std::numeric_limits<double>::quiet_NaN();

CardImporter ReadCardPSHELL, ReadCardPCOMP;

KindExporter WriteCardPSHELL, WriteCardPSHELLPlaneStress, WriteCardPSHELLPlaneStrain,
    WriteCardPCOMP;

// The thickness that the bending and shear ratios and the default fibres refer to. It follows the
// four corners when the property has corners of its own elements.
double ShellThickness(const QxVmkDataShellProperty& shell);

// A symmetric laminate lists only half of its plies.
double LaminateThickness(const QxVmkDataLaminateShellProperty& laminate);

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
