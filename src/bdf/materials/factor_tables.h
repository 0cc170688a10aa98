// A TABLEM2 holds factors of a material constant, but the model's tables hold the property itself.
#pragma once

#include "host/data/object_set.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

// Runs after the last material card. A table keeps its id for the first constant that it serves,
// and is copied for each other one.
void ScaleFactorTables(QxVmkDataObjectSet& model);

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
