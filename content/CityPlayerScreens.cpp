// The city player's choices on screens it passes anyway: the new account's
// look, the paid respawns of a boss fight nearly won.
#include <algorithm>
#include <memory>

#include "CityPlayer.h"
#include "PlayerInput.h"
#include "bot/BotHands.h"
#include "bot/BotView.h"
#include "city/buildings/casino/SpinDrawHandler.h"
#include "city/buildings/tower/TowerViewCharacterInfoHandler.h"
#include "city/buildings/tower/TowerViewHandler.h"
#include "city/buildings/tower/TowerViewPurchaseChipHandler.h"
#include "city/pvp/CaptureViewHandler.h"
#include "city/pvp/CaptureViewMapDataBox.h"
#include "city/screens/DeadAnimationHandler.h"
#include "city/screens/EquipmentBoxData.h"
#include "city/screens/InterfaceManager.h"
#include "city/screens/MenuManager.h"
#include "city/screens/MenuViewDetailBoxData.h"
#include "city/screens/MenuViewGuninfoHandler.h"
#include "city/screens/ScrollSnapRect.h"
#include "city/screens/SetupNewAccountHandler.h"
#include "city/world/BattleManager.h"
#include "city/screens/ShopViewHandler.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "profile/GameData.h"
#include "profile/UserCaptureLocation.h"
#include "profile/UserItemEquipment.h"
#include "rules/Formula.h"

