#pragma once
// The town building popup: shows a building's name, picture, owner, income
// and price (or its stored coins), buys it or collects its coins, and opens
// the town's fifth building once the first four are owned.
#include <memory>

#include "fx/SpriteSwitcher.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"

namespace game {

class UserShop;

class BuildingBuyer : public platform::Component {
 public:
  inline static platform::Ref<BuildingBuyer> instance;
  static platform::Ref<BuildingBuyer> GetInstance() { return instance; }

  static constexpr float kOffX = 1500, kSlide = 0.6f;
  static constexpr int32_t kOwnerText = 15000019, kButtonText = 15000020;

  platform::Ref<platform::UiRect> Scaler;
  platform::Ref<platform::UiRect> Move;
  platform::Ref<platform::Label> Title;
  platform::Ref<SpriteSwitcher> photo;
  platform::Ref<platform::Label> Owner;
  platform::Ref<platform::Label> Income;
  platform::Ref<platform::Label> Price;
  platform::Ref<platform::Label> Btn_txt;
  std::shared_ptr<UserShop> casheShop;

  void OnCreate() override { instance = *this; }
  void OnDestroyed() override {
    if (instance.get() == this) instance = nullptr;
  }

  void Setup(std::shared_ptr<UserShop> _us);
  void dataInput(const UserShop& us);
  void PressTheBtn();
  void PressExit();
  void CheckFinalRoom();

 private:
  void Buy();
  void Collect();
};

}  // namespace game
