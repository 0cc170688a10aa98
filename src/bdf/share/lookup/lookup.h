// Finding and creating model objects. The host offers only whole lists, so the plug-in keeps an
// index of its own for the length of a call; objects must be added through `AddObject` to be in it.
#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "host/data/coordinate_system.h"
#include "host/data/function.h"
#include "host/data/material.h"
#include "host/data/mesh.h"
#include "host/structural/analysis.h"
#include "host/structural/constraints.h"
#include "host/structural/element_options.h"
#include "host/structural/properties.h"

namespace KELVOR::ORBEX::VMK::STRUCTURAL {

constexpr auto CategoryOf(const QxVmkDataConstrainSet*) { return category::kConstrainSet; }
constexpr auto CategoryOf(const QxVmkDataFunction*) { return category::kFunction; }
constexpr auto CategoryOf(const QxVmkDataLoadSet*) { return category::kLoadSet; }
constexpr auto CategoryOf(const QxVmkDataMaterial*) { return category::kMaterial; }
constexpr auto CategoryOf(const QxVmkDataMeshElementSet*) { return category::kElementSet; }
constexpr auto CategoryOf(const QxVmkDataMeshNodeSet*) { return category::kNodeSet; }
constexpr auto CategoryOf(const QxVmkDataModelAttribute*) { return category::kModelAttribute; }
constexpr auto CategoryOf(const QxVmkDataProperty*) { return category::kProperty; }
constexpr auto CategoryOf(const QxVmkDataRegion*) { return category::kRegion; }
constexpr auto CategoryOf(const QxVmkDataSubCase*) { return category::kSubcase; }

template <class T, class... Classes>
concept OneOf = (std::same_as<T, Classes> || ...);

constexpr auto CategoryOf(
    const OneOf<QxVmkDataCoordinateSystemMatrix, QxVmkDataCoordinateSystemEuler> auto*) {
  return category::kCoordinateSystem;
}
constexpr auto CategoryOf(
    const OneOf<QxVmkDataElementBeamOption, QxVmkDataElementBushOption, QxVmkDataElementGapOption,
                QxVmkDataElementSprDmpOption, QxVmkDataElementGroundSpringOption,
                QxVmkDataElementKREOption, QxVmkDataElementDREOption, QxVmkDataElementWeldOption,
                QxVmkDataElementFastenerOption> auto*) {
  return category::kElementOption;
}

template <class T>
inline constexpr std::string_view kCategoryOf = CategoryOf(static_cast<const T*>(nullptr));

// In the host's order. Adding an object to the category invalidates iterators.
const std::vector<QxVmkDataObject*>& ObjectsIn(const QxVmkDataObjectSet& model,
                                               std::string_view category);

// The first object of the category with that id, or null.
QxVmkDataObject* FindObjectById(const QxVmkDataObjectSet& model, std::string_view category, int id);

// The object must have its id by now.
void AddObject(QxVmkDataObjectSet& model, std::string_view category, QxVmkDataObject* object);

void ClearObjectIndex();

template <class T>
std::vector<T*> OfClass(const std::vector<QxVmkDataObject*>& objects) {
  std::vector<T*> typed;
  for (QxVmkDataObject* object : objects) {
    if (auto* match = dynamic_cast<T*>(object)) typed.push_back(match);
  }
  return typed;
}

template <class T>
std::vector<T*> ObjectsOf(const QxVmkDataObjectSet& model) {
  return OfClass<T>(ObjectsIn(model, kCategoryOf<T>));
}

// Of objects that share an id, the last; in ascending id. A row of pointers, as a model may hold
// millions.
template <class T>
std::vector<T*> ObjectsById(const QxVmkDataObjectSet& model) {
  std::vector<T*> objects = ObjectsOf<T>(model);
  std::ranges::stable_sort(objects, {}, &T::id);
  // The last of each id stands where its first stood.
  auto kept = objects.begin();
  for (T* object : objects) {
    if (kept != objects.begin() && (*std::prev(kept))->id == object->id) {
      *std::prev(kept) = object;
    } else {
      *kept++ = object;
    }
  }
  objects.erase(kept, objects.end());
  return objects;
}

// Whether `object` is the one of its id in a row of `ObjectsById`.
template <class T>
bool StandsForItsId(const std::vector<T*>& byId, const T* object) {
  const auto at = std::ranges::lower_bound(byId, object->id, {}, &T::id);
  return at != byId.end() && *at == object;
}

// Null also when the first object with that id is of another class.
template <class T>
T* FindObjectById(const QxVmkDataObjectSet& model, int id) {
  return dynamic_cast<T*>(FindObjectById(model, kCategoryOf<T>, id));
}

// Adds a new object under the id that the host gave it.
template <class T>
T& CreateObject(QxVmkDataObjectSet& model, const std::string& typeName) {
  T* object = T::New(typeName);
  AddObject(model, kCategoryOf<T>, object);
  return *object;
}

template <class T>
T& CreateObject(QxVmkDataObjectSet& model, const std::string& typeName, int id) {
  T* object = T::New(typeName);
  object->id = id;
  AddObject(model, kCategoryOf<T>, object);
  return *object;
}

template <class T>
T& FindOrCreateObject(QxVmkDataObjectSet& model, const std::string& typeName, int id) {
  T* object = FindObjectById<T>(model, id);
  return object ? *object : CreateObject<T>(model, typeName, id);
}

inline QxVmkDataMaterial* FindMaterialById(const QxVmkDataObjectSet& model, int id) {
  return FindObjectById<QxVmkDataMaterial>(model, id);
}
inline QxVmkDataRegion* FindRegionById(const QxVmkDataObjectSet& model, int id) {
  return FindObjectById<QxVmkDataRegion>(model, id);
}
inline QxVmkDataFunction* FindFunctionById(const QxVmkDataObjectSet& model, int id) {
  return FindObjectById<QxVmkDataFunction>(model, id);
}
inline QxVmkDataSubCase* FindSubCaseById(const QxVmkDataObjectSet& model, int id) {
  return FindObjectById<QxVmkDataSubCase>(model, id);
}
inline QxVmkDataLoadSet* FindLoadSetById(const QxVmkDataObjectSet& model, int id) {
  return FindObjectById<QxVmkDataLoadSet>(model, id);
}
inline QxVmkDataConstrainSet* FindConstrainSet(const QxVmkDataObjectSet& model, int id) {
  return FindObjectById<QxVmkDataConstrainSet>(model, id);
}
inline QxVmkDataFunction& GetOrCreateFunction(QxVmkDataObjectSet& model, int id) {
  return FindOrCreateObject<QxVmkDataFunction>(model, "function default", id);
}
inline QxVmkDataRegion& FindOrCreateRegion(QxVmkDataObjectSet& model, int id) {
  return FindOrCreateObject<QxVmkDataRegion>(model, "default", id);
}

// Empty for a region that does not exist.
std::vector<int> GetRegionIds(const QxVmkDataObjectSet& model, int regionId);

// Throws for a region that does not exist.
void AppendRegionIds(const QxVmkDataObjectSet& model, int regionId, std::vector<int>& ids);

// Creates the region when it does not exist.
void AddIdsToRegion(QxVmkDataObjectSet& model, int regionId, const std::vector<int>& ids);

// Both answer from a table that is built on the first call of either, so they serve the export.
// Properties of different types may share an id, as a PELAS and a PSHELL may in a deck.
const std::vector<int>& GetPropertyIdsByTypeId(const QxVmkDataObjectSet& model, PropertyType type);
QxVmkDataObject* FindPropertyOfType(const QxVmkDataObjectSet& model, PropertyType type, int id);

template <class T>
concept HostGroup = OneOf<T, QxVmkGroupInt32, QxVmkGroupDouble, QxVmkGroupPointer>;

template <HostGroup Group>
using EntryOf = decltype(std::declval<Group>().Get(0, {}));

template <HostGroup Group>
std::vector<EntryOf<Group>> ToVector(const Group& group) {
  std::vector<EntryOf<Group>> values;
  group.Get(values);
  return values;
}

template <class T, std::size_t N>
std::vector<T> ToVector(const std::array<T, N>& values) {
  return {values.begin(), values.end()};
}

// N entries from `first` on; those that the group lacks are 0.
template <std::size_t N, HostGroup Group>
std::array<EntryOf<Group>, N> ToArray(const Group& group, std::size_t first = 0) {
  std::array<EntryOf<Group>, N> values;
  for (std::size_t i = 0; i < N; ++i) values[i] = group.Get(first + i, 0);
  return values;
}

// Empty for a key that the dictionary lacks.
inline std::vector<double> ValuesAt(const QxVmkDictInt32GroupDouble& dictionary, int key) {
  QxVmkGroupDouble group;
  return dictionary.GetGroup(key, group) ? ToVector(group) : std::vector<double>();
}

// A group of a load or constraint may hold one id for all entries.
inline int IdOfEntry(const QxVmkGroupInt32& group, std::size_t entry) {
  return group.Get(group.Size() == 1 ? 0 : entry, 0);
}

template <HostGroup Group, class Values>
void Append(const Group& group, const Values& values) {
  for (const auto& value : values) group.PushBack(value);
}

inline std::vector<QxVmkDataObject*> GetGroupObjects(const QxVmkGroupPointer& group) {
  return ToVector(group);
}

// Entries of another class are left out.
template <class T>
std::vector<T*> GroupToVector(const QxVmkGroupPointer& group) {
  return OfClass<T>(GetGroupObjects(group));
}

}  // namespace KELVOR::ORBEX::VMK::STRUCTURAL