namespace content {

using platform::SceneObject;
using Status = game::BattleManager::Status;

namespace {

// The look a new account takes: the second skin, the last mask (one step
// back from the first).
constexpr int32_t kSkin = 1, kMask = 3;
// Game seconds the look's steps may take before the name's confirm is used.
constexpr float kLookPatience = 20;
// A boss that kept at most this share of its hit points is worth a respawn
// on the spot rather than a fresh call: a free one (a potion owned, the
// video) once a second life would likely finish it, diamonds only when it
// nearly fell.
constexpr double kFreeRespawnBossHpLeft = 0.5, kRespawnBossHpLeft = 0.3;
// Game seconds a respawn video is given to end.
constexpr float kVideoPatience = 6;

template <typename T>
SceneObject* ObjectOf(const platform::Ref<T>& c) {
  T* p = c.get();
  return p ? &p->object() : nullptr;
}

SceneObject* DefeatButton(platform::Ref<platform::Button> game::DeadAnimationHandler::*button) {
  game::DeadAnimationHandler* d = game::DeadAnimationHandler::instance.get();
  return d && BotView::Shown(d->respwaningGroup.get()) ? ObjectOf(d->*button) : nullptr;
}

SceneObject* SetupButton(std::string_view name) {
  game::SetupNewAccountHandler* s = game::SetupNewAccountHandler::instance.get();
  return s ? BotView::ButtonNamed(s->group.get(), name) : nullptr;
}

int32_t PotionDiamonds() { return CityPlayer::PotionDiamonds(); }

// The owned items of an equipment tab (gun, mask, bag) and the worn one.
std::shared_ptr<game::IntMap<game::UserItemEquipment>> Items(int32_t tab) {
  return tab == 0 ? game::GameData::localGunMap : tab == 1 ? game::GameData::localMaskMap : game::GameData::localBagMap;
}

std::shared_ptr<game::UserItemEquipment> Worn(int32_t tab) {
  const auto map = Items(tab);
  if (!map) return nullptr;
  auto it = map->find(game::GameData::getLocalEquipmentId(tab));
  return it == map->end() ? nullptr : it->second;
}

// The sale shows on the detail once its tutorial is over (a high quality
// one asks first, and the player confirms).
constexpr int32_t kSaleOpenAfter = 10;

// An owned item a player sells: not worn, looked at, of a lower quality
// than the worn one, and (a gun) outclassed by another of its kind, so the
// best of each kind stays for a boss that resists the others; -1 when none.
int32_t ItemToSell(int32_t tab) {
  const auto map = Items(tab);
  const auto worn = Worn(tab);
  if (!map || !worn || game::GameData::localTutorialIndex() <= kSaleOpenAfter) return -1;
  for (const auto& [id, item] : *map) {
    if (!item || id == worn->getId() || item->getIsNewItem() || item->getQuality() >= worn->getQuality()) continue;
    bool outclassed = tab != 0;
    for (const auto& [other, o] : *map)
      outclassed = outclassed || (o && other != id && o->getGunType() == item->getGunType() &&
                                  o->getQuality() > item->getQuality());
    if (outclassed) return id;
  }
  return -1;
}

// The worn item's ten levels at once, when they fit under its cap.
bool FastLevelWanted(int32_t tab) {
  const auto worn = Worn(tab);
  if (!worn || game::GameData::localTutorialIndex() < CityPlayer::kTabOpenedAt[tab]) return false;
  const int32_t level = worn->getLevel();
  return level + 10 <= game::Formula::getEquipmentMaxLevel(worn->getQuality()) &&
         CityPlayer::SpareCoins(game::Formula::getUpEquipment10LevelCoinCount(level));
}

// The worn item's effects re-rolled once (the first re-roll is the
// cheapest), with the potions' diamonds left over.
bool RerollWanted(int32_t tab) {
  const auto worn = Worn(tab);
  if (!worn || game::GameData::localTutorialIndex() < CityPlayer::kTabOpenedAt[tab]) return false;
  const auto& effects = worn->getSpecialEffectMap();
  return effects && !effects->empty() && worn->getRefreshCount() == 0 &&
         game::GameData::HasEnoughDiamond(game::Formula::getResetEquipmentBonusByDiamond(0) + PotionDiamonds());
}

game::MenuViewGuninfoHandler* GunInfo() {
  game::MenuManager* m = game::MenuManager::instance.get();
  return m && m->group ? m->group->GetInChildren<game::MenuViewGuninfoHandler>(true) : nullptr;
}

bool GunInfoOpen() { return GunInfo() && BotView::Shown(&GunInfo()->object()); }

game::MenuViewDetailBoxData* Detail() {
  game::MenuManager* m = game::MenuManager::instance.get();
  return m ? m->detailBox.get() : nullptr;
}

// The detail box shows the item `id`.
bool DetailOn(int32_t id) {
  game::MenuViewDetailBoxData* d = Detail();
  return d && BotView::Shown(&d->object()) && d->_userTemp && d->_userTemp->getId() == id;
}

bool DetailOpen() { return Detail() && BotView::Shown(&Detail()->object()); }

// The locked capture button beside the boss button (read only: tapped by the hands).
SceneObject* LockedPvpButton() {
  game::InterfaceManager* hud = game::InterfaceManager::instance.get();
  return hud ? BotView::ButtonNamed(&hud->object(), "unlockedPvpButton") : nullptr;
}

}  // namespace

int32_t CityPlayer::PotionDiamonds() {
  return game::ShopViewHandler::getPurchaseItemDiamondValue(kPotionShopItems[0]) +
         game::ShopViewHandler::getPurchaseItemDiamondValue(kPotionShopItems[1]);
}

void CityPlayer::AddScreenActions() {
  setup_.On("next", [] { return SetupButton("nextButton"); })
      .On("next choice", [] { return SetupButton("nextChoice"); })
      .On("previous choice", [] { return SetupButton("preChoice"); });
  defeat_.On("potion", [] { return DefeatButton(&game::DeadAnimationHandler::freeButton); })
      .On("video", [] { return DefeatButton(&game::DeadAnimationHandler::videoButton); })
      .On("diamonds", [] { return DefeatButton(&game::DeadAnimationHandler::diamondButton); });
}

void CityPlayer::AddScreenGoals() {
  // Just below the upgrades' level-ups: what they leave spare.
  planner_.Add({"locked pvp note", 6, 60, [this] { return LockedPvpNoteWanted(); },
                [this] { return LockedPvpNoteTask(); }});
  planner_.Add({"equipment care", 29, 120, [this] { return EquipmentCareWanted(); },
                [this] { return EquipmentCareTask(); }});
  // The gun info panel left open (an errand cut short; the menu's opening
  // closes only the detail) would cover the menu's list for every later
  // errand: the menu is opened and the panel closed before anything else.
  planner_.Add({"equipment panels", 45, 5,
                [] {
                  game::MenuManager* m = game::MenuManager::instance.get();
                  return m && !m->isOpen() && GunInfo() && GunInfo()->object().activeSelf();
                },
                [this] {
                  BotTask t("equipment panels");
                  t.Add(PressUntil(hud_, "equipment", [this] { return menu_.IsOpen(); }));
                  t.Add(TryTap(
                      [] {
                        if (GunInfoOpen()) return BotView::ButtonNamed(&GunInfo()->object(), "Close");
                        return DetailOpen() ? Detail()->closeButton.get() : nullptr;
                      },
                      [] { return !GunInfoOpen() && !DetailOpen(); }, 5));
                  t.Add(PressUntil(menu_, "close", [this] { return !menu_.IsOpen(); }));
                  return t;
                }});
}

bool CityPlayer::LockedPvpNoteWanted() const {
  if (pvpNoteRead_ || game::GameData::localTutorialIndex() < kPoliceCallAt) return false;
  if (game::GameData::getCountingData(game::CountingDataType::HighestCityLevel) >= kCaptureUnlockLevel) return false;
  SceneObject* b = LockedPvpButton();
  return b && BotHands::CanTap(b);
}

BotTask CityPlayer::LockedPvpNoteTask() {
  // The locked capture button beside the boss button, tapped once a run
  // before the capture map opens: its note tells when it does.
  BotTask t("locked pvp note");
  t.Add(Try(
      [this] {
        SceneObject* b = LockedPvpButton();
        if (b && hands_.Tap(b)) pvpNoteRead_ = true;
      },
      [this] { return pvpNoteRead_; }, 2));
  return t;
}

bool CityPlayer::EquipmentCareWanted() const {
  if (game::GameData::localTutorialIndex() < kTabOpenedAt[0]) return false;
  if (!gunInfoSeen_) return true;
  for (int32_t tab = 0; tab < 3; ++tab)
    if (game::GameData::localTutorialIndex() >= kTabOpenedAt[tab] &&
        (FastLevelWanted(tab) || RerollWanted(tab) || ItemToSell(tab) >= 0))
      return true;
  return false;
}

BotTask CityPlayer::EquipmentCareTask() {
  BotTask t("equipment care");
  t.Add(PressUntil(hud_, "equipment", [this] { return menu_.IsOpen() && menu_.Offers("close"); }));
  // Every later step gives up rather than fails, so the panels it opened
  // are closed at the end and never cover the menu for the next errand.
  const auto closePanels = [this] {
    return Try(
        [this] {
          if (GunInfoOpen())
            hands_.Tap(BotView::ButtonNamed(&GunInfo()->object(), "Close"));
          else if (DetailOpen())
            hands_.Tap(Detail()->closeButton.get());
        },
        [] { return !GunInfoOpen() && !DetailOpen(); }, 5);
  };
  t.Add(closePanels());
  if (!gunInfoSeen_) {
    t.Add(TryTap([this] { return menu_.ButtonFor("tab 0"); }, [] {
      game::MenuManager* m = game::MenuManager::instance.get();
      return m && m->currentView == 0;
    }));
    // The gun kinds' panel: opened from its button, read, closed.
    t.Add(TryTap(
        [] {
          game::MenuManager* m = game::MenuManager::instance.get();
          return m ? BotView::ButtonNamed(m->group.get(), "GunInfoButton") : nullptr;
        },
        [] { return GunInfoOpen(); }));
    t.Add(TryTap([] { return GunInfoOpen() ? BotView::ButtonNamed(&GunInfo()->object(), "Close") : nullptr; },
                 [this] {
                   if (GunInfoOpen()) return false;
                   gunInfoSeen_ = true;
                   return true;
                 }));
  }
  // Each tab's care is decided when the task reaches it: the coins an
  // earlier tab took are gone.
  for (int32_t tab = 0; tab < 3; ++tab) {
    if (game::GameData::localTutorialIndex() < kTabOpenedAt[tab]) continue;
    t.Add([this, tab] {
      if (BotTask* task = planner_.running()) task->Then(EquipmentCare(tab));
      return true;
    });
  }
  t.Add(closePanels());
  t.Add(PressUntil(menu_, "close", [this] { return !menu_.IsOpen(); }));
  return t;
}

void CityPlayer::ChooseLook() {
  game::SetupNewAccountHandler* setup = game::SetupNewAccountHandler::instance.get();
  if (!setup) return;
  // The last step's next asks to confirm the choices.
  if (confirm_.IsOpen()) {
    confirm_.Press(hands_, "confirm");
    return;
  }
  const float now = BotView::Now();
  if (lookSince_ < 0) lookSince_ = now;
  if (now - lookSince_ >= kLookPatience) {
    setup_.Press(hands_, "confirm");
    return;
  }
  // The steps' buttons take taps once their transition is over.
  if (setup->currentStep == 1 && setup->skinIndex != kSkin) {
    setup_.Press(hands_, "next choice");
    return;
  }
  if (setup->currentStep == 2 && setup->maskIndex != kMask) {
    setup_.Press(hands_, "previous choice");
    return;
  }
  setup_.Press(hands_, "next");
}

bool CityPlayer::PaidRespawn(float now) {
  game::BattleManager* battle = game::BattleManager::instance.get();
  if (!battle || battle->gameMode != game::GameModeStatus::Normal_SinglePlayer ||
      battle->status != Status::StopBossBattle)
    return false;
  // A video tapped: its reward resumes the fight; one that never ends
  // leaves the close.
  if (videoRespawnAt_ >= 0) return now - videoRespawnAt_ < kVideoPatience;
  // Once a boss call: a boss that wins again is called afresh.
  if (paidForCall_ == bossCalledAt_) return false;
  if (battle->enemyMaxHp() <= 0) return false;
  const double bossHpLeft = battle->enemyHp() / battle->enemyMaxHp();
  if (bossHpLeft > kFreeRespawnBossHpLeft) return false;
  if (defeat_.Press(hands_, "potion")) {
    respawnTapped_ = defeatTapped_ = true;
    return true;
  }
  if (defeat_.Press(hands_, "video")) {
    videoRespawnAt_ = now;
    respawnTapped_ = defeatTapped_ = true;
    return true;
  }
  // Diamonds as the offer prices them: a boss that nearly fell is worth more
  // than the potions of the next call.
  game::DeadAnimationHandler* d = game::DeadAnimationHandler::instance.get();
  const int64_t price = d ? BotView::Number(d->diamondCostText.get(), -1) : -1;
  if (bossHpLeft <= kRespawnBossHpLeft && price >= 0 &&
      game::GameData::HasEnoughDiamond(static_cast<int32_t>(price)) && defeat_.Press(hands_, "diamonds")) {
    respawnTapped_ = defeatTapped_ = true;
    return true;
  }
  // A tap still landing, or the offer's buttons growing in: wait for them.
  return respawnTapped_ && (defeat_.Offers("potion") || defeat_.Offers("diamonds"));
}

void CityPlayer::DefeatClosed() {
  // A paid respawn shows as the boss fight going on.
  game::BattleManager* battle = game::BattleManager::instance.get();
  if (respawnTapped_ && battle &&
      (battle->status == Status::NonBossBattle || battle->status == Status::StartBossBattle)) {
    ++paidRespawns_;
    paidForCall_ = bossCalledAt_;
  }
  respawnTapped_ = false;
  videoRespawnAt_ = -1;
}

std::deque<BotTask::Step> CityPlayer::EquipmentCare(int32_t tab) {
  std::deque<BotTask::Step> steps;
  const auto openDetail = [this](int32_t id) {
    return Try(
        [this, id] {
          game::MenuManager* menu = game::MenuManager::instance.get();
          if (!menu || hands_.swiping()) return;
          if (DetailOpen()) {
            hands_.Tap(Detail()->closeButton.get());
            return;
          }
          game::EquipmentBoxData* cell = nullptr;
          for (game::EquipmentBoxData* box : menu->ShownBoxes())
            if (box && box->data && box->data->getId() == id) cell = box;
          if (cell && !hands_.Tap(cell->viewButton.get()) && !BotHands::CanTap(cell->viewButton.get()))
            ScrollToward(*menu, cell->viewButton.get());
        },
        [id] { return DetailOn(id); }, 6);
  };
  const bool fast = FastLevelWanted(tab), reroll = RerollWanted(tab);
  const int32_t sale = ItemToSell(tab);
  if (!fast && !reroll && sale < 0) return steps;
  steps.push_back(TryTap([this, tab] { return menu_.ButtonFor("tab " + std::to_string(tab)); }, [tab] {
    game::MenuManager* m = game::MenuManager::instance.get();
    return m && m->currentView == tab;
  }));
  const auto worn = Worn(tab);
  if ((fast || reroll) && worn) {
    const int32_t id = worn->getId();
    steps.push_back(openDetail(id));
    if (fast) {
      auto level = std::make_shared<int32_t>(worn->getLevel());
      steps.push_back(Try(
          [this, id] {
            if (DetailOn(id) && Detail()->fastLevelupGroup && BotView::Shown(Detail()->fastLevelupGroup.get()))
              hands_.Tap(ObjectOf(Detail()->fastLevelUpButton));
          },
          [this, level, tab] {
            const auto w = Worn(tab);
            if (!w || w->getLevel() < *level + 10) return false;
            ++fastLevelUps_;
            equipmentLevelUps_ += 10;
            return true;
          },
          3));
    }
    if (reroll) {
      steps.push_back(Try(
          [this, id] {
            if (DetailOn(id)) hands_.Tap(ObjectOf(Detail()->resetBonusButton));
          },
          [this, tab] {
            const auto w = Worn(tab);
            if (!w || w->getRefreshCount() == 0) return false;
            ++bonusRerolls_;
            return true;
          },
          3));
    }
    steps.push_back(TryTap([] { return DetailOpen() ? Detail()->closeButton.get() : nullptr; }, [] { return !DetailOpen(); }));
  }
  if (sale >= 0) {
    steps.push_back(openDetail(sale));
    // The sale closes the detail; a high quality asks first.
    steps.push_back(Try(
        [this, sale] {
          if (confirm_.IsOpen()) {
            confirm_.Press(hands_, "confirm");
            return;
          }
          if (DetailOn(sale)) hands_.Tap(ObjectOf(Detail()->sellButton));
        },
        [this, tab, sale] {
          const auto map = Items(tab);
          if (!map || map->count(sale) > 0) return false;
          ++itemsSold_;
          return true;
        },
        3));
    steps.push_back(TryTap([] { return DetailOpen() ? Detail()->closeButton.get() : nullptr; }, [] { return !DetailOpen(); }));
  }
  return steps;
}

bool CityPlayer::CaptureRefreshWanted() const {
  if (captureRefreshedAt_ >= 0 && BotView::Now() - captureRefreshedAt_ < kCaptureRefreshEvery) return false;
  // Someone else holds a location the map shows (each waits out its time).
  game::CaptureViewHandler* map = game::CaptureViewHandler::instance.get();
  if (!map || !BotView::Shown(map->group.get())) return false;
  for (const auto& box : map->boxes)
    if (box && box->data && !game::CaptureViewHandler::IsOwn(*box->data) && box->data->getPlayerId() != 0) return true;
  return false;
}

std::deque<BotTask::Step> CityPlayer::CaptureRefresh() {
  std::deque<BotTask::Step> steps;
  captureRefreshedAt_ = BotView::Now();
  const auto attackable = [] {
    game::CaptureViewHandler* map = game::CaptureViewHandler::instance.get();
    if (!map) return false;
    for (const auto& box : map->boxes)
      if (box && box->data && !game::CaptureViewHandler::IsOwn(*box->data) && box->data->getNextAttackTime() <= 0)
        return true;
    return false;
  };
  steps.push_back(TryTap(
      [] {
        game::CaptureViewHandler* map = game::CaptureViewHandler::instance.get();
        return map ? BotView::ButtonNamed(map->group.get(), "VideoRefresh") : nullptr;
      },
      [this] { return confirm_.IsOpen(); }, 3));
  steps.push_back(Confirm());
  // The video, the server's check and the new opponents (the next visit
  // attacks them); then the map closes.
  steps.push_back(Try([] {}, [this, attackable] {
    if (!attackable()) return false;
    ++captureRefreshes_;
    return true;
  }, 15));
  steps.push_back(TryTap(
      [] {
        game::CaptureViewHandler* map = game::CaptureViewHandler::instance.get();
        return map ? BotView::ButtonNamed(map->group.get(), "Close") : nullptr;
      },
      [] {
        game::CaptureViewHandler* map = game::CaptureViewHandler::instance.get();
        return !map || !BotView::Shown(map->group.get());
      },
      3));
  return steps;
}

bool CityPlayer::TowerLookWanted() const {
  return towerVisits_ != lookedAtVisit_ && towerVisits_ % kTowerLookEvery == 1;
}

std::deque<BotTask::Step> CityPlayer::TowerLook() {
  std::deque<BotTask::Step> steps;
  lookedAtVisit_ = towerVisits_;
  const auto ui = [] { return PlayerInput::FindByPath("TowerUI"); };
  const auto shown = [](auto member) {
    return [member] {
      game::TowerViewHandler* t = game::TowerViewHandler::instance.get();
      return t && (t->*member) && BotView::Shown(&(t->*member)->object());
    };
  };
  const auto closeOf = [](auto member) {
    return [member]() -> SceneObject* {
      game::TowerViewHandler* t = game::TowerViewHandler::instance.get();
      return t && (t->*member) ? BotView::ButtonNamed(&(t->*member)->object(), "Close") : nullptr;
    };
  };
  const auto info = shown(&game::TowerViewHandler::characterInfoHandler);
  const auto chips = shown(&game::TowerViewHandler::purchaseChipHandler);
  steps.push_back(TryTap([ui] { return BotView::ButtonNamed(ui(), "CharacterInfo"); }, info, 3));
  steps.push_back(TryTap(closeOf(&game::TowerViewHandler::characterInfoHandler), [info] { return !info(); }, 3));
  steps.push_back(TryTap([ui] { return BotView::ButtonNamed(ui(), "PurchaseChip"); }, chips, 3));
  steps.push_back(TryTap(closeOf(&game::TowerViewHandler::purchaseChipHandler), [chips] { return !chips(); }, 3));
  // The first bonus's figure tells what it raises.
  auto tapped = std::make_shared<bool>(false);
  steps.push_back(Try(
      [this, tapped] {
        game::TowerViewHandler* t = game::TowerViewHandler::instance.get();
        if (t && t->towerBonusTexts[0] && hands_.Tap(&t->towerBonusTexts[0]->object())) *tapped = true;
      },
      [this, tapped] {
        if (!*tapped) return false;
        ++towerLooks_;
        return true;
      },
      2));
  return steps;
}

std::deque<BotTask::Step> CityPlayer::WheelHelp() {
  std::deque<BotTask::Step> steps;
  const auto helpOpen = [] {
    game::SpinDrawHandler* w = game::SpinDrawHandler::instance.get();
    return w && BotView::Shown(w->uiHelp.get());
  };
  steps.push_back(TryTap(
      [] {
        game::SpinDrawHandler* w = game::SpinDrawHandler::instance.get();
        return w ? BotView::ButtonNamed(w->frame.get(), "Help") : nullptr;
      },
      helpOpen, 3));
  steps.push_back(TryTap(
      [helpOpen] {
        game::SpinDrawHandler* w = game::SpinDrawHandler::instance.get();
        return helpOpen() ? BotView::ButtonNamed(w->uiHelp.get(), "Close") : nullptr;
      },
      [this, helpOpen] {
        if (helpOpen()) return false;
        wheelHelpSeen_ = true;
        return true;
      },
      3));
  return steps;
}

bool CityPlayer::TurnCarousel(game::ScrollSnapRect* carousel, int32_t steps) {
  // Within the screen's width: a few boxes a drag; the rest by more drags or taps.
  constexpr int32_t kBoxesADrag = 2;
  if (!carousel || steps < 2 || hands_.swiping()) return false;
  const float dx = -carousel->boxSpacing * static_cast<float>(std::min(steps, kBoxesADrag));
  if (!hands_.Swipe(&carousel->object(), {dx, 0})) return false;
  ++carouselDrags_;
  return true;
}

}  // namespace content
