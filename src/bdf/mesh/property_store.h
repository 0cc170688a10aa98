// How every property card gets into the model, and how writers walk the properties.
#pragma once

#include <functional>
#include <string>

#include "src/bdf/python/card_fields.h"
#include "src/bdf/share/lookup/lookup.h"
#include "src/bdf/share/text/messages.h"
#include "src/bdf/writer/card_writer.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

inline SectionCounter PropertyCardCount("PROPERTY");

// Throws for an id that a property of the same type has.
void RequireFreePropertyId(const QxVmkDataObjectSet& model, const std::string& typeName, int id);

// The property is in the model at once, so check the card first. Throws for an id that is not free.
template <class Property>
Property& CreateProperty(QxVmkDataObjectSet& model, const std::string& typeName, int id) {
  RequireFreePropertyId(model, typeName, id);
  return CreateObject<Property>(model, typeName, id);
}

// For a card of several properties, each a group of fields that begins with its id. Checks and
// reserves all the ids before `create` gets the first group.
bool ReadPropertyGroups(const QxVmkDataObjectSet& model, const QxVmkTransBaseObj* card,
                        const std::string& typeName, std::size_t groupSize,
                        const std::function<void(const CardFields& group)>& create);

// Calls `write` for each property of the type; false at the first that is of another class.
template <class Property, class Write>
bool ForEachProperty(const QxVmkDataObjectSet& model, PropertyType type, Write write) {
  for (const int id : GetPropertyIdsByTypeId(model, type)) {
    const auto* property = dynamic_cast<const Property*>(FindPropertyOfType(model, type, id));
    if (!property) return false;
    write(*property);
  }
  return true;
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
