#pragma once
// The shooter stage HUD. For now: its coin counter.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Label.h"
#include "profile/ProfileNotices.h"

namespace game {

class BattleUIManager : public platform::Component {
 public:
  inline static platform::Ref<BattleUIManager> instance;
  // Null while no stage HUD exists.
  static platform::Ref<BattleUIManager> GetInstance() { return instance; }

  void OnCreate() override {
    instance = *this;
    ProfileNotices::battleCoinsChanged.Subscribe(*this, [this] {
      if (instance.get() == this) SetCurrentCoin();
    });
  }

  // Sets the coin counter to the profile's coins at once, without counting up.
  void SetCurrentCoin();

  int64_t currentCoin = 0;
  platform::Ref<platform::Label> coinText;
};

}  // namespace game
