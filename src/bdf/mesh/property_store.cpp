#include "src/bdf/mesh/property_store.h"

#include <unordered_set>
#include <vector>

#include "src/bdf/context/sub_part_context.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

void RequireFreePropertyId(const QxVmkDataObjectSet& model, const std::string& typeName, int id) {
  const QxVmkDataObject* taken = FindObjectById(model, category::kProperty, id);
  if (taken && taken->GetTypeName() == typeName) {
    ThrowError("another property has this id; card left out");
  }
  // The model may hold one id for properties of two kinds, but a deck may not.
  if (taken) Warn("another property has this id");
}

bool ReadPropertyGroups(const QxVmkDataObjectSet& model, const QxVmkTransBaseObj* card,
                        const std::string& typeName, std::size_t groupSize,
                        const std::function<void(const CardFields& group)>& create) {
  const auto fields = OpenCard(card, 1 + groupSize);
  if (!fields || (fields->Size() - 1) % groupSize != 0) return false;
  std::vector<CardFields> groups;
  std::unordered_set<int> ids;
  for (std::size_t first = 1; first < fields->Size(); first += groupSize) {
    const std::vector<std::string_view> texts = fields->From(first, groupSize);
    const int id = groups.emplace_back(std::vector<std::string>(texts.begin(), texts.end())).Int(0);
    SubPartContext().ReserveId(IdKind::Property, id);
    RequireFreePropertyId(model, typeName, id);
    if (!ids.insert(id).second) ThrowError("it gives one id twice; card left out");
  }
  for (const CardFields& group : groups) create(group);
  return true;
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
