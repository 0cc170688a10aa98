// TLOAD1, RLOAD1 and RLOAD2: how the loads under an EXCITEID vary with time or frequency.
#pragma once

#include "host/structural/loads.h"
#include "src/bdf/share/framework/sub_part.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

CardImporter ReadCardTLOAD1, ReadCardRLOAD1, ReadCardRLOAD2;

// Also for ACSRCE. Refuses the card, which is then reported as not translated, and leaves out
// what it excites.
CardImporter ReadCardTLOAD2;

// Warns when the table of a dynamic load is not written as a TABLED1. A table id of 0 stands for
// none, here and below.
void CheckDynamicLoadTable(const QxVmkDataObjectSet& model, int table);

void WriteCardTLOAD1(int sid, int exciteId, LoadType type, int table);
void WriteCardRLOAD2(int sid, int exciteId, LoadType type, int magnitudeTable, double phase,
                     int phaseTable);

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
