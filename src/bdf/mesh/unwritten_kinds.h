// Exporters for the element and property types that have no card. Each names what it leaves out.
#pragma once

#include <functional>
#include <string>

#include "host/data/mesh.h"
#include "host/structural/properties.h"
#include "src/bdf/share/framework/sub_part.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

// `what` begins the warning, as in "a truss".
std::function<KindExporter> SkipElementSet(ElementType type, const std::string& what);

// The properties that elements of type `holder` name are written as part of those.
std::function<KindExporter> SkipProperties(PropertyType type, const std::string& what,
                                           ElementType holder = ElementType::None);

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
