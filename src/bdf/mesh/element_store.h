// How every element card gets into the model's element sets, and how writers walk them.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>

#include "host/data/mesh.h"
#include "src/bdf/share/lookup/lookup.h"
#include "src/bdf/writer/card_writer.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

inline SectionCounter ElementCardCount("ELEMENT");

// One row of an element set. A type without properties leaves them out. Where only some elements
// of a set have an option, the others get 0 in its place.
struct NewElement {
  int id;
  std::optional<int> propertyId;
  std::span<const int> values;  // its nodes, or the regions that hold them
  std::optional<int> optionId;
};

QxVmkDataMeshElementSet& AppendElementRow(QxVmkDataObjectSet& model, ElementType type,
                                          const NewElement& element);

// For an element whose values are its nodes: also lets later cards find it by them.
QxVmkDataMeshElementSet& AppendElement(QxVmkDataObjectSet& model, ElementType type,
                                       const NewElement& element);

// Gives the id of the new region.
int CreateNodeRegion(QxVmkDataObjectSet& model, std::span<const int> nodeIds);

// As it is written: 1 where the set gives none.
int GetElementPropertyId(const QxVmkDataMeshElementSet& set, std::size_t row);

struct ElementRow {
  int id;
  int propertyId;
  std::span<const int> values;
  std::optional<int> optionId;
};

// Calls `write` for each element of the type until it gives false. False also, before the first
// call, for a set whose groups are too short.
bool ForEachElement(const QxVmkDataObjectSet& model, ElementType type, int valuesPerElement,
                    const std::function<bool(const ElementRow&)>& write);

// Ends the writing of the element's type, with an error that names the element.
[[noreturn]] void RefuseElement(const ElementRow& element, const std::string& reason);

template <class Option>
const Option* FindOption(const QxVmkDataObjectSet& model, const ElementRow& element) {
  return element.optionId ? FindObjectById<Option>(model, *element.optionId) : nullptr;
}

template <class Option>
const Option& RequireOption(const QxVmkDataObjectSet& model, const ElementRow& element) {
  const auto* option = FindOption<Option>(model, element);
  if (!option) RefuseElement(element, "the model lacks its element option");
  return *option;
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
