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

// A service or screen the world's scene must hold: its name in the error,
// and whether the scene holds it (its `instance` is set).
struct SceneNeed {
  std::string name;
  std::function<bool()> held;
};

template <typename T>
SceneNeed Need(std::string name) {
  return {std::move(name), [] { return static_cast<bool>(T::instance); }};
}

struct WorldEntry {
  std::string name;
  // Places the world's root object (and what only it needs) in "Game".
  std::function<void()> placeRoot;
  std::function<std::unique_ptr<WorldPlayer>()> makePlayer;
  // MD5 of the world's live objects' state as the world defines it; empty
  // while the world has none to hash.
  std::function<std::string()> stateHash;
  // What the world's scene must hold once "Game" is up (it may depend on the
  // settings, as the shooter's town does); each one missing is one logged
  // error (WiringCheck).
  std::function<std::vector<SceneNeed>()> needs;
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
