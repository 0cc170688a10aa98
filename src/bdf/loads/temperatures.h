// TEMP, TEMPD and TEMPBC, and the temperatures that the SPC sets of a heat deck prescribe.
#pragma once

#include "src/bdf/context/sub_part_context.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

CardImporter ReadCardTEMP, ReadCardTEMPD, ReadCardTEMPBC;
KindExporter WriteCardsTEMP;

// For an SPC, SPC1 or TEMPBC of the set. The first value for a point stays.
void HoldTemperature(QxVmkDataObjectSet& model, int sid, int point, double temperature);

// Makes the point an ambient point, and gives its temperature in the load set of each step that
// holds it. Throws when no selected set does.
using AmbientByLoadSet = std::map<int, double>;
const AmbientByLoadSet& GetAmbientTemperature(QxVmkDataObjectSet& model, int point);

// False, with a warning, in a deck where the card would turn into a load of another meaning.
bool RequireHeatTransfer(QxVmkDataObjectSet& model);

void ResetTemperatures();

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
