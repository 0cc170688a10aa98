// What kind of thing a model object is, told by its type name and checked against its class.
#pragma once

#include "host/data/fem.h"
#include "host/data/function.h"
#include "host/structural/properties.h"
#include "host/structural/step_params.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

// Null for a null object and for an unknown type name.
QxVmkDataFemDynamic* GetLoadFemDynamic(const QxVmkDataObject* load);
QxVmkDataStructuralDynamicParam* GetStepStructuralDynamicParam(const QxVmkDataObject* stepParam);

// Solid for an unknown type name.
PropertyType GetPropertyTypeId(const QxVmkDataObject* property);

// The property's id; 0 unless its type name is known and fits its class.
int GetSupportedPropertyId(const QxVmkDataObject* property);

// The x type of a function of one variable, or the kind of a table of tables.
FunctionXType GetFunctionKind(const QxVmkDataFunction& function);

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
