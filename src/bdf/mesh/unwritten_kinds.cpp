/*
 * Builds exporters that write no card but warn of each object they pass over, element by element
 * or property by property.
 */
#include "src/bdf/mesh/unwritten_kinds.h"

#include <unordered_set>

#include "src/bdf/mesh/element_store.h"
#include "src/bdf/share/lookup/lookup.h"
#include "src/bdf/share/text/messages.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

std::function<KindExporter> SkipElementSet(ElementType type, const std::string& what) {
  return [type, text = what + " is not written"](QxVmkDataObjectSet* model) {
    return ForEachElement(*model, type, 0, [&text](const ElementRow& element) {
      WarnAbout("element", element.id, text);
      return true;
    });
  };
}

std::function<KindExporter> SkipProperties(PropertyType type, const std::string& what,
                                           ElementType holder) {
  // The text is built once and kept in the closure, because the exporter outlives the reference to
  // what.
  return [type, holder, text = what + " is not written"](QxVmkDataObjectSet* model) {
    std::unordered_set<int> held;
    // The ids that the holders name are gathered first, so that a property written with its
    // element draws no warning.
    ForEachElement(*model, holder, 0, [&held](const ElementRow& element) {
      held.insert(element.propertyId);
      return true;
    });
    for (const int id : GetPropertyIdsByTypeId(*model, type)) {
      if (!held.contains(id)) WarnAbout("property", id, text);
    }
    return true;
  };
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
