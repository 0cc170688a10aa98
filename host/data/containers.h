// Groups and dictionaries: handles on the lists and maps that a model object owns.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "host/data/object.h"

namespace KELVOR::ORBEX::VMK {

namespace detail {

template <class T>
const T& Unwrap(const T& stored) {
  return stored;
}

template <class T>
T* Unwrap(const StandInOwner<T>& stored) {
  return stored.get();
}

}  // namespace detail

// A default-constructed group is good for nothing but to be filled by `GetGroup`.
template <class T, class Stored = T>
class StandInGroup {
 public:
  using Values = std::vector<T>;
  using Storage = std::vector<Stored>;

  StandInGroup() = default;
  explicit StandInGroup(Storage* storage) : storage_(storage) {}

  std::size_t Size() const { return storage_->size(); }

  bool Get(Values& values) const {
    values.resize(Size());
    std::transform(storage_->begin(), storage_->end(), values.begin(),
                   [](const Stored& stored) { return detail::Unwrap(stored); });
    return true;
  }

  T Get(std::size_t index, T fallback) const {
    return index < Size() ? detail::Unwrap((*storage_)[index]) : fallback;
  }

  void PushBack(T value) const { storage_->push_back(value); }

  void Set(const Values& values) const { *storage_ = Storage(values.begin(), values.end()); }

  bool Set(std::size_t index, T value) const {
    if (index >= Size()) return false;
    (*storage_)[index] = value;
    return true;
  }

 private:
  Storage* storage_ = nullptr;
};

using QxVmkGroupInt32 = StandInGroup<int>;
using QxVmkGroupDouble = StandInGroup<double>;
using QxVmkGroupPointer = StandInGroup<QxVmkDataObject*, StandInOwner<QxVmkDataObject>>;

template <class Key, class T, class Stored = T>
class StandInDict {
 public:
  using Value = T;
  using Storage = std::unordered_map<Key, Stored>;

  explicit StandInDict(Storage* storage) : storage_(storage) {}

  std::size_t Size() const { return storage_->size(); }
  bool HasKey(const Key& key) const { return storage_->contains(key); }

  // In ascending order.
  std::vector<Key> GetKeys() const {
    std::vector<Key> keys;
    keys.reserve(Size());
    for (const auto& entry : *storage_) keys.push_back(entry.first);
    std::sort(keys.begin(), keys.end());
    return keys;
  }

  T GetValue(const Key& key, T fallback) const requires std::is_scalar_v<T> {
    const auto found = storage_->find(key);
    return found == storage_->end() ? fallback : detail::Unwrap(found->second);
  }

  // An object is handed to the dictionary's owner instead. A key that is present keeps its value.
  bool Insert(const Key& key, T value) const requires std::is_integral_v<T> {
    return storage_->try_emplace(key, value).second;
  }
  void SetValue(const Key& key, T value) const requires std::is_integral_v<T> {
    (*storage_)[key] = value;
  }

 protected:
  Storage* storage_;
};

using QxVmkDictInt32Int32 = StandInDict<int, int>;
using QxVmkDictStringInt32 = StandInDict<std::string, int>;
using QxVmkDictInt32Pointer = StandInDict<int, QxVmkDataObject*, StandInOwner<QxVmkDataObject>>;

class QxVmkDictInt32GroupDouble : public StandInDict<int, std::vector<double>> {
 public:
  using StandInDict::StandInDict;

  bool GetGroup(int key, QxVmkGroupDouble& group) const {
    const auto found = storage_->find(key);
    if (found == storage_->end()) return false;
    group = QxVmkGroupDouble(&found->second);
    return true;
  }
};

}  // namespace KELVOR::ORBEX::VMK
