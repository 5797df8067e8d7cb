/*
 * Fills and runs the popup for one building record, which Setup keeps in casheShop. The record's
 * level decides what the popup means: below 1 the number is a price and the button buys, from 1 up
 * it is stored coins and the button collects. Buying updates the record, redraws the labels
 * through dataInput and then checks whether the fifth building may go on sale. Collecting credits
 * the coins before the count-down and the coin effects start.
 */
#include "shooter/town/BuildingBuyer.h"

#include <cmath>
#include <string>

#include "fx/SoundHandler.h"
#include "fx/texts/GameText.h"
#include "fx/texts/SpriteDataBase.h"
#include "platform/base/Log.h"
#include "platform/base/TextFormat.h"
#include "platform/tweens/Tweens.h"
#include "profile/StageAnalyticsManager.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "profile/UserShop.h"
#include "rules/StaticHelper.h"
#include "rules/VelkFormula.h"
#include "rules/VelkUtils.h"
#include "shooter/run/BattleUIManager.h"
#include "shooter/town/BigMapCenter.h"

namespace game {
namespace {

void SetText(const platform::Ref<platform::Label>& l, std::string t) {
  if (auto* label = l.get()) label->SetText(std::move(t));
}

}  // namespace

void BuildingBuyer::Setup(std::shared_ptr<UserShop> _us) {
  if (!_us) {
    platform::Log::Error("BuildingBuyer: no building to show");
    return;
  }
  casheShop = std::move(_us);
  if (auto* s = Scaler.get()) s->object().SetActive(true);
  // The popup starts 1500 units off to the side, is filled there, and then slides to 0 in 0.6 s.
  if (auto* m = Move.get()) m->SetAnchoredPosition3D({kOffX, 0, 0});
  dataInput(*casheShop);
  if (auto* m = Move.get()) platform::Tweens::MoveAnchoredX(*m, 0, kSlide);
}

void BuildingBuyer::dataInput(const UserShop& us) {
  SetText(Title, GameText::GetBuildingName(us));
  if (auto* p = photo.get())
    if (auto* db = SpriteDataBase::GetInstance().get()) p->ChangeSpriteWithSize(db->GetBuildTypeSprite(us.getBuildStatus()));
  const bool owned = us.getLevel() >= 1;
  const std::string who = owned ? StaticHelper::GetUserProfile()->getUserDisplayName() : GameText::GetCityOwnerName(us);
  SetText(Owner, GameText::LangMap(kOwnerText) + ":" + who);
  SetText(Income, platform::TextFormat::Format("{0}", {us.getFinishTime()}));
  if (owned)
    SetText(Price, platform::TextFormat::Format("{0}", {VelkUtils::floatGetDp(us.getStoredCoin(), 0)}));
  else
    SetText(Price, std::to_string(static_cast<int32_t>(VelkFormula::GetBuildingPrice(us))));
  SetText(Btn_txt, GameText::LangMap(owned ? kButtonText + 1 : kButtonText));
}

void BuildingBuyer::PressTheBtn() {
  if (!casheShop) return;
  if (casheShop->getLevel() < 1)
    Buy();
  else
    Collect();
}

void BuildingBuyer::Buy() {
  const float price = VelkFormula::GetBuildingPrice(*casheShop);
  // A balance equal to the price is enough. When it falls short nothing changes.
  if (static_cast<float>(StaticHelper::GetUserProfile()->getUserCoins()) < price) return;
  StaticHelper::AddCoinValue(-price);
  // The record the profile holds now, in case the shown one was replaced.
  auto fresh = StaticHelper::GetCityBuilding(casheShop->getPurchased(), casheShop->getId());
  fresh->setLevel(1);
  fresh->setStoredCoin(0);
  casheShop = fresh;
  StageAnalyticsManager::BuyBuildingEvent(casheShop->getPurchased(), casheShop->getId());
  // With level 1 set, the redraw now shows the 0 stored coins in place of the price and switches
  // the button to its second text.
  dataInput(*casheShop);
  CheckFinalRoom();
  SoundHandler::PvpWinSound();
}

void BuildingBuyer::Collect() {
  const double s = casheShop->getStoredCoin();
  if (s <= 0) return;
  StaticHelper::AddCoinValue_NoDisplay(s);
  // Profit is summed per map under the base key plus the id, so map 4 adds to base + 4. Without a
  // map centre it counts for 1.
  const int32_t grid = BigMapCenter::GetInstance().get() ? BigMapCenter::GetInstance()->CurrentMapId : 1;
  StaticHelper::AddUserSettingDouble(UserKey::Profile_CityTotalProfit + grid, s);
  platform::Ref<platform::Label> price = Price;
  SetText(Price, std::to_string(static_cast<int32_t>(s)));  // the count-down's first value
  platform::Tweens::Value(static_cast<float>(s), 0.0f, 0.9f, [price](float v) {
    if (auto* l = price.get()) l->SetText(std::to_string(static_cast<int32_t>(v)));
  }).BindTo(object());
  // The amount was copied into s above, so clearing the record does not disturb the running
  // count-down.
  casheShop->setStoredCoin(0);
  if (auto* hud = BattleUIManager::GetInstance().get())
    hud->SetCoin_Count(static_cast<int32_t>(StaticHelper::GetUserProfile()->getUserCoins()), 0.9f);
  SoundHandler::GetCoinSound();
  // Eight beats from 0.0 to 0.7 s, each with one sound and two coins, 16 coins in all when the HUD
  // exists.
  for (int i = 0; i < 8; ++i)
    platform::Tweens::DelayedCall(0.1f * static_cast<float>(i), [] {
      SoundHandler::GetCoinSound();
      if (auto* hud = BattleUIManager::GetInstance().get()) {
        hud->ShootCoin();
        hud->ShootCoin();
      }
    }).BindTo(object());
}

// Slots 0 to 3 must all be owned. Slot 4 is then put to level 0, which is for sale; if it is owned
// already its level stays.
void BuildingBuyer::CheckFinalRoom() {
  if (!casheShop) return;
  for (int32_t slot = 0; slot < 4; ++slot)
    if (StaticHelper::GetCityBuilding(casheShop->getPurchased(), slot)->getLevel() < 1) return;
  auto last = StaticHelper::GetCityBuilding(casheShop->getPurchased(), 4);
  if (last->getLevel() < 1) last->setLevel(0);
}

void BuildingBuyer::PressExit() {
  auto* m = Move.get();
  if (!m) {
    if (auto* s = Scaler.get()) s->object().SetActive(false);
    return;
  }
  // The callback holds a Ref to Scaler and not this, so it does not depend on the popup component
  // still existing when the slide ends.
  platform::Ref<platform::UiRect> scaler = Scaler;
  platform::Tweens::MoveAnchoredX(*m, kOffX, kSlide).OnComplete([scaler] {
    if (auto* s = scaler.get()) s->object().SetActive(false);
  });
}

}  // namespace game
