// Properties that are made for a single element. An element may name a property that its deck does
// not hold, so the free ids are known only when the last element has been read.
#pragma once

#include "host/data/mesh.h"
#include "host/structural/properties.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

// For the element that was appended to the set last.
void GiveOwnProperty(QxVmkDataMeshElementSet& set, Owner<QxVmkDataProperty> property);

// Numbers them, adds them to the model and points their elements at them.
void AddOwnProperties(QxVmkDataObjectSet& model);

void ClearOwnProperties();

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
