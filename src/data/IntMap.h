#pragma once
// The record maps: int keys to shared records, walked in the order their keys
// were added. A strict lookup (a missing key is the caller's error) goes
// through At(), which names the map and the key in its error.
#include <algorithm>
#include <bit>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/RecordArena.h"

namespace game {

// Entries are walked in the order their keys were added, except that a key
// added after a removal takes the place of the most recently removed entry
// (freed places are reused last-freed first). The codec writes maps in this
// order, so every way of adding or removing goes through the place rules.
//
// The entries sit in one array in walk order; a map of more than a few
// entries also keeps an open-addressing index of their positions. Adding an
// entry may move the others (as a vector's growth does): hold records, not
// references to a map's entries, across an insertion into the same map.
//
// Their storage comes from the record arena while a load has one open (see
// RecordArena.h), else from the heap.
template <class T>
class IntMap {
 public:
  using key_type = int32_t;
  using mapped_type = std::shared_ptr<T>;
  using value_type = std::pair<int32_t, std::shared_ptr<T>>;
  using size_type = size_t;
  using difference_type = std::ptrdiff_t;
  using reference = const value_type&;
  using const_reference = const value_type&;

  // Walks the entries; keys are read-only, values are written through value().
  template <bool Const>
  class Iter {
   public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = IntMap::value_type;
    using difference_type = std::ptrdiff_t;
    using pointer = const value_type*;
    using reference = const value_type&;

    Iter() = default;
    template <bool C = Const, std::enable_if_t<C, int> = 0>
    Iter(const Iter<false>& other) : p_(other.p_) {}

    reference operator*() const { return *p_; }
    pointer operator->() const { return p_; }
    reference operator[](difference_type n) const { return p_[n]; }
    const int32_t& key() const { return p_->first; }
    std::conditional_t<Const, const mapped_type&, mapped_type&> value() const { return p_->second; }

    Iter& operator++() {
      ++p_;
      return *this;
    }
    Iter operator++(int) { return Iter(p_++); }
    Iter& operator--() {
      --p_;
      return *this;
    }
    Iter operator--(int) { return Iter(p_--); }
    Iter& operator+=(difference_type n) {
      p_ += n;
      return *this;
    }
    Iter& operator-=(difference_type n) {
      p_ -= n;
      return *this;
    }
    friend Iter operator+(Iter it, difference_type n) { return it += n; }
    friend Iter operator+(difference_type n, Iter it) { return it += n; }
    friend Iter operator-(Iter it, difference_type n) { return it -= n; }
    friend difference_type operator-(const Iter& a, const Iter& b) { return a.p_ - b.p_; }
    friend bool operator==(const Iter& a, const Iter& b) { return a.p_ == b.p_; }
    friend auto operator<=>(const Iter& a, const Iter& b) { return a.p_ <=> b.p_; }

   private:
    friend class IntMap;
    friend class Iter<!Const>;
    using Ptr = std::conditional_t<Const, const value_type*, value_type*>;
    explicit Iter(Ptr p) : p_(p) {}
    Ptr p_ = nullptr;
  };
  using iterator = Iter<false>;
  using const_iterator = Iter<true>;

  IntMap() = default;
  IntMap(const IntMap& other) : holes_(other.holes_ ? std::make_unique<Holes>(*other.holes_) : nullptr) {
    reserve(other.size_);
    for (const value_type& e : other) PushBack(e.first, e.second);
  }
  IntMap(IntMap&& other) noexcept { Steal(other); }
  IntMap& operator=(const IntMap& other) {
    if (this != &other) {
      IntMap copy(other);
      swap(copy);
    }
    return *this;
  }
  IntMap& operator=(IntMap&& other) noexcept {
    if (this != &other) {
      Release();
      Steal(other);
    }
    return *this;
  }
  ~IntMap() { Release(); }

  iterator begin() noexcept { return iterator(data_); }
  iterator end() noexcept { return iterator(data_ + size_); }
  const_iterator begin() const noexcept { return const_iterator(data_); }
  const_iterator end() const noexcept { return const_iterator(data_ + size_); }
  const_iterator cbegin() const noexcept { return begin(); }
  const_iterator cend() const noexcept { return end(); }
  // The entry at a walk position.
  iterator nth(size_type n) noexcept { return begin() + static_cast<difference_type>(n); }
  const_iterator nth(size_type n) const noexcept { return begin() + static_cast<difference_type>(n); }

  size_type size() const noexcept { return size_; }
  bool empty() const noexcept { return size_ == 0; }

  // Room for `count` entries without moving them again.
  void reserve(size_type count) {
    if (count > capacity_) Grow(count);
    if (count > kLinear && slotCount(count) > slotMask_ + 1) Reindex(count);
  }

