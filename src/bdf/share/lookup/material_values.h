// The value sets of a material and the values in them: their names, reading them, and tying a table
// to one.
#pragma once

#include <optional>
#include <string>

#include "host/data/material.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

// Where a material keeps one property.
struct MaterialSlot {
  MaterialValueSetType set;
  MaterialValueKey key;
};

// Empty for a key that the host has no name for.
std::string GetMaterialValueName(MaterialValueKey key);

// Null for a type that the host has no name for, and for one whose place is taken.
QxVmkDataMaterialValueSet* AddMaterialValueSet(QxVmkDataMaterial& material,
                                               MaterialValueSetType type);

// `type` is "number" or "expression". Throws for a key whose place is taken.
QxVmkDataMaterialValue& AddMaterialValue(QxVmkDataMaterialValueSet& set, MaterialValueKey key,
                                         const std::string& type);

// Each is null when it is not there.
QxVmkDataMaterialValueSet* FindMaterialValueSet(const QxVmkDataMaterial& material,
                                                MaterialValueSetType type);
QxVmkDataMaterialValue* FindMaterialValue(const QxVmkDataMaterialValueSet& set,
                                          MaterialValueKey key);
QxVmkDataMaterialValue* FindMaterialValue(const QxVmkDataMaterial& material, MaterialSlot slot);

// None when the material lacks the value; 1 when only a table gives it.
std::optional<double> GetMaterialNumberValue(const QxVmkDataMaterial& material, MaterialSlot slot);

// 0 for a value without table.
int GetMaterialFunctionId(const QxVmkDataMaterial& material, MaterialSlot slot);

QxVmkDataMaterialValue& SetMaterialValueFunction(QxVmkDataMaterialValueSet& set,
                                                 MaterialValueKey key, int functionId);

// Function 0 attaches nothing, and a value that the material holds already stays as it is.
void AttachFunctionToMaterialValue(QxVmkDataObjectSet& model, int materialId, int functionId,
                                   MaterialSlot slot);

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
