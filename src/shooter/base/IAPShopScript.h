#pragma once
// The shooter's shop of coins, gems and fuel: five coin packs for gems, a
// fuel refill for gems and three rewarded videos (coins, gems, fuel) whose
// cool-downs are shown, not enforced.
#include <array>
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"

namespace game {

class IAPShopScript : public platform::Component {
 public:
  struct Pack {
    int32_t gemCost;
    int32_t coinGain;
  };
  static constexpr int32_t kFuelGemCost = 5;
  static constexpr int32_t kGemVideoGain = 5;
  static constexpr int32_t kNoCooldownText = 10000031;
  static const std::array<Pack, 5> kPacks;

  inline static platform::Ref<IAPShopScript> instance;
  static platform::Ref<IAPShopScript> GetInstance() { return instance; }
  void OnCreate() override;
  void OnDestroyed() override { Unschedule("setTImer"); }

  platform::Ref<platform::Image> Black;
  platform::Ref<platform::UiRect> Scaler;
  platform::Ref<platform::UiRect> rectT;
  // By page id: 0 coins, 1 gems, 2 packs.
  std::array<platform::Ref<platform::UiRect>, 3> TheThreePage;
  platform::Ref<platform::UiRect> Gem_UI;
  platform::Ref<platform::Label> Gem_FilmTimer;
  platform::Ref<platform::UiRect> Coin_UI;
  platform::Ref<platform::Label> Coin_FilmTimer;
  std::array<platform::Ref<platform::Label>, 6> Coin_CoinGain;
  std::array<platform::Ref<platform::Label>, 5> Coin_GemCost;
  platform::Ref<platform::UiRect> Pack_UI;
  platform::Ref<platform::Label> Pack_FilmTimer;
  platform::Ref<platform::Label> Coin_Amount;
  platform::Ref<platform::Label> Gem_Amount;
  int32_t pageId = 0;

  void Setup(int32_t page);
  void dataInput();
  void ChangePage(int32_t page);
  void PressCoinPage();
  void PressGemPage();
  void PressPackPage();
  void PressCoin(int32_t id);
  void buyCoinPack(int32_t id);
  void PressGem(int32_t id);
  void PressPack(int32_t id);
  void buyPack(int32_t id);
  void PressExit();
  void setProperty();
  void setTImer();
  void Opening();
  void Closing();
  void Exit() {}

  void seeCoinMoive();
  void seeGemMoive();
  void seeFuelMoive();
};

}  // namespace game
