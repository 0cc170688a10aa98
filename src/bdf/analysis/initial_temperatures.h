// The TEMPD of each initial temperature that the written case control selects, and the TEMP cards
// of those that have no id in the model. The other TEMP cards are written with the loads.
#pragma once

#include "src/bdf/share/framework/sub_part.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

void WriteInitialTemperatureCards(const QxVmkDataObjectSet& model);

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
