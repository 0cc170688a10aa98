// Properties that are made for a single shell. Only when the last element has been read is it known
// which ids are free, and which properties a connector names.
#pragma once

#include <string_view>

#include "host/data/mesh.h"
#include "src/bdf/mesh/shell_sections.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

// For the element that was appended to the set last.
void GiveOwnProperty(QxVmkDataMeshElementSet& set, std::string_view card,
                     const ShellSection& section, SectionDifferences differences);

// Makes them and points their elements at them.
void AddOwnProperties(QxVmkDataObjectSet& model);

void ClearOwnProperties();

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
