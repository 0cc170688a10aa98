// TLOAD1, RLOAD1 and RLOAD2: how the loads under an EXCITEID vary with time or frequency.
#pragma once

#include <vector>

#include "host/structural/loads.h"
#include "src/bdf/share/framework/sub_part.h"
#include "src/bdf/share/lookup/functions.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

CardImporter ReadCardTLOAD1, ReadCardRLOAD1, ReadCardRLOAD2;

// Also for ACSRCE. Refuses the card, which is then reported as not translated, and leaves out
// what it excites.
CardImporter ReadCardTLOAD2;

// Warns when the table of a dynamic load is not written as a TABLED1. A table id of 0 stands for
// none, here and below.
void CheckDynamicLoadTable(const QxVmkDataObjectSet& model, int table);

// The id of a TABLED1 of 1 for the TLOAD1 and RLOAD2 cards of loads that vary by no table of
// their own: their factor is in their values, and a solver wants a table id in that field. 0 when
// no such card will be written. The first call in an export takes the id.
int ConstantLoadTableId(const QxVmkDataObjectSet& model);
std::vector<TablePoint> ConstantLoadTablePoints();

void WriteCardTLOAD1(int sid, int exciteId, LoadType type, int table);
void WriteCardRLOAD2(int sid, int exciteId, LoadType type, int magnitudeTable, double phase,
                     int phaseTable);

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
