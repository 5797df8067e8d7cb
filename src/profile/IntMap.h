#pragma once
// The record maps: int keys to shared records, walked in the order their keys
// were added. A strict lookup (a missing key is the caller's error) goes
// through At(), which names the map and the key in its error.
#include <tsl/ordered_map.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace game {

template <class T>
using IntMap = tsl::ordered_map<int32_t, std::shared_ptr<T>>;

// A key that occurs twice where a map is filled from data or copied.
class DuplicateKeyError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

template <class T>
std::shared_ptr<IntMap<T>> NewIntMap() {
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
