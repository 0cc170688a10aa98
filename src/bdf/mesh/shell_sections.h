// What a shell card says of its section. The host keeps angle, offset and corner thicknesses on the
// property, so an element that differs from its property needs one of its own.
#pragma once

#include <array>

#include "host/structural/properties.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

using CornerValues = std::array<double, 4>;

struct ShellSection {
  double angle;
  double offset;
  int cornerCount;
  CornerValues thicknesses;  // 0 for that of the property
  bool thicknessesAreFactors;
};

// Null when the property serves as it is, or is none of a shell. Warns of what it cannot hold.
Owner<QxVmkDataProperty> DeriveShellPropertyForElement(const QxVmkDataObjectSet& model,
                                                       int propertyId, const ShellSection& section);

// Whether the direction of the material axes has a bearing on the stiffness.
bool HasMaterialAxes(const QxVmkDataObjectSet& model, int propertyId);

// These answer from an index that is made on first use. Where properties share an id, as a PELAS
// and a PSHELL may, it holds the one that suits a shell. A missing one gives null, Solid and 0.
const QxVmkDataProperty* FindElementShellProperty(const QxVmkDataObjectSet& model, int propertyId);
PropertyType GetElementPropertyTypeId(const QxVmkDataObjectSet& model, int propertyId);
double GetElementMatrixAngle(const QxVmkDataObjectSet& model, int propertyId);

void ClearShellPropertyIndex();

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
