#pragma once
// The record maps: int keys to shared records, walked in the order their keys
// were added. A strict lookup (a missing key is the caller's error) goes
// through At(), which names the map and the key in its error.
#include <tsl/ordered_map.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/RecordArena.h"

namespace game {

// Entries are walked in the order their keys were added, except that a key
// added after a removal takes the place of the most recently removed entry
// (freed places are reused last-freed first). The codec writes maps in this
// order, so every way of adding or removing goes through the place rules.
//
// Their storage comes from the record arena while a load has one open (see
// RecordArena.h), else from the heap.
template <class T>
using IntMapBase = tsl::ordered_map<int32_t, std::shared_ptr<T>, std::hash<int32_t>, std::equal_to<int32_t>,
                                    RecordMapAllocator<std::pair<int32_t, std::shared_ptr<T>>>,
                                    std::deque<std::pair<int32_t, std::shared_ptr<T>>,
                                               RecordMapAllocator<std::pair<int32_t, std::shared_ptr<T>>>>>;

template <class T>
class IntMap : public IntMapBase<T> {
  using Base = IntMapBase<T>;

 public:
  using typename Base::const_iterator;
  using typename Base::iterator;
  using typename Base::size_type;
  using typename Base::value_type;
  using Base::Base;

  template <class V>
  std::pair<iterator, bool> emplace(int32_t key, V&& value) {
    return Add(key, std::forward<V>(value));
  }
  std::pair<iterator, bool> emplace(value_type entry) { return Add(entry.first, std::move(entry.second)); }
  std::pair<iterator, bool> insert(value_type entry) { return Add(entry.first, std::move(entry.second)); }
  template <class V>
  std::pair<iterator, bool> try_emplace(int32_t key, V&& value) {
    return Add(key, std::forward<V>(value));
  }
  template <class V>
  std::pair<iterator, bool> insert_or_assign(int32_t key, V&& value) {
    auto it = Base::find(key);
    if (it != Base::end()) {
      it.value() = std::forward<V>(value);
      return {it, false};
    }
    return Add(key, std::forward<V>(value));
  }
  std::shared_ptr<T>& operator[](int32_t key) {
    auto it = Base::find(key);
    if (it == Base::end()) it = Add(key, std::shared_ptr<T>()).first;
    return it.value();
  }

  size_type erase(int32_t key) {
    auto it = Base::find(key);
    if (it == Base::end()) return 0;
    erase(it);
    return 1;
  }
  iterator erase(const_iterator pos) {
    size_t index = static_cast<size_t>(pos - Base::cbegin());
    if (freed_.empty()) {
      // Every place up to size() is taken: the places are the positions.
      places_.resize(Base::size());
      for (size_t i = 0; i < places_.size(); ++i) places_[i] = static_cast<int32_t>(i);
    }
    freed_.push_back(places_[index]);
    places_.erase(places_.begin() + static_cast<std::ptrdiff_t>(index));
    return Base::erase(pos);
  }
  iterator erase(iterator pos) { return erase(const_iterator(pos)); }
  iterator erase(const_iterator first, const_iterator last) {
    size_t index = static_cast<size_t>(first - Base::cbegin());
    for (auto n = last - first; n > 0; --n) erase(Base::cbegin() + static_cast<std::ptrdiff_t>(index));
    return Base::begin() + static_cast<std::ptrdiff_t>(index);
  }
  void clear() noexcept {
    Base::clear();
    places_.clear();
    freed_.clear();
  }
  void swap(IntMap& other) {
    Base::swap(other);
    places_.swap(other.places_);
    freed_.swap(other.freed_);
  }

  // True while a removal left a place that the next added key takes.
  bool HasFreePlaces() const { return !freed_.empty(); }

  // These would bypass the place rules.
  template <class... A>
  void unordered_erase(A&&...) = delete;
  void pop_back() = delete;
  template <class... A>
  void insert_at_position(A&&...) = delete;
  template <class... A>
  void emplace_at_position(A&&...) = delete;
  template <class... A>
  void try_emplace_at_position(A&&...) = delete;
  template <class... A>
  void emplace_hint(A&&...) = delete;

 private:
  template <class V>
  std::pair<iterator, bool> Add(int32_t key, V&& value) {
    if (freed_.empty()) return Base::try_emplace(key, std::forward<V>(value));
    auto it = Base::find(key);
    if (it != Base::end()) return {it, false};
    int32_t place = freed_.back();
    freed_.pop_back();
    auto at = std::lower_bound(places_.begin(), places_.end(), place);
    auto index = at - places_.begin();
    auto result = Base::try_emplace_at_position(Base::cbegin() + index, key, std::forward<V>(value));
    places_.insert(at, place);
    if (freed_.empty()) places_.clear();  // no holes left: places are positions again
    return result;
  }

  // While places are free: the place of each entry, in walk order, and the
  // freed places, last freed at the back. Both empty otherwise.
  std::vector<int32_t> places_;
  std::vector<int32_t> freed_;
};

// A key that occurs twice where a map is filled from data or copied.
class DuplicateKeyError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// A new empty map: in this thread's open record arena (a load), else on the heap.
template <class T>
std::shared_ptr<IntMap<T>> NewIntMap() {
  if (RecordArena* arena = RecordArena::Current()) {
    return std::allocate_shared<IntMap<T>>(RecordArenaAllocator<IntMap<T>>(arena));
  }
  return std::make_shared<IntMap<T>>();
}

template <class T>
const std::shared_ptr<T>& At(const IntMap<T>& map, int32_t key, std::string_view mapName) {
  auto it = map.find(key);
  if (it == map.end()) {
    throw std::out_of_range(std::string(mapName) + ": no entry for key " + std::to_string(key));
  }
  return it->second;
}

template <class T>
const std::shared_ptr<T>& At(const std::shared_ptr<IntMap<T>>& map, int32_t key, std::string_view mapName) {
  return At(*map, key, mapName);
}

// Adds a new entry; an existing key is a DuplicateKeyError and leaves the map as it was.
template <class T>
void AddNew(IntMap<T>& map, int32_t key, std::shared_ptr<T> value, std::string_view mapName) {
  if (!map.emplace(key, std::move(value)).second) {
    throw DuplicateKeyError(std::string(mapName) + ": key " + std::to_string(key) + " added twice");
  }
}

}  // namespace game
