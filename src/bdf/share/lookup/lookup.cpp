/*
 * Answers searches for model objects from lists and maps that are filled when first asked for and
 * kept in file-wide state. Each category has its list, copied from the host once, and a map by id
 * that is extended during searches. Properties have a second index by type, built in one pass over
 * their category. Nothing here notices a change of model, so ClearObjectIndex must run before
 * another model is searched.
 */
#include "src/bdf/share/lookup/lookup.h"

#include <functional>
#include <map>
#include <unordered_map>

#include "src/bdf/share/lookup/type_names.h"
#include "src/bdf/share/text/messages.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {
namespace {

struct CategoryIndex {
  std::vector<QxVmkDataObject*> objects;
  std::unordered_map<int, QxVmkDataObject*> byId;
  std::size_t indexed = 0;  // many categories are never searched, so `byId` catches up on demand
};

struct PropertiesOfType {
  std::vector<int> ids;
  std::unordered_map<int, QxVmkDataObject*> byId;
};

// Entries of a std::map stay where they are when others are added, so `lastCategory` and
// `lastIndex` may point into this one.
std::map<std::string, CategoryIndex, std::less<>> objectIndex;
std::map<PropertyType, PropertiesOfType> PropertyIdsByType;

// Every card asks for a category or two, nearly always the one that it asked for last.
std::string_view lastCategory;  // the key in objectIndex, or empty
CategoryIndex* lastIndex = nullptr;

CategoryIndex& IndexOf(const QxVmkDataObjectSet& model, std::string_view category) {
  if (lastIndex && category == lastCategory) return *lastIndex;
  auto found = objectIndex.find(category);
  if (found == objectIndex.end()) {
    found =
        objectIndex.emplace(category, CategoryIndex{model.GetObjects(std::string(category))}).first;
  }
  // The view is taken from the key in the map, as the characters of the argument may not outlive
  // the call.
  lastCategory = found->first;
  lastIndex = &found->second;
  return found->second;
}

// Built while the map is empty, so properties added afterwards are not seen. The closing lookup by
// `type` makes an entry even when there is none, which also keeps a model without properties from
// being scanned again.
const PropertiesOfType& PropertiesOf(const QxVmkDataObjectSet& model, PropertyType type) {
  if (PropertyIdsByType.empty()) {
    for (QxVmkDataObject* property : ObjectsIn(model, category::kProperty)) {
      PropertiesOfType& ofType = PropertyIdsByType[GetPropertyTypeId(property)];
      if (GetSupportedPropertyId(property) != property->id) {
        WarnAbout("property", property->id, "its type is unknown; not written");
      } else if (ofType.byId.try_emplace(property->id, property).second) {
        ofType.ids.push_back(property->id);
      } else {
        WarnAbout("property", property->id, "a second one with this id is not written");
      }
    }
  }
  return PropertyIdsByType[type];
}

}  // namespace

const std::vector<QxVmkDataObject*>& ObjectsIn(const QxVmkDataObjectSet& model,
                                               std::string_view category) {
  return IndexOf(model, category).objects;
}

QxVmkDataObject* FindObjectById(const QxVmkDataObjectSet& model, std::string_view category,
                                int id) {
  CategoryIndex& index = IndexOf(model, category);
  // Indexes just what was added since the last search: after 5 objects were searched and 2 more
  // added, the loop runs twice. An id that is already there keeps its first object.
  for (; index.indexed < index.objects.size(); ++index.indexed) {
    QxVmkDataObject* object = index.objects[index.indexed];
    index.byId.try_emplace(object->id, object);
  }
  const auto found = index.byId.find(id);
  return found == index.byId.end() ? nullptr : found->second;
}

void AddObject(QxVmkDataObjectSet& model, std::string_view category, QxVmkDataObject* object) {
  // Must come before the model gets the object: a list fetched after that would already contain
  // it, and the push below would enter it twice.
  CategoryIndex& index = IndexOf(model, category);
  model.Add(0, object);
  index.objects.push_back(object);
}

void ClearObjectIndex() {
  // `lastCategory` may keep pointing at a key that is gone, but it is not read while this is null.
  lastIndex = nullptr;
  objectIndex.clear();
  PropertyIdsByType.clear();
}

std::vector<int> GetRegionIds(const QxVmkDataObjectSet& model, int regionId) {
  const QxVmkDataRegion* region = FindRegionById(model, regionId);
  return region ? ToVector(region->GetIdGroup()) : std::vector<int>();
}

void AppendRegionIds(const QxVmkDataObjectSet& model, int regionId, std::vector<int>& ids) {
  const QxVmkDataRegion* region = FindRegionById(model, regionId);
  if (!region) ThrowError(Message::MissingRegion);
  const std::vector<int> members = ToVector(region->GetIdGroup());
  ids.insert(ids.end(), members.begin(), members.end());
}

// Ids that the region already holds are not looked for, so a repeated one is entered again.
void AddIdsToRegion(QxVmkDataObjectSet& model, int regionId, const std::vector<int>& ids) {
  Append(FindOrCreateRegion(model, regionId).GetIdGroup(), ids);
}

const std::vector<int>& GetPropertyIdsByTypeId(const QxVmkDataObjectSet& model, PropertyType type) {
  return PropertiesOf(model, type).ids;
}

// Unlike a search by category, this still finds a property whose id is also used by an earlier one
// of another type.
QxVmkDataObject* FindPropertyOfType(const QxVmkDataObjectSet& model, PropertyType type, int id) {
  const auto& byId = PropertiesOf(model, type).byId;
  const auto found = byId.find(id);
  return found == byId.end() ? nullptr : found->second;
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
