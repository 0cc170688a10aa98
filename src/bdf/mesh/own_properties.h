// Properties that are made for shells whose angle, offset or thicknesses differ from their
// property's, and for elements whose cards give the values of their property themselves. Only when
// the last element has been read is it known which ids are free, which shells of a property share
// one section, and which properties a connector names. In bulk data alone an element may name a
// property that the deck lacks, and a new property must not take its id.
#pragma once

#include <functional>
#include <string_view>

#include "host/data/mesh.h"
#include "src/bdf/mesh/shell_sections.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

// For the element that was appended to the set last.
void GiveOwnProperty(QxVmkDataMeshElementSet& set, std::string_view card,
                     const ShellSection& section, SectionDifferences differences);

// For the element that was appended to the set last, which is given property 0 until `make` has
// made its property under a free id.
void GiveNewProperty(QxVmkDataMeshElementSet& set,
                     std::function<void(QxVmkDataObjectSet& model, int id)> make);

// Makes the new properties first. Then makes one for each section of a property, or gives the
// section to the property itself when all of its shells have it, and points the elements at them.
void AddOwnProperties(QxVmkDataObjectSet& model);

void ClearOwnProperties();

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
