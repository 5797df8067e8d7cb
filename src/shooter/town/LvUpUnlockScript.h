#pragma once
// The shooter world's level-up popup: the new level and what it opens.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Label.h"
#include "profile/ProfileNotices.h"

namespace game {

class LvUpUnlockScript : public platform::Component {
 public:
  inline static platform::Ref<LvUpUnlockScript> instance;
  static platform::Ref<LvUpUnlockScript> GetInstance() { return instance; }

  void OnCreate() override {
    instance = *this;
    ProfileNotices::shooterLevelReached.Subscribe(*this, [this](int32_t lv) {
      if (instance.get() == this) Setup(lv);
    });
  }

  // Opens the popup for the level with the weapons and towns whose unlock
  // level equals it.
  void Setup(int32_t _lv);

  platform::Ref<platform::SceneObject> group;
  platform::Ref<platform::Label> levelText;
  // What the popup lists, in table order.
  std::vector<int32_t> unlockedWeaponIds;
  std::vector<int32_t> unlockedCityIds;
};

}  // namespace game
