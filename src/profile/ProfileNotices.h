#pragma once
// What the profile tells the screens, effects and world objects above it, and
// the little world state it reads back. The higher object subscribes in its
// OnCreate, tied to itself, so it hears the notice for its whole life, active
// or not, exactly as a direct call to its instance would reach it.
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/core/Event.h"

namespace platform {
class Image;
class Label;
}  // namespace platform

namespace game {

class UserProfile;

struct ProfileNotices {
  // The city coins changed: the screens recheck their level-up tips
  // (TeammateViewHandler, then MenuManager, in their subscription order;
  // each sets only its own tips).
  inline static platform::Event<> coinsChanged;
  // A new city level is stored: the level-up effect and notice.
  inline static platform::Event<int32_t> levelReached;
  // Something opens at the level just reached, raised once per table row in
  // table order after levelReached: the HUD tip and the notice of that row.
  enum class Unlock { Car, Buddy, Talent };
  inline static platform::Event<Unlock, int32_t> unlockReached;

  // The shooter header shows the profile's numbers anew.
  inline static platform::Event<> headerChanged;
  // The shooter stage HUD shows the coins anew.
  inline static platform::Event<> battleCoinsChanged;
  // The shooter player reached this level (before the experience is reset).
  inline static platform::Event<int32_t> shooterLevelReached;

  // A cloud profile arrived: the options screen offers it.
  inline static platform::Event<const UserProfile&> cloudProfileLoaded;
  // The cloud work is over: the connecting spinner closes.
  inline static platform::Event<> cloudLoadingClosed;

  // The city HUD's experience widgets, asked for at the moment of use: the
  // HUD fills them in, so they stay empty while no HUD exists.
  struct ExpBarWidgets {
    platform::Image* bar = nullptr;
    platform::Label* text = nullptr;
    platform::Label* level = nullptr;
  };
  inline static platform::Event<ExpBarWidgets&> cityExpBar;
  static ExpBarWidgets CityExpBar() {
    ExpBarWidgets w;
    cityExpBar.Raise(w);
    return w;
  }

  // The battle player's current bonus fractions, asked for at the moment of
  // use: the battle fills them in (zeros while it has no player), so they
  // stay nullopt while no battle exists.
  struct BattleBonuses {
    float coin = 0;
    float offlineCoin = 0;
    float exp = 0;
    float specialPoint = 0;
  };
  inline static platform::Event<std::optional<BattleBonuses>&> battleBonuses;
  static std::optional<BattleBonuses> BattleBonusesNow() {
    std::optional<BattleBonuses> b;
    battleBonuses.Raise(b);
    return b;
  }
};

}  // namespace game
