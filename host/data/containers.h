// Groups and dictionaries: handles on the lists and maps that a model object owns.
#pragma once

#include <algorithm>
#include <boost/container/flat_map.hpp>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <stdexcept>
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

// Lists that follow each other in one buffer, each under a key, in ascending order of keys. A
// dictionary of lists keeps its lists so, since a function may have millions of points of one value
// each, and a vector of its own for each would take several times the room of its values.
template <class T>
class StandInPackedLists {
 public:
  std::size_t Count() const { return lists_.size(); }
  int Key(std::size_t list) const { return lists_[list].key; }

  // The place of `key`, or of the first list above it.
  std::size_t Find(int key) const {
    const auto at = std::partition_point(lists_.begin(), lists_.end(),
                                         [key](const Entry& entry) { return entry.key < key; });
    return static_cast<std::size_t>(at - lists_.begin());
  }

  std::span<T> List(std::size_t list) { return {values_.data() + Start(list), Size(list)}; }
  std::size_t Size(std::size_t list) const { return lists_[list].end - Start(list); }

  // An empty list under a key that is not there yet.
  void Add(int key) {
    const std::size_t at = Find(key);
    if (at < Count() && Key(at) == key) return;
    const auto start = static_cast<std::uint32_t>(Start(at));
    lists_.insert(lists_.begin() + static_cast<std::ptrdiff_t>(at), {key, start});
  }

  // Puts `values` in place of `count` entries of the list from `first` on.
  void Splice(std::size_t list, std::size_t first, std::size_t count, std::span<const T> values) {
    if (values_.size() - count + values.size() > std::numeric_limits<std::uint32_t>::max()) {
      throw std::length_error("a dictionary of lists holds at most 2^32 - 1 values");
    }
    const auto start = values_.begin() + static_cast<std::ptrdiff_t>(Start(list) + first);
    values_.insert(values_.erase(start, start + static_cast<std::ptrdiff_t>(count)), values.begin(),
                   values.end());
    for (std::size_t i = list; i < lists_.size(); ++i) {
      lists_[i].end = static_cast<std::uint32_t>(lists_[i].end + values.size() - count);
    }
  }

 private:
  // A key and where its list ends in `values_`, in a third of the room of a key, an end and the
  // padding between them, as a function keeps one for each of its points.
  struct Entry {
    int key;
    std::uint32_t end;
  };

  std::size_t Start(std::size_t list) const { return list == 0 ? 0 : lists_[list - 1].end; }

  std::vector<T> values_;
  std::vector<Entry> lists_;
};

// A default-constructed group is good for nothing but to be filled by `GetGroup`.
template <class T, class Stored = T>
class StandInGroup {
 public:
  using Values = std::vector<T>;
  using Storage = std::vector<Stored>;

  StandInGroup() = default;
  explicit StandInGroup(Storage* storage) : storage_(storage) {}
  // One of a dictionary's lists, while no list is put in front of it.
  StandInGroup(StandInPackedLists<Stored>* lists, std::size_t list) : lists_(lists), list_(list) {}

  std::size_t Size() const { return storage_ ? storage_->size() : lists_->Size(list_); }

  bool Get(Values& values) const {
    const std::span<const Stored> stored = Entries();
    values.resize(stored.size());
    std::transform(stored.begin(), stored.end(), values.begin(),
                   [](const Stored& entry) { return detail::Unwrap(entry); });
    return true;
  }

  T Get(std::size_t index, T fallback) const {
    return index < Size() ? detail::Unwrap(Entries()[index]) : fallback;
  }

  void PushBack(T value) const {
    if (storage_) return storage_->push_back(value);
    const Stored stored[] = {value};
    lists_->Splice(list_, Size(), 0, stored);
  }

  void Set(const Values& values) const {
    Storage stored(values.begin(), values.end());
    if (storage_) {
      *storage_ = std::move(stored);
    } else {
      lists_->Splice(list_, 0, Size(), stored);
    }
  }

  bool Set(std::size_t index, T value) const {
    if (index >= Size()) return false;
    Entries()[index] = value;
    return true;
  }

 private:
  std::span<Stored> Entries() const {
    return storage_ ? std::span<Stored>(*storage_) : lists_->List(list_);
  }

  Storage* storage_ = nullptr;
  StandInPackedLists<Stored>* lists_ = nullptr;  // or in a dictionary's lists
  std::size_t list_ = 0;
};

using QxVmkGroupInt32 = StandInGroup<int>;
using QxVmkGroupDouble = StandInGroup<double>;
using QxVmkGroupPointer = StandInGroup<QxVmkDataObject*, StandInOwner<QxVmkDataObject>>;

template <class Key, class T, class Stored = T, class Map = std::unordered_map<Key, Stored>>
class StandInDict {
 public:
  using Value = T;
  using Storage = Map;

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
// Its keys are those of an enumeration, such as the types of a material's value sets. Its few
// entries take less room in a sorted row than in a hash table, and a model may hold millions.
using QxVmkDictInt32Pointer =
    StandInDict<int, QxVmkDataObject*, StandInOwner<QxVmkDataObject>,
                boost::container::flat_map<int, StandInOwner<QxVmkDataObject>>>;

// A list of values under each key.
class QxVmkDictInt32GroupDouble {
 public:
  using Storage = StandInPackedLists<double>;

  explicit QxVmkDictInt32GroupDouble(Storage* storage) : storage_(storage) {}

  std::size_t Size() const { return storage_->Count(); }
  bool HasKey(int key) const { return IndexOf(key) < Size(); }
  // In ascending order.
  std::vector<int> GetKeys() const {
    std::vector<int> keys(Size());
    for (std::size_t i = 0; i < keys.size(); ++i) keys[i] = storage_->Key(i);
    return keys;
  }

  bool GetGroup(int key, QxVmkGroupDouble& group) const {
    const std::size_t at = IndexOf(key);
    if (at == Size()) return false;
    group = QxVmkGroupDouble(storage_, at);
    return true;
  }

 private:
  // The place of the list under `key`; `Size()` for none.
  std::size_t IndexOf(int key) const {
    const std::size_t at = storage_->Find(key);
    return at < Size() && storage_->Key(at) == key ? at : Size();
  }

  Storage* storage_;
};

}  // namespace KELVOR::ORBEX::VMK
