// The host orders the nodes of some shapes differently from the cards. Importers and writers see
// the card's order; the drivers convert the whole model before and after.
#pragma once

#include "host/data/object_set.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

// False, with a message and nothing converted, when something among the element sets is none.
bool ConvertNodeOrderToHost(QxVmkDataObjectSet& model);
bool ConvertNodeOrderToNastran(QxVmkDataObjectSet& model);

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
