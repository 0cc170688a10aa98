// Properties that are made for shells whose angle, offset or thicknesses differ from their
// property's. Only when the last element has been read is it known which ids are free, which shells
// of a property share one section, and which properties a connector names.
#pragma once

#include <string_view>

#include "host/data/mesh.h"
#include "src/bdf/mesh/shell_sections.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

// For the element that was appended to the set last.
void GiveOwnProperty(QxVmkDataMeshElementSet& set, std::string_view card,
                     const ShellSection& section, SectionDifferences differences);

// Makes one for each section of a property, or gives the section to the property itself when all of
// its shells have it, and points the elements at them.
void AddOwnProperties(QxVmkDataObjectSet& model);

void ClearOwnProperties();

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
