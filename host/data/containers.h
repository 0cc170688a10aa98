// Groups and dictionaries: handles on the lists and maps that a model object owns.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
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
T* Unwrap(const Owner<T>& stored) {
  return stored.get();
}

}  // namespace detail

// A default-constructed group belongs to no object: it is empty and cannot be read or changed.
template <class T, class Stored = T>
class QxVmkGroup {
 public:
  using Values = std::vector<T>;
  using Storage = std::vector<Stored>;

  QxVmkGroup() = default;
  explicit QxVmkGroup(Storage* storage) : storage_(storage) {}

  std::size_t Size() const { return storage_ ? storage_->size() : 0; }

  bool Get(Values& values) const {
    if (!storage_) return false;
    values.resize(Size());
    std::transform(storage_->begin(), storage_->end(), values.begin(),
                   [](const Stored& stored) { return detail::Unwrap(stored); });
    return true;
  }

  T Get(std::size_t index, T fallback) const {
    return index < Size() ? detail::Unwrap((*storage_)[index]) : fallback;
  }

  void PushBack(T value) const {
    if (storage_) storage_->push_back(value);
  }

  void Set(const Values& values) const {
    if (storage_) *storage_ = Storage(values.begin(), values.end());
  }

  bool Set(std::size_t index, T value) const {
    if (index >= Size()) return false;
    (*storage_)[index] = value;
    return true;
  }

 private:
  Storage* storage_ = nullptr;
};

using QxVmkGroupInt32 = QxVmkGroup<int>;
using QxVmkGroupDouble = QxVmkGroup<double>;
using QxVmkGroupPointer = QxVmkGroup<QxVmkDataObject*, Owner<QxVmkDataObject>>;

template <class Key, class T, class Stored = T>
class QxVmkDict {
 public:
  using Value = T;
  using Storage = std::unordered_map<Key, Stored>;

  explicit QxVmkDict(Storage* storage) : storage_(storage) {}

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

  T GetValue(const Key& key, T fallback) const {
    const auto found = storage_->find(key);
    return found == storage_->end() ? fallback : detail::Unwrap(found->second);
  }

  // A key that is present keeps its value.
  bool Insert(const Key& key, T value) const {
    return storage_->try_emplace(key, Stored(value)).second;
  }

  void SetValue(const Key& key, T value) const { (*storage_)[key] = value; }

 protected:
  Storage* storage_;
};

using QxVmkDictInt32Int32 = QxVmkDict<int, int>;
using QxVmkDictStringInt32 = QxVmkDict<std::string, int>;
using QxVmkDictInt32Pointer = QxVmkDict<int, QxVmkDataObject*, Owner<QxVmkDataObject>>;

class QxVmkDictInt32GroupDouble : public QxVmkDict<int, std::vector<double>> {
 public:
  using QxVmkDict::QxVmkDict;

  bool GetGroup(int key, QxVmkGroupDouble& group) const {
    const auto found = storage_->find(key);
    if (found == storage_->end()) return false;
    group = QxVmkGroupDouble(&found->second);
    return true;
  }
};

}  // namespace KELVOR::ORBEX::VMK
