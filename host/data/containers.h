// Groups and dictionaries: handles on the lists and maps that a model object owns.
#pragma once

#include <algorithm>
#include <boost/container/flat_map.hpp>
#include <cstddef>
#include <span>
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

// Lists that follow each other in one buffer. A dictionary of lists keeps its lists so, since a
// function may have millions of points of one value each, and a vector of its own for each would
// take several times the room of its values.
template <class T>
class StandInPackedLists {
 public:
  std::span<T> List(std::size_t list) { return {values_.data() + Start(list), Size(list)}; }
  std::size_t Size(std::size_t list) const { return ends_[list] - Start(list); }

  // An empty list in front of list `at`, or at the end.
  void InsertList(std::size_t at) {
    ends_.insert(ends_.begin() + static_cast<std::ptrdiff_t>(at), Start(at));
  }

  // Puts `values` in place of `count` entries of the list from `first` on.
  void Splice(std::size_t list, std::size_t first, std::size_t count, std::span<const T> values) {
    const auto start = values_.begin() + static_cast<std::ptrdiff_t>(Start(list) + first);
    values_.insert(values_.erase(start, start + static_cast<std::ptrdiff_t>(count)), values.begin(),
                   values.end());
    for (std::size_t i = list; i < ends_.size(); ++i) ends_[i] = ends_[i] + values.size() - count;
  }

 private:
  std::size_t Start(std::size_t list) const { return list == 0 ? 0 : ends_[list - 1]; }

  std::vector<T> values_;
  std::vector<std::size_t> ends_;  // where each list ends in `values_`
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
  class Storage {
   public:
    // An empty list under a key that is not there yet.
    void Add(int key) {
      const auto at = std::lower_bound(keys_.begin(), keys_.end(), key);
      if (at != keys_.end() && *at == key) return;
      lists_.InsertList(static_cast<std::size_t>(at - keys_.begin()));
      keys_.insert(at, key);
    }

   private:
    friend class QxVmkDictInt32GroupDouble;

    std::vector<int> keys_;  // ascending, and each with the list of the same place
    StandInPackedLists<double> lists_;
  };

  explicit QxVmkDictInt32GroupDouble(Storage* storage) : storage_(storage) {}

  std::size_t Size() const { return storage_->keys_.size(); }
  bool HasKey(int key) const { return std::binary_search(Keys().begin(), Keys().end(), key); }
  // In ascending order.
  std::vector<int> GetKeys() const { return Keys(); }

  bool GetGroup(int key, QxVmkGroupDouble& group) const {
    const auto at = std::lower_bound(Keys().begin(), Keys().end(), key);
    if (at == Keys().end() || *at != key) return false;
    group = QxVmkGroupDouble(&storage_->lists_, static_cast<std::size_t>(at - Keys().begin()));
    return true;
  }

 private:
  const std::vector<int>& Keys() const { return storage_->keys_; }

  Storage* storage_;
};

}  // namespace KELVOR::ORBEX::VMK