  iterator find(int32_t key) noexcept { return iterator(data_ + Find(key)); }
  const_iterator find(int32_t key) const noexcept { return const_iterator(data_ + Find(key)); }
  bool contains(int32_t key) const noexcept { return Find(key) != size_; }
  size_type count(int32_t key) const noexcept { return contains(key) ? 1 : 0; }
  std::shared_ptr<T>& at(int32_t key) {
    size_t i = Find(key);
    if (i == size_) throw std::out_of_range("IntMap: no entry for key " + std::to_string(key));
    return data_[i].second;
  }
  const std::shared_ptr<T>& at(int32_t key) const { return const_cast<IntMap*>(this)->at(key); }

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
    size_t i = Find(key);
    if (i != size_) {
      data_[i].second = std::forward<V>(value);
      return {iterator(data_ + i), false};
    }
    return Add(key, std::forward<V>(value));
  }
  std::shared_ptr<T>& operator[](int32_t key) {
    size_t i = Find(key);
    if (i != size_) return data_[i].second;
    return Add(key, std::shared_ptr<T>()).first.value();
  }

  size_type erase(int32_t key) {
    size_t i = Find(key);
    if (i == size_) return 0;
    erase(const_iterator(data_ + i));
    return 1;
  }
  iterator erase(const_iterator pos) {
    size_t index = static_cast<size_t>(pos.p_ - data_);
    if (!HasFreePlaces()) {
      // Every place up to size() is taken: the places are the positions.
      if (!holes_) holes_ = std::make_unique<Holes>();
      holes_->places.resize(size_);
      for (size_t i = 0; i < holes_->places.size(); ++i) holes_->places[i] = static_cast<int32_t>(i);
    }
    std::vector<int32_t>& places = holes_->places;
    holes_->freed.push_back(places[index]);
    places.erase(places.begin() + static_cast<std::ptrdiff_t>(index));
    std::move(data_ + index + 1, data_ + size_, data_ + index);
    data_[--size_].~value_type();
    if (slots_ != nullptr) Reindex(size_);
    return iterator(data_ + index);
  }
  iterator erase(iterator pos) { return erase(const_iterator(pos)); }
  iterator erase(const_iterator first, const_iterator last) {
    size_t index = static_cast<size_t>(first.p_ - data_);
    for (auto n = last - first; n > 0; --n) erase(const_iterator(data_ + index));
    return iterator(data_ + index);
  }
  void clear() noexcept {
    std::destroy(data_, data_ + size_);
    size_ = 0;
    if (slots_ != nullptr) std::memset(slots_, 0, (slotMask_ + 1) * sizeof(uint32_t));
    holes_.reset();
  }
  void swap(IntMap& other) noexcept {
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
    std::swap(capacity_, other.capacity_);
    std::swap(slots_, other.slots_);
    std::swap(slotMask_, other.slotMask_);
    holes_.swap(other.holes_);
  }

  // True while a removal left a place that the next added key takes.
  bool HasFreePlaces() const { return holes_ != nullptr && !holes_->freed.empty(); }

  // Adds a key that is not yet there as the last entry, as emplace would;
  // false (and nothing added) when the key is there. For a reader filling a
  // map it reserved room for: that room (entries and index) is used without
  // the checks emplace makes, which a load makes thousands of.
  bool AddLast(int32_t key, std::shared_ptr<T>&& value) {
    if (size_ == capacity_ || HasFreePlaces() || (slots_ == nullptr && size_ >= kLinear) ||
        (slots_ != nullptr && slotCount(size_ + 1) > slotMask_ + 1)) [[unlikely]] {
      return Add(key, std::move(value)).second;
    }
    if (Find(key) != size_) return false;
    ::new (static_cast<void*>(data_ + size_)) value_type(key, std::move(value));
    if (slots_ != nullptr) Slot(key, size_);
    ++size_;
    return true;
  }

  // Appends a key the caller knows is not there (a reader's keys in rising
  // order, or after contains()) into room that reserve() made for it since
  // the map was last empty: no search, no growth or index check.
  void AppendNew(int32_t key, std::shared_ptr<T>&& value) {
    ::new (static_cast<void*>(data_ + size_)) value_type(key, std::move(value));
    if (slots_ != nullptr) Slot(key, size_);
    ++size_;
  }

 private:
  // Up to this many entries a lookup reads the keys in turn.
  static constexpr size_t kLinear = 8;

  static size_t slotCount(size_t entries) { return std::bit_ceil(entries * 2); }
  static size_t Hash(int32_t key) { return static_cast<uint32_t>(key) * 0x9E3779B1u; }

  // The position of `key`, or size_ when it is not there.
  size_t Find(int32_t key) const noexcept {
    if (slots_ == nullptr) {
      for (size_t i = 0; i < size_; ++i) {
        if (data_[i].first == key) return i;
      }
      return size_;
    }
    for (size_t s = Hash(key) & slotMask_;; s = (s + 1) & slotMask_) {
      uint32_t at = slots_[s];
      if (at == 0) return size_;
      if (data_[at - 1].first == key) return at - 1;
    }
  }

