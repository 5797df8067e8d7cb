#pragma once
// The reward fly-ins the city screens start. The effects that draw them live
// elsewhere; coins and special points go through the tower's effect calls,
// diamonds and experience through the hooks here. An unset hook makes the
// change the fly-in stands for without the picture: the HUD amount follows
// at once, and experience is added (it is only added when its first piece
// lands).
#include <cstdint>
#include <functional>

#include "platform/base/Vec3.h"

namespace game {

struct ScreenFlyIns {
  inline static std::function<void(int32_t amount, platform::Vec3 from)> diamondFlyIn;
  inline static std::function<void(int32_t amount, platform::Vec3 from, int32_t pieces)> expFlyIn;

  // With isUpdate the amount is added at once; the HUD counter follows.
  static void Coin(bool isUpdate, platform::Vec3 from, int64_t amount);
  static void SpecialPoint(bool isUpdate, platform::Vec3 from, int32_t amount);
  static void Diamond(bool isUpdate, platform::Vec3 from, int32_t amount);
  // The experience is added when the first of `pieces` lands.
  static void Exp(platform::Vec3 from, int32_t amount, int32_t pieces);

  static void Reset() {
    diamondFlyIn = nullptr;
    expFlyIn = nullptr;
  }
};

}  // namespace game
