/*
 * Guards property ids on their way into the model. One function refuses or warns about an id that
 * is taken, the other splits a card of several properties into groups. It checks all ids in a
 * first pass before its callback sees a group, so a refused id leaves none of the card's
 * properties behind.
 */
#include "src/bdf/mesh/property_store.h"

#include <unordered_set>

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
  // Field 0 belongs to no group. With groups of 4, a size of 9 gives groups at 1 and 5, while a
  // size of 8 is refused.
  if (!fields || (fields->Size() - 1) % groupSize != 0) return false;
  const auto groupAt = [&](std::size_t first) { return CardFields(*fields, first, groupSize); };
  std::unordered_set<int> ids;
  for (std::size_t first = 1; first < fields->Size(); first += groupSize) {
    const int id = groupAt(first).Int(0);
    SubPartContext().ReserveId(IdKind::Property, id);
    RequireFreePropertyId(model, typeName, id);
    if (!ids.insert(id).second) ThrowError("it gives one id twice; card left out");
  }
  for (std::size_t first = 1; first < fields->Size(); first += groupSize) create(groupAt(first));
  return true;
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
