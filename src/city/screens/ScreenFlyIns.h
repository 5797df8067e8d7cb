#pragma once
// The reward fly-ins the city screens start, drawn by the effect manager.
// The scene must hold the effect manager; without it (a wiring error, logged)
// the change the fly-in stands for is still made, so no reward is lost: the
// HUD amount follows at once, and experience is added.
#include <cstdint>

#include "platform/base/Vec3.h"

namespace platform {
class SceneObject;
}

namespace game {

struct ScreenFlyIns {
  // With isUpdate the amount is added at once; the HUD counter follows as
  // the fly-in lands.
  // A layer, when given, is the parent the pieces fly under.
  static void Coin(bool isUpdate, platform::Vec3 from, int64_t amount, platform::SceneObject* layer = nullptr);
  // The shop's coin burst (eight pieces with effects on).
  static void ShopCoin(bool isUpdate, platform::Vec3 from, int64_t amount, platform::SceneObject* layer = nullptr);
  static void SpecialPoint(bool isUpdate, platform::Vec3 from, int32_t amount);
  static void Diamond(bool isUpdate, platform::Vec3 from, int32_t amount);
  // The experience is added when the first of `pieces` lands.
  static void Exp(platform::Vec3 from, int32_t amount, int32_t pieces, platform::SceneObject* layer = nullptr);
};

}  // namespace game
