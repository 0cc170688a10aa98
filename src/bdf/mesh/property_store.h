// How every property card gets into the model, and how writers walk the properties.
#pragma once

#include <string>

#include "src/bdf/share/lookup.h"
#include "src/bdf/share/messages.h"
#include "src/bdf/writer/card_writer.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

inline SectionCounter PropertyCardCount("PROPERTY");

// The property is in the model at once, so check the card first. Throws for an id that a property
// of the same type has.
template <class Property>
Property& CreateProperty(QxVmkDataObjectSet& model, const std::string& typeName, int id) {
  const QxVmkDataObject* taken = FindObjectById(model, category::kProperty, id);
  if (taken && taken->GetTypeName() == typeName) {
    ThrowError("another property has this id; card left out");
  }
  return CreateObject<Property>(model, typeName, id);
}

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