  template <class V>
  std::pair<iterator, bool> Add(int32_t key, V&& value) {
    size_t i = Find(key);
    if (i != size_) return {iterator(data_ + i), false};
    if (!HasFreePlaces()) return {PushBack(key, std::forward<V>(value)), true};
    std::vector<int32_t>& places = holes_->places;
    std::vector<int32_t>& freed = holes_->freed;
    int32_t place = freed.back();
    freed.pop_back();
    auto at = std::lower_bound(places.begin(), places.end(), place);
    size_t index = static_cast<size_t>(at - places.begin());
    places.insert(at, place);
    if (freed.empty()) holes_.reset();  // no holes left: places are positions again
    return {InsertAt(index, key, std::forward<V>(value)), true};
  }

  template <class V>
  iterator PushBack(int32_t key, V&& value) {
    if (size_ == capacity_) {
      // The new entry first: `value` may be one of this map's own.
      value_type entry(key, std::forward<V>(value));
      Grow(std::max<size_t>(4, size_t{capacity_} * 2));
      return Append(std::move(entry));
    }
    return Append(value_type(key, std::forward<V>(value)));
  }
  iterator Append(value_type&& entry) {
    ::new (static_cast<void*>(data_ + size_)) value_type(std::move(entry));
    size_t index = size_++;
    if (slots_ != nullptr && slotCount(size_) <= slotMask_ + 1) {
      Slot(data_[index].first, index);
    } else if (size_ > kLinear) {
      Reindex(size_);
    }
    return iterator(data_ + index);
  }
  template <class V>
  iterator InsertAt(size_t index, int32_t key, V&& value) {
    value_type entry(key, std::forward<V>(value));
    if (size_ == capacity_) Grow(std::max<size_t>(4, size_t{capacity_} * 2));
    ::new (static_cast<void*>(data_ + size_)) value_type();
    std::move_backward(data_ + index, data_ + size_, data_ + size_ + 1);
    data_[index] = std::move(entry);
    ++size_;
    if (slots_ != nullptr || size_ > kLinear) Reindex(size_);
    return iterator(data_ + index);
  }

  void Slot(int32_t key, size_t index) {
    size_t s = Hash(key) & slotMask_;
    while (slots_[s] != 0) s = (s + 1) & slotMask_;
    slots_[s] = static_cast<uint32_t>(index + 1);
  }
  // The index anew, sized for `entries`.
  void Reindex(size_t entries) {
    size_t count = slotCount(std::max(entries, kLinear + 1));
    if (slots_ == nullptr || count > slotMask_ + 1) {
      FreeSlots();
      slots_ = Storage::template Make<uint32_t>(count);
      slotMask_ = static_cast<uint32_t>(count - 1);
    }
    std::memset(slots_, 0, (slotMask_ + 1) * sizeof(uint32_t));
    for (size_t i = 0; i < size_; ++i) Slot(data_[i].first, i);
  }

  void Grow(size_t capacity) {
    value_type* fresh = Storage::template Make<value_type>(capacity);
    std::uninitialized_move(data_, data_ + size_, fresh);
    std::destroy(data_, data_ + size_);
    if (data_ != nullptr) Storage::Free(data_);
    data_ = fresh;
    capacity_ = static_cast<uint32_t>(capacity);
  }
  void FreeSlots() {
    if (slots_ != nullptr) Storage::Free(slots_);
    slots_ = nullptr;
    slotMask_ = 0;
  }
  void Release() noexcept {
    std::destroy(data_, data_ + size_);
    if (data_ != nullptr) Storage::Free(data_);
    FreeSlots();
    data_ = nullptr;
    size_ = capacity_ = 0;
  }
  void Steal(IntMap& other) noexcept {
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
    capacity_ = std::exchange(other.capacity_, 0);
    slots_ = std::exchange(other.slots_, nullptr);
    slotMask_ = std::exchange(other.slotMask_, 0);
    holes_ = std::move(other.holes_);
  }

  using Storage = RecordStorage;

  value_type* data_ = nullptr;
  uint32_t size_ = 0;
  uint32_t capacity_ = 0;
  uint32_t* slots_ = nullptr;  // position + 1 of each entry; 0 is a free slot
  uint32_t slotMask_ = 0;
  // While places are free: the place of each entry, in walk order, and the
  // freed places, last freed at the back. None otherwise (most maps never
  // lose an entry, and a load makes hundreds of maps).
  struct Holes {
    std::vector<int32_t> places;
    std::vector<int32_t> freed;
  };
  std::unique_ptr<Holes> holes_;
};

// A key that occurs twice where a map is filled from data or copied.
class DuplicateKeyError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// A new empty map: in this thread's open record arena (a load), else on the
// heap. Inline, as NewRecord.
template <class T>
[[gnu::always_inline]] inline std::shared_ptr<IntMap<T>> NewIntMap() {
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
