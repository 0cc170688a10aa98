// What a shell card says of its section. The host keeps angle, offset and corner thicknesses on the
// property, so an element that differs from its property needs one of its own.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "host/structural/properties.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

using CornerValues = std::array<double, 4>;

struct ShellSection {
  double angle;
  double offset;
  int cornerCount;
  CornerValues thicknesses;  // 0 for that of the property
  bool thicknessesAreFactors;
  // A corner that the deck gives as 0 is 0, where a blank one is that of the property.
  std::array<bool, 4> zeroGiven{};
};

// In what a section differs from its property.
struct SectionDifferences {
  bool Any() const { return angle || offset || thicknesses; }

  bool angle = false;
  bool offset = false;
  bool thicknesses = false;
};

// Only what a property of the element's own could hold. Warns of the rest.
SectionDifferences CompareWithProperty(const QxVmkDataObjectSet& model, int propertyId,
                                       const ShellSection& section);

void WarnOfLostSection(const std::string& reason, SectionDifferences lost);

// What a property of the element's own would hold of its section: a shell's the angle, the offset,
// the corner thicknesses and the fibres that follow them; any other's the angle alone. Shells whose
// sections are held alike can share that property.
struct HeldSection {
  bool operator==(const HeldSection&) const = default;

  double angle = 0.0;
  double offset = 0.0;
  CornerValues thicknesses{};
  std::vector<double> fibres;  // none where the deck left both blank
};

HeldSection HeldByProperty(const QxVmkDataObjectSet& model, int propertyId,
                           const ShellSection& section);

// The section as the deck can write it, so that shells whose cards would be alike share it.
HeldSection AsWritten(HeldSection section);

// For a PSHELL that gives one stress fibre and leaves the other (0 bottom, 1 top) blank, which
// follows the thickness of each shell. Where both are blank the property holds none.
void NoteBlankFibre(int propertyId, std::size_t fibre);

// Adds a copy of the property that holds the section, which must differ from it.
void DeriveShellPropertyForElement(QxVmkDataObjectSet& model, int propertyId,
                                   const HeldSection& section, int newId);

// For a property whose shells all have one section that differs from it.
void GiveSectionToProperty(QxVmkDataObjectSet& model, int propertyId, const HeldSection& section);

// Whether the direction of the material axes has a bearing on the stiffness.
bool HasMaterialAxes(const QxVmkDataObjectSet& model, int propertyId);

// These answer from an index that is made on first use. Where properties share an id, as a PELAS
// and a PSHELL may, it holds the one that suits a shell. A missing one gives null, Solid and 0.
const QxVmkDataProperty* FindElementShellProperty(const QxVmkDataObjectSet& model, int propertyId);
PropertyType GetElementPropertyTypeId(const QxVmkDataObjectSet& model, int propertyId);
double GetElementMatrixAngle(const QxVmkDataObjectSet& model, int propertyId);

void ClearShellPropertyIndex();

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
