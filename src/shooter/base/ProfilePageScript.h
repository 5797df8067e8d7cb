#pragma once
// The shooter player's standing: level and experience, fame, most health,
// kills and boss kills, the town's hourly income, coins, gems and the
// estates. Read afresh at every Setup.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "shooter/base/EstateController.h"

namespace game {

class ProfilePageScript : public platform::Component {
 public:
  inline static platform::Ref<ProfilePageScript> instance;
  static platform::Ref<ProfilePageScript> GetInstance() { return instance; }
  void OnCreate() override { instance = *this; }
  static void Destroy() { instance = {}; }

  platform::Ref<platform::Label> Level, Exp_txt;
  platform::Ref<platform::Image> Exp_bar;
  platform::Ref<platform::Label> Fame, MaxHp, Killed, BossKilled, Income, Coins, Gems;
  platform::Ref<EstateController> controller;

  void Setup() {
    dataInput();
    if (auto* c = controller.get()) c->Setup();
  }
  void dataInput();
};

}  // namespace game
