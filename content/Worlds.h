#pragma once
// The worlds "Game" can hold, registered by content: how the world's root
// object is placed, its scripted player, and the hash of its live state for
// the run's summary. Setting `world` chooses one.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "WorldPlayer.h"

namespace content {

inline constexpr const char* kCityWorld = "city";
inline constexpr const char* kShooterWorld = "shooter";

struct WorldEntry {
  std::string name;
  // Places the world's root object (and what only it needs) in "Game".
  std::function<void()> placeRoot;
  std::function<std::unique_ptr<WorldPlayer>()> makePlayer;
  // MD5 of the world's live objects' state as the world defines it; empty
  // while the world has none to hash.
  std::function<std::string()> stateHash;
};

class Worlds {
 public:
  // A later entry of the same name replaces the earlier one.
  static void Register(WorldEntry entry);
  static const WorldEntry* Find(std::string_view name);
  // The world named by setting `world`, or null when it names none.
  static const WorldEntry* Chosen();
  // In registration order.
  static const std::vector<WorldEntry>& All();
  static std::string Names();  // "city, shooter"
};

}  // namespace content
