/*
 * Sells coins and fuel for gems, pays out rewards for watched videos and keeps the shown balances
 * and cool-downs current. Setup fills prices, timers and balances before it shows a page; the
 * press handlers play the click and hand over to methods that check the gems and change the
 * profile through StaticHelper. A video ends later, so its reward runs in a callback that works
 * even when the shop is gone by then. setTImer keeps calling itself while a cool-down runs.
 */
#include "shooter/base/IAPShopScript.h"

#include <cmath>
#include <string>

#include "app/AdsManager.h"
#include "data/UserSetting.h"
#include "fx/SoundHandler.h"
#include "fx/texts/GameText.h"
#include "platform/base/Color.h"
#include "platform/base/Log.h"
#include "platform/base/TextFormat.h"
#include "platform/core/SceneObject.h"
#include "platform/device/Clock.h"
#include "platform/tweens/Tweens.h"
#include "profile/StageAnalyticsManager.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "rules/StaticHelper.h"
#include "rules/VelkFormula.h"
#include "rules/VelkUtils.h"

namespace game {

// The position is the id that buyCoinPack takes and the index of the labels dataInput writes, so
// reordering the rows changes what a button sells.
const std::array<IAPShopScript::Pack, 5> IAPShopScript::kPacks = {{
    {UserKey::Coin1_GemCost, UserKey::Coin1_CoinGain},
    {UserKey::Coin2_GemCost, UserKey::Coin2_CoinGain},
    {UserKey::Coin3_GemCost, UserKey::Coin3_CoinGain},
    {UserKey::Coin4_GemCost, UserKey::Coin4_CoinGain},
    {UserKey::Coin5_GemCost, UserKey::Coin5_CoinGain},
}};

namespace {

std::string Plain(int64_t v) { return platform::TextFormat::Format("{0}", {v}); }

void Write(const platform::Ref<platform::Label>& l, std::string t) {
  if (auto* p = l.get()) p->SetText(std::move(t));
}

// Stores the moment the cool-down ends, not its length, so setTImer can work out the rest from the
// clock at any time.
void SetCooldown(int32_t settingId, int32_t seconds) {
  StaticHelper::GetUserSetting(settingId)->setDoubleValue(platform::Clock::Now().AddSeconds(seconds).ToOADate());
}

// Asks for a rewarded video; the reward runs only when it was watched to the end.
void AskVideo(std::function<void()> reward) {
  if (AdsManager* ads = AdsManager::GetInstance().get()) {
    ads->ShowAds_Reward_Video(std::move(reward));
  } else {
    // The reward is dropped here, so nothing is paid and no cool-down starts.
    platform::Log::Error("IAPShopScript: no video service in the scene");
  }
}

}  // namespace

void IAPShopScript::OnCreate() {
  instance = *this;
  TheThreePage = {Coin_UI, Gem_UI, Pack_UI};
  if (auto* b = Black.get()) b->object().SetActive(false);
  if (!rectT) rectT = object().Get<platform::UiRect>();
}

void IAPShopScript::Setup(int32_t page) {
  // Pages handed in after creation.
  if (!TheThreePage[0] && !TheThreePage[1] && !TheThreePage[2]) TheThreePage = {Coin_UI, Gem_UI, Pack_UI};
  pageId = page;
  dataInput();
  ChangePage(page);
}

void IAPShopScript::dataInput() {
  for (size_t i = 0; i < kPacks.size(); ++i) {
    Write(Coin_CoinGain[i], Plain(kPacks[i].coinGain));
    Write(Coin_GemCost[i], Plain(kPacks[i].gemCost));
  }
  // The sixth gain label belongs to the coin video, which has no gem price; that is why there are
  // six gain labels and five cost labels.
  Write(Coin_CoinGain[5], Plain(UserKey::Coin0_CoinGain));
  setTImer();
  setProperty();
}

void IAPShopScript::ChangePage(int32_t page) {
  // A page outside 0 to 2 hides all three.
  for (int32_t i = 0; i < 3; ++i) {
    if (auto* p = TheThreePage[i].get()) p->object().SetActive(i == page);
  }
}

void IAPShopScript::PressCoinPage() {
  SoundHandler::BtnSound();
  ChangePage(0);
}
void IAPShopScript::PressGemPage() {
  SoundHandler::BtnSound();
  ChangePage(1);
}
void IAPShopScript::PressPackPage() {
  SoundHandler::BtnSound();
  ChangePage(2);
}

void IAPShopScript::PressCoin(int32_t id) {
  SoundHandler::BtnSound();
  buyCoinPack(id);
}

void IAPShopScript::buyCoinPack(int32_t id) {
  // Id -1 stands for the video and 0 to 4 for the packs; any other id only rewrites the balances.
  if (id == -1) {
    seeCoinMoive();
  } else if (id >= 0 && id < static_cast<int32_t>(kPacks.size())) {
    const Pack& pack = kPacks[id];
    // A balance equal to the cost is enough; with less, neither coins nor gems move.
    if (StaticHelper::GetUserProfile()->getUserDiamond() >= pack.gemCost) {
      StaticHelper::AddCoinValue(pack.coinGain);
      StaticHelper::AddDiamondValue(-pack.gemCost);
    }
  }
  setProperty();
}

void IAPShopScript::PressGem(int32_t id) {
  SoundHandler::BtnSound();
  if (id == -1) seeGemMoive();
}

void IAPShopScript::PressPack(int32_t id) {
  SoundHandler::BtnSound();
  buyPack(id);
}

void IAPShopScript::buyPack(int32_t id) {
  if (id == 0) {
    if (StaticHelper::GetUserProfile()->getUserDiamond() >= kFuelGemCost) {
      StaticHelper::AddPlayerFuel(VelkFormula::GetPlayerMaxFuel());
      StaticHelper::AddDiamondValue(-kFuelGemCost);
    }
    setProperty();
  } else if (id == 1) {
    seeFuelMoive();
  }
}

void IAPShopScript::PressExit() {
  SoundHandler::BtnSound();
  Closing();
}

void IAPShopScript::setProperty() {
  const UserProfile& up = *StaticHelper::GetUserProfile();
  Write(Coin_Amount, Plain(up.getUserCoins()));
  Write(Gem_Amount, Plain(up.getUserDiamond()));
}

void IAPShopScript::setTImer() {
  // This method is called from dataInput, from the rewards and by its own timer, so the pending
  // call is dropped first to keep a single chain.
  Unschedule("setTImer");
  struct Row {
    int32_t setting;
    const platform::Ref<platform::Label>* text;
  };
  const Row rows[] = {{UserKey::CoinFilmTime_Id, &Coin_FilmTimer},
                      {UserKey::GemFilmTime_Id, &Gem_FilmTimer},
                      {UserKey::FuelFilmTime_Id, &Pack_FilmTimer}};
  platform::DateTime now = platform::Clock::Now();
  bool running = false;
  for (const Row& r : rows) {
    platform::DateTime end = platform::DateTime::FromOADate(StaticHelper::GetUserSetting(r.setting)->getDoubleValue());
    if (end > now) {
      running = true;
      // Part seconds are cut off: 59.8 seconds left are shown as 59.
      Write(*r.text, VelkUtils::SecondToLeftTime(static_cast<float>(std::trunc((end - now).TotalSeconds()))));
    } else {
      Write(*r.text, GameText::LangMap(kNoCooldownText));
    }
  }
  // Each call books just the next one, so the chain stops when the last cool-down is over. A
  // reward starts it again.
  if (running) Schedule("setTImer", 1.0f, [this] { setTImer(); });
}

void IAPShopScript::seeCoinMoive() {
  // The callback holds a reference it can test instead of a bare this. Coins and cool-down go to
  // the profile in any case; only the redraw needs the shop to exist.
  platform::Ref<IAPShopScript> self = *this;
  AskVideo([self] {
    StageAnalyticsManager::AdvertisementEvent(AdsAnDataType::CoinAds);
    StaticHelper::AddCoinValue(UserKey::Coin0_CoinGain);
    // Has to come before setTImer below, which reads the stored end time.
    SetCooldown(UserKey::CoinFilmTime_Id, UserKey::CoinFilm_CD);
    if (auto* s = self.get()) {
      s->setTImer();
      s->setProperty();
    }
  });
}

void IAPShopScript::seeGemMoive() {
  platform::Ref<IAPShopScript> self = *this;
  AskVideo([self] {
    StageAnalyticsManager::AdvertisementEvent(AdsAnDataType::GemAds);
    StaticHelper::AddDiamondValue(kGemVideoGain);
    SetCooldown(UserKey::GemFilmTime_Id, UserKey::GemFilm_CD);
    if (auto* s = self.get()) {
      s->setTImer();
      s->setProperty();
    }
  });
  setProperty();
}

void IAPShopScript::seeFuelMoive() {
  platform::Ref<IAPShopScript> self = *this;
  AskVideo([self] {
    // Half a tank, rounded down: a maximum of 25 gives 12.
    StaticHelper::AddPlayerFuel(static_cast<int32_t>(std::trunc(VelkFormula::GetPlayerMaxFuel() * 0.5)));
    SetCooldown(UserKey::FuelFilmTime_Id, UserKey::FuelFilm_CD);
    // Fuel is not among the balances setProperty writes, so only the timers are redrawn.
    if (auto* s = self.get()) s->setTImer();
  });
}

void IAPShopScript::Opening() {
  if (auto* r = rectT.get()) r->SetAnchoredPosition({0, 0});
  if (auto* s = Scaler.get()) {
    // Placed afresh at each opening, because Closing leaves the panel at 1000.
    s->SetAnchoredPosition({0, 2000});
    platform::Tweens::MoveAnchoredY(*s, 0.0f, 0.6f).SetEase(platform::Ease::OutCubic);
  }
  if (auto* b = Black.get()) {
    b->object().SetActive(true);
    platform::Tweens::Tint(*b, platform::Color(0, 0, 0, 0.4f), 0.6f);
  }
}

void IAPShopScript::Closing() {
  if (auto* s = Scaler.get()) platform::Tweens::MoveAnchoredY(*s, 1000.0f, 0.6f).SetEase(platform::Ease::InCubic);
  // The cleared backdrop is put away: left shown it would take every tap
  // meant for the screen under it.
  if (auto* b = Black.get()) {
    // The image may be destroyed before the fade ends, so the callback tests its own reference.
    platform::Ref<platform::Image> black(*b);
    platform::Tweens::Tint(*b, platform::Color(0, 0, 0, 0.0f), 0.6f).OnComplete([black] {
      if (auto* i = black.get()) i->object().SetActive(false);
    });
  }
}

}  // namespace game
