// PSHELL, for shells, membranes and plane strain, and PCOMP.
#pragma once

#include "host/structural/properties.h"
#include "src/bdf/share/framework/sub_part.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

CardImporter ReadCardPSHELL, ReadCardPCOMP;

KindExporter WriteCardPSHELL, WriteCardPSHELLPlaneStress, WriteCardPSHELLPlaneStrain,
    WriteCardPCOMP;

// A symmetric laminate lists only half of its plies.
double LaminateThickness(const QxVmkDataLaminateShellProperty& laminate);

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
