#pragma once
// The application shell's names in one place: the scenes, the preference
// entries it reads and writes, and the score server's version files.
#include <string_view>

#include "profile/UserKey.h"

namespace game {

struct AppKeys {
  // Scenes: the application starts in the cover scene, which loads "Game".
  static constexpr std::string_view CoverScene = "Cover";
  static constexpr std::string_view GameScene = "Game";

  // Preference entries.
  static constexpr std::string_view ServerVersion = "ServerVersion";
  static constexpr std::string_view Lang_Perf = UserKey::Lang_Perf;

  // Under the score server's base address (which ends in "pelmo/").
  static constexpr std::string_view AndroidVersionFile = "android/version.txt";
  static constexpr std::string_view IosVersionFile = "ios/version.txt";

  // The tween pool the game asks for at start-up.
  static constexpr int TweenPoolSize = 1200;
};

}  // namespace game
