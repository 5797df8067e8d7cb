#pragma once
// What the buddy and car screens share: paying a catalogue price and the
// snapshot of new-entry marks taken when a screen opens.
#include <cstdint>
#include <memory>
#include <vector>

#include "data/IntMap.h"

namespace game {

struct CatalogueScreen {
  // Pays a price of a cost type (0 coins, 1 diamonds): true when paid. Too
  // little shows the matching toast; any other cost type pays nothing.
  static bool Pay(int32_t costType, int32_t price);

  // Each owned row's isNew, indexed by id (ids missing from the map read false).
  template <typename Row>
  static std::vector<bool> NewFlags(const IntMap<Row>& map) {
    std::vector<bool> flags;
    for (const auto& [id, row] : map) {
      if (id < 0) continue;
      if (static_cast<size_t>(id) >= flags.size()) flags.resize(static_cast<size_t>(id) + 1, false);
      flags[static_cast<size_t>(id)] = row && row->getIsNew();
    }
    return flags;
  }
  static bool Flag(const std::vector<bool>& flags, int32_t id) {
    return id >= 0 && static_cast<size_t>(id) < flags.size() && flags[static_cast<size_t>(id)];
  }
};

}  // namespace game
