#include "CityPlayer.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <utility>

#include "PlayerInput.h"
#include "city/buildings/casino/SicBoGameHandler.h"
#include "city/buildings/casino/SlotMachineHandler.h"
#include "city/buildings/casino/SpinDrawHandler.h"
#include "city/buildings/casino/StockAnimationHandler.h"
#include "city/buildings/casino/StockViewHandler.h"
#include "city/buildings/tower/TowerBuildingBoxData.h"
#include "city/buildings/tower/TowerViewCreateRoomBoxData.h"
#include "city/buildings/tower/TowerViewCreateRoomHandler.h"
#include "city/buildings/tower/TowerViewHandler.h"
#include "city/buildings/underground/UndergroundViewHandler.h"
#include "city/pvp/CapturePvpResultHandler.h"
#include "city/pvp/CaptureViewHandler.h"
#include "city/pvp/CaptureViewMapDataBox.h"
#include "city/pvp/CaptureViewTeamHandler.h"
#include "city/pvp/CaptureViewTeamSelectHandler.h"
#include "city/pvp/SettingViewHandler.h"
#include "city/pvp/SettingViewRankHandler.h"
#include "city/pvp/SettingViewTopRankBoxData.h"
#include "city/screens/BuddyViewHandler.h"
#include "city/screens/DailyRewardViewHandler.h"
#include "city/screens/DeadAnimationHandler.h"
#include "city/screens/EquipmentBoxData.h"
#include "city/screens/InterfaceManager.h"
#include "city/screens/LoadingViewHandler.h"
#include "city/screens/MenuManager.h"
#include "city/screens/NextDayAnimationHandler.h"
#include "city/screens/PopupMessageHandler.h"
#include "city/screens/PopupRewardHandler.h"
#include "city/screens/SetupNewAccountHandler.h"
#include "city/screens/TeammateViewDetailData.h"
#include "city/screens/TeammateViewHandler.h"
#include "city/screens/TreasureBoxRewardHandler.h"
#include "city/screens/TutorialManager.h"
#include "city/world/BattleManager.h"
#include "city/world/TalentButtonData.h"
#include "platform/base/Log.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UiGroup.h"
#include "profile/CountingDataType.h"
#include "profile/GameData.h"
#include "profile/UserBuddy.h"
#include "profile/UserCaptureLocation.h"
#include "profile/UserProfile.h"
#include "profile/UserStock.h"
#include "profile/UserUnlockItem.h"
#include "rules/Formula.h"
#include "rules/StaticHelper.h"
#include "shooter/run/CarController.h"
#include "tables/BuddyDatabase.h"
#include "tables/GameDatabase.h"
#include "tables/TowerBuildingDatabase.h"

namespace content {

using Status = game::BattleManager::Status;

namespace {

constexpr std::string_view kCaptureButton = "PvpWorldButton";
constexpr std::string_view kDefeatCloseButton = "closeButton";

float Now() { return platform::Time::unscaledNow; }

bool Shown(const platform::Ref<platform::SceneObject>& o) { return o && o->activeInHierarchy(); }

bool Loading() {
  game::LoadingViewHandler* l = game::LoadingViewHandler::instance.get();
  return l && (Shown(l->loadingGroup) || Shown(l->connectingLoadingGroup));
}

// A HUD button an errand starts from: false while the tutorial's masks hide
// or dim it. A HUD without that button hides nothing.
bool HudUsable(const platform::SceneObject* o) {
  if (!o) return true;
  if (!o->activeInHierarchy()) return false;
  if (auto* b = o->Get<platform::Button>(); b && !b->IsInteractable()) return false;
  if (auto* g = o->Get<platform::UiGroup>(); g && (!g->interactable || g->alpha() < 0.99f)) return false;
  return true;
}
template <typename T>
bool HudUsable(const platform::Ref<T>& c) {
  const T* p = c.get();
  return !c || (p && HudUsable(&p->object()));
}
bool HudUsable(const platform::Ref<platform::SceneObject>& o) { return !o || HudUsable(o.get()); }

game::InterfaceManager* Hud() { return game::InterfaceManager::instance.get(); }

// The tutorial's next button a tap would reach now: the message box's, else
// the focus frame's.
platform::SceneObject* TutorialNextButton(const game::TutorialManager& t) {
  for (const auto* b : {&t.msgBoxNextButton, &t.focusNextButton})
    if (platform::Button* button = b->get(); button && PlayerInput::IsOnTop(button->object())) return &button->object();
  return nullptr;
}

// The room id built on some tower floor, or null.
std::shared_ptr<game::UserUnlockItem> TowerRoom(int32_t room) {
  for (const auto& [id, floor] : *game::GameData::localTowerMap)
    if (floor && floor->getHasUnlocked() && floor->getItemId() == room) return floor;
  return nullptr;
}

}  // namespace

void CityPlayer::BeforeFrame() {
  if (!accountDone_) {
    game::SetupNewAccountHandler* setup = game::SetupNewAccountHandler::instance.get();
    if (setup && setup->group && setup->group->activeSelf()) {
      // Let the opening transition play, then type, choose and confirm.
      if (++setupFrames_ < 60) return;
      if (setup->nameInputField) setup->nameInputField->SetText(kPlayerName);
      setup->skinIndex = kSkin;
      setup->maskIndex = kMask;
      setup->ConfirmButton();
      accountDone_ = true;
    } else if (auto profile = game::StaticHelper::GetUserProfile(); profile && !profile->getUserNewPlayer()) {
      accountDone_ = true;
    }
  }
  if (!dailyDone_)
    if (game::DailyRewardViewHandler* daily = game::DailyRewardViewHandler::instance.get())
      if (daily->group && daily->group->activeSelf()) {
        daily->GetReward();
        daily->CloseButton();
        dailyDone_ = true;
      }
  // While a tutorial runs the player only follows it.
  if (PlayTutorial()) return;
  LeaveTutorialScreens();
  HandlePopups();
  game::BattleManager* battle = game::BattleManager::instance.get();
  if (!battle) return;
  // A lost boss or capture fight offers its respawns: the player taps the
  // offer's close button, the free respawn at a random point (in a capture
  // battle, giving up). A lost shop fight counts down and respawns itself.
  // (A respawn counts once the screen the tap was for has closed.)
  const float now = Now();
  game::DeadAnimationHandler* dead = game::DeadAnimationHandler::instance.get();
  if (dead && Shown(dead->group)) {
    if (Shown(dead->respwaningGroup) && now - defeatTappedAt_ >= kTutorialRetry)
      if (platform::SceneObject* close = DefeatCloseButton(*dead);
          close && PlayerInput::IsOnTop(*close) && PlayerInput::PressButton(*close)) {
        defeatTappedAt_ = now;
        defeatTapped_ = true;
      }
  } else if (defeatTapped_) {
    defeatTapped_ = false;
    ++respawns_;
  }
  PressTalents(*battle);
  // A boss floor with its shops done: call the boss a moment later, so the
  // car's route can start a boss tutorial first (which calls it itself).
  game::CarController* car = game::CarController::instance.get();
  const bool bossFloorDone = game::GameData::targetShopCount() < 1 &&
                             game::Formula::getIsBossStage(game::GameData::currentFloor()) &&
                             battle->gameMode == game::GameModeStatus::Normal_SinglePlayer;
  // (The car drives on between shops meanwhile.)
  const bool cityFree = car && (car->status == game::AIStatus::Idle || car->status == game::AIStatus::Move) &&
                        battle->status == Status::NonBattle && errand_.empty();
  if (!bossFloorDone) {
    bossReadySince_ = -1;
  } else if (bossReadySince_ < 0) {
    bossReadySince_ = now;
  } else if (cityFree && now - bossReadySince_ >= kBossCallDelay && now - bossCalledAt_ >= 1 && BossRetryDue(now)) {
    bossCalledAt_ = now;
    // The HUD's challenge button, once a tap reaches it.
    game::InterfaceManager* hud = Hud();
    platform::SceneObject* challenge = hud ? hud->challengeButton.get() : nullptr;
    if (challenge && PlayerInput::IsOnTop(*challenge)) PlayerInput::PressButton(*challenge);
  }
  RunErrand();
  WatchProgress(now);
}

bool CityPlayer::BossRetryDue(float now) const {
  // After a lost boss fight: again once an upgrade was bought since, or
  // after a while (the car's shops pay on meanwhile).
  return !bossLost_ || equipmentLevelUps_ > levelUpsAtLoss_ || now - bossLostAt_ >= kBossRetryAfter;
}

void CityPlayer::WatchProgress(float now) {
  if (!accountDone_) {
    lastProgressAt_ = now;
    return;
  }
  if (highestFloor_ > progressFloor_) {
    progressFloor_ = highestFloor_;
    lastProgressAt_ = now;
    stallWarned_ = false;
    return;
  }
  if (stallWarned_ || (goalFloor_ > 0 && highestFloor_ >= goalFloor_) || now - lastProgressAt_ < kStallAfter) return;
  stallWarned_ = true;
  if (stalledAt_ == 0) stalledAt_ = static_cast<int64_t>(now);
  platform::Log::Warningf("city player: no new floor for {} game seconds (floor {}, city {}, {} boss fights lost)",
                          kStallAfter, highestFloor_, highestCity_, bossFightsLost_);
}

bool CityPlayer::PlayTutorial() {
  game::TutorialManager* t = game::TutorialManager::instance.get();
  const bool running = t && Shown(t->group);
  const float now = Now();
  if (running != tutorialRunning_) {
    tutorialRunning_ = running;
    if (running) {
      pausedAt_ = now;
      tutorialOffered_ = now;
      tutorialStallWarned_ = false;
    } else {
      // The errand's time-out did not run while the tutorial did.
      stepStart_ += now - pausedAt_;
      bossReadySince_ = -1;
      tutorialEnded_ = true;
      tutorialEndedAt_ = now;
    }
  }
  if (!running) return false;
  // Only once the message or the frame has grown in; while both buttons are
  // hidden (the story camera, a delayed step, a floor being built) it waits.
  platform::SceneObject* next = t->_canSkipTutorMsg ? TutorialNextButton(*t) : nullptr;
  if (next) {
    tutorialOffered_ = now;
    const auto status = static_cast<int32_t>(t->status);
    // One tap a step; a tap that did not move the step is tried again.
    const bool pressed = status == pressedStatus_ && t->_currentStep == pressedStep_;
    if ((!pressed || now - pressedAt_ >= kTutorialRetry) && PlayerInput::PressButton(*next)) {
      ++tutorialPresses_;
      pressedStatus_ = status;
      pressedStep_ = t->_currentStep;
      pressedAt_ = now;
    }
  } else if (!tutorialStallWarned_ && now - tutorialOffered_ >= kTutorialStall) {
    platform::Log::Warningf("city player: tutorial {} at step {} has offered nothing to press for {} s",
                            static_cast<int32_t>(t->status), t->_currentStep, kTutorialStall);
    tutorialStallWarned_ = true;
  }
  return true;
}

void CityPlayer::LeaveTutorialScreens() {
  // A moment after the close, once the screen has finished opening.
  if (!tutorialEnded_ || Now() - tutorialEndedAt_ < 0.5f || Loading()) return;
  tutorialEnded_ = false;
  if (!errand_.empty()) return;
  // The room tutorial ends on the tower screen, whose close sends the car on.
  if (game::TowerViewHandler* tower = game::TowerViewHandler::instance.get(); tower && Shown(tower->group))
    tower->CloseButton();
}

void CityPlayer::PressTalents(const game::BattleManager& battle) {
  // About once a second of fighting, so cool-downs decide what is cast.
  if (!battle.IsBattle() || ++fightFrames_ % 60 != 0) return;
  game::InterfaceManager* hud = game::InterfaceManager::instance.get();
  if (!hud) return;
  for (const auto& b : hud->talentButtons)
    if (b && b->_hasCDDone && PlayerInput::PressButton(b->object())) {
      ++talentPresses_;
      return;
    }
}

void CityPlayer::HandlePopups() {
  // The boss's treasure: the middle box, then the close once it is shown.
  if (game::PopupRewardHandler* reward = game::PopupRewardHandler::instance.get(); reward && Shown(reward->group)) {
    if (reward->selectButtons.size() > 1 && reward->selectButtons[1] && reward->selectButtons[1]->object().activeSelf())
      reward->SelectButton(1);
    else if (reward->isDone)
      reward->CloseButton();
  }
  // The offline reward and notice popups: take what they give.
  if (game::TreasureBoxRewardHandler* box = game::TreasureBoxRewardHandler::instance.get();
      box && Shown(box->group) && box->isDone())
    box->GetButton();
}

bool CityPlayer::CityIsFree() const {
  game::BattleManager* battle = game::BattleManager::instance.get();
  game::CarController* car = game::CarController::instance.get();
  if (!accountDone_ || !battle || !car || Loading()) return false;
  if (battle->gameMode != game::GameModeStatus::Normal_SinglePlayer || battle->status != Status::NonBattle) return false;
  // Between fights: the car idles at a shop or drives to the next one.
  if (car->status != game::AIStatus::Move && car->status != game::AIStatus::Idle) return false;
  if (game::DeadAnimationHandler* dead = game::DeadAnimationHandler::instance.get(); dead && Shown(dead->group))
    return false;
  if (game::DailyRewardViewHandler* daily = game::DailyRewardViewHandler::instance.get(); daily && Shown(daily->group))
    return false;
  if (game::PopupRewardHandler* reward = game::PopupRewardHandler::instance.get(); reward && Shown(reward->group))
    return false;
  if (game::PopupMessageHandler* popup = game::PopupMessageHandler::instance.get(); popup && popup->IsActionMessageOpen())
    return false;
  return true;
}

void CityPlayer::StartErrand(std::deque<Step> steps, std::function<void()> cleanUp) {
  errand_ = std::move(steps);
  cleanUp_ = std::move(cleanUp);
  stepStart_ = Now();
}

void CityPlayer::RunErrand() {
  const float now = Now();
  if (errand_.empty()) {
    if (!CityIsFree()) return;
    const int32_t cityLevel = game::GameData::getCountingData(game::CountingDataType::HighestCityLevel);
    if (cityLevel >= kCaptureUnlockLevel && now >= nextCapture_) {
      nextCapture_ = now + kCaptureEvery;
      StartErrand(CaptureErrand(), [] {
        if (auto* map = game::CaptureViewHandler::instance.get(); map && map->object().activeSelf()) map->CloseButton();
      });
    } else if (now >= nextRanking_) {
      nextRanking_ = now + kRankingEvery;
      StartErrand(RankingErrand(), [] {
        if (auto* s = game::SettingViewHandler::instance.get()) {
          if (s->rankHandler) s->rankHandler->CloseButton();
          if (s->group) s->group->SetActive(false);
        }
      });
    } else if (now >= nextTower_) {
      // Tower, underground, wheel and upgrades take turns, one errand at a time.
      const int32_t which = nextErrand_;
      nextErrand_ = (nextErrand_ + 1) % 4;
      nextTower_ = now + (nextErrand_ == 0 ? kTowerEvery : 2.0f);
      game::InterfaceManager* hud = Hud();
      const bool towerShown = !hud || HudUsable(hud->towerButton);
      if ((which == 0 || which == 1) && !towerShown) return;
      if (which == 0)
        StartErrand(TowerErrand(), [] {
          if (auto* tower = game::TowerViewHandler::instance.get(); tower && Shown(tower->group)) tower->CloseButton();
        });
      else if (which == 1)
        StartErrand(UndergroundErrand(), [] {
          if (auto* u = game::UndergroundViewHandler::instance.get()) u->CloseMenuButton();
        });
      else if (which == 2)
        StartErrand(WheelErrand(), [] {
          if (auto* w = game::SpinDrawHandler::instance.get()) w->CloseMenuButton();
        });
      else
        StartErrand(UpgradeErrand(), [] {
          if (auto* m = game::MenuManager::instance.get(); m && m->isOpen() && m->closeButton)
            PlayerInput::PressButton(*m->closeButton);
          if (auto* b = game::BuddyViewHandler::instance.get(); b && b->isOpen()) b->CloseMenuButton();
          if (auto* t = game::TeammateViewHandler::instance.get(); t && t->isOpen()) t->CloseMenuButton();
        });
    }
    return;
  }
  // A copy: a step may insert the next steps, which moves the queue's entries.
  const Step step = errand_.front();
  if (step.run()) {
    // A step that ends its errand itself (clears the queue) leaves nothing to pop.
    if (!errand_.empty()) errand_.pop_front();
    stepStart_ = now;
    if (errand_.empty()) cleanUp_ = nullptr;
  } else if (now - stepStart_ > step.timeout) {
    errand_.clear();
    if (cleanUp_) cleanUp_();
    cleanUp_ = nullptr;
  }
}

CityPlayer::Step CityPlayer::Confirm() {
  return {[] {
            game::PopupMessageHandler* popup = game::PopupMessageHandler::instance.get();
            if (!popup || !popup->IsActionMessageOpen()) return false;
            popup->ActionMessageCallBack(true);
            return true;
          },
          2};
}

std::deque<CityPlayer::Step> CityPlayer::TowerErrand() {
  std::deque<Step> s;
  s.push_back({[] {
    game::TowerViewHandler* tower = game::TowerViewHandler::instance.get();
    if (!tower) return false;
    tower->StartButton();
    return true;
  }});
  s.push_back({[this] {
    game::TowerViewHandler* tower = game::TowerViewHandler::instance.get();
    if (!tower || !Shown(tower->group) || Loading()) return false;
    ++towerVisits_;
    return true;
  }});
  // Collect every shop room that is ready.
  s.push_back({[this] {
    game::TowerViewHandler* tower = game::TowerViewHandler::instance.get();
    if (!tower) return false;
    for (const auto& box : tower->boxes)
      if (box && box->data && box->data->getItemId() >= 0 && box->data->getCount() < 1 && Shown(box->actionButton)) {
        const int64_t before = game::GameData::getCountingData(game::CountingDataType::ShopRevenus);
        box->ActionButton();
        if (game::GameData::getCountingData(game::CountingDataType::ShopRevenus) != before) ++shopsCollected_;
      }
    return true;
  }});
  // A room on an empty floor when special points allow (a casino room not
  // built yet, else the cheapest), else the next floor when coins and
  // special points do.
  s.push_back({[this] {
    game::TowerViewHandler* tower = game::TowerViewHandler::instance.get();
    if (!tower) return false;
    for (const auto& box : tower->boxes) {
      if (!box || !box->data || !box->data->getHasUnlocked() || box->data->getItemId() != -1) continue;
      game::TowerViewCreateRoomHandler* rooms = tower->createRoomHandler.get();
      if (!rooms) break;
      box->SelectButton();
      // Every tab of the room list: the casino's rooms first, then the cheapest.
      const auto casino = [](int32_t id) { return id == 3 || id == 13 || id == 14; };
      std::shared_ptr<game::TowerBuildingDatabase> best;
      int32_t bestTab = 0;
      const int32_t tabs = std::max<int32_t>(1, static_cast<int32_t>(rooms->switchButtons.size()));
      for (int32_t tab = 0; tab < tabs; ++tab) {
        rooms->SwitchButton(tab);
        for (const auto& r : rooms->boxes) {
          if (!r || !r->data || !r->object().activeInHierarchy()) continue;
          if (!game::GameData::HasEnoughSpecialPoint(r->data->getUnlockValue())) continue;
          const bool better = !best || (casino(r->data->getId()) && !casino(best->getId())) ||
                              (casino(r->data->getId()) == casino(best->getId()) &&
                               r->data->getUnlockValue() < best->getUnlockValue());
          if (better) {
            best = r->data;
            bestTab = tab;
          }
        }
      }
      game::TowerViewCreateRoomBoxData* cheapest = nullptr;
      if (best) {
        rooms->SwitchButton(bestTab);
        for (const auto& r : rooms->boxes)
          if (r && r->data == best && r->object().activeInHierarchy()) cheapest = r.get();
      }
      if (!cheapest) {
        rooms->CloseButton();
        break;
      }
      const int32_t room = cheapest->data->getId();
      cheapest->SelectButton();
      errand_.insert(errand_.begin() + 1, Confirm());
      errand_.insert(errand_.begin() + 2, Step{[this, room] {
                                           if (TowerRoom(room)) ++roomsBuilt_;
                                           return true;
                                         }});
      return true;
    }
    const int32_t maxFloor = game::GameData::localCurrentTowerMaxFloor();
    const bool floorLeft = maxFloor < static_cast<int32_t>(game::GameDatabase::towerBuildingMap.size()) + 1 && maxFloor <= 20;
    if (floorLeft && game::GameData::HasEnoughCoin(game::Formula::getTowerPurchaseFloorByCoin(maxFloor)) &&
        game::GameData::HasEnoughSpecialPoint(game::Formula::getTowerPurchaseFloorBySpecialPoint(maxFloor))) {
      tower->PurchaseFloorButton();
      errand_.insert(errand_.begin() + 1, Confirm());
      errand_.insert(errand_.begin() + 2, Step{[this, maxFloor] {
                                           if (game::GameData::localCurrentTowerMaxFloor() > maxFloor) ++towerFloorsBought_;
                                           return true;
                                         }});
    }
    return true;
  }});
  // The casino: a stock trade, a sic bo roll and a slot spin where their
  // rooms stand, each with the smallest chip.
  s.push_back({[this] {
    game::TowerViewHandler* tower = game::TowerViewHandler::instance.get();
    if (!tower) return false;
    casinoCoinsBefore_ = game::GameData::coin();
    if (game::StockViewHandler* stocks = tower->stockViewHandler.get(); stocks && TowerRoom(3)) {
      stocks->OpenButton();
      auto held = game::GameData::localStockMap->find(0);
      game::StockAnimationHandler* first = stocks->stockAnimations[0].get();
      if (first && held != game::GameData::localStockMap->end() && held->second) {
        const bool had = held->second->getHasBought();
        had ? first->SellButton() : first->BuyButton();
        if (held->second->getHasBought() != had) ++stockTrades_;
      }
      stocks->CloseButton();
    }
    if (game::SicBoGameHandler* sicBo = tower->sicBoGameHandler.get(); sicBo && TowerRoom(13)) {
      sicBo->OpenButton();
      sicBo->SwitchSelectedCoinButton(0);
      sicBo->SelectInvestBox(0);
      const bool wasDone = sicBo->_isDone;
      sicBo->StartButton();
      if (wasDone && !sicBo->_isDone) {
        ++sicBoRolls_;
        errand_.insert(errand_.begin() + 1, Step{[] {
                                             game::TowerViewHandler* t = game::TowerViewHandler::instance.get();
                                             game::SicBoGameHandler* g = t ? t->sicBoGameHandler.get() : nullptr;
                                             if (g && !g->_isDone) return false;
                                             if (g) {
                                               g->EndGameButton();
                                               g->CloseButton();
                                             }
                                             return true;
                                           },
                                           10});
      } else {
        sicBo->CloseButton();
      }
    }
    return true;
  }});
  s.push_back({[this] {
    game::TowerViewHandler* tower = game::TowerViewHandler::instance.get();
    if (!tower) return false;
    if (game::SlotMachineHandler* slot = tower->slotMachineHandler.get(); slot && TowerRoom(14)) {
      slot->OpenButton();
      slot->SwitchSelectedCoinButton(0);
      const bool wasDone = slot->_isDone;
      slot->StartButton();
      if (wasDone && !slot->_isDone) {
        ++slotSpins_;
        errand_.insert(errand_.begin() + 1, Step{[] {
                                             game::TowerViewHandler* t = game::TowerViewHandler::instance.get();
                                             game::SlotMachineHandler* g = t ? t->slotMachineHandler.get() : nullptr;
                                             if (g && !g->_isDone) return false;
                                             if (g) g->CloseButton();
                                             return true;
                                           },
                                           10});
      } else {
        slot->CloseButton();
      }
    }
    return true;
  }});
  // Leave: the casino's result is booked, the city drives on.
  s.push_back({[this] {
    casinoBalance_ += game::GameData::coin() - casinoCoinsBefore_;
    if (game::TowerViewHandler* tower = game::TowerViewHandler::instance.get()) tower->CloseButton();
    return true;
  }});
  return s;
}

std::deque<CityPlayer::Step> CityPlayer::UndergroundErrand() {
  std::deque<Step> s;
  s.push_back({[this] {
    game::UndergroundViewHandler* under = game::UndergroundViewHandler::instance.get();
    if (!under) return true;
    const int32_t n = game::GameData::localCurrentUndergroundMaxFloor();
    if (!game::GameData::HasEnoughCoin(game::Formula::getUndergroundPurchaseFloorByCoin(n)) ||
        !game::GameData::HasEnoughSpecialPoint(game::Formula::getUndergroundPurchaseFloorBySpecialPoint(n)))
      return true;
    under->OpenMenuButton();
    under->PurchaseFloorButton();
    errand_.insert(errand_.begin() + 1, Confirm());
    errand_.insert(errand_.begin() + 2, Step{[this, n] {
                                         if (game::GameData::localCurrentUndergroundMaxFloor() > n) ++undergroundFloorsBought_;
                                         if (auto* u = game::UndergroundViewHandler::instance.get()) u->CloseMenuButton();
                                         return true;
                                       }});
    return true;
  }});
  return s;
}

std::deque<CityPlayer::Step> CityPlayer::WheelErrand() {
  std::deque<Step> s;
  s.push_back({[this] {
    game::SpinDrawHandler* wheel = game::SpinDrawHandler::instance.get();
    if (!wheel || game::GameData::localFreeSpinWheelTime() > 0) return true;
    wheel->OpenMenuButton();
    if (!wheel->_isFree) {
      wheel->CloseMenuButton();
      return true;
    }
    wheel->PlayWheelButton();
    if (!wheel->_wheelIsDone) ++wheelSpins_;
    errand_.insert(errand_.begin() + 1, Step{[] {
                                         game::SpinDrawHandler* w = game::SpinDrawHandler::instance.get();
                                         if (w && !w->_wheelIsDone) return false;
                                         if (w) w->CloseMenuButton();
                                         return true;
                                       },
                                       15});
    return true;
  }});
  return s;
}

platform::SceneObject* CityPlayer::DefeatCloseButton(const game::DeadAnimationHandler& dead) {
  if (!dead.respwaningGroup) return nullptr;
  for (platform::Button* b : dead.respwaningGroup->GetAllInChildren<platform::Button>())
    if (b->object().name() == kDefeatCloseButton) return &b->object();
  return nullptr;
}

CityPlayer::Step CityPlayer::TapUntil(std::function<platform::SceneObject*()> button, std::function<bool()> done,
                                      float timeout) {
  // One tap, then time for it to land (the input system spreads it over
  // two frames) before another.
  auto tappedAt = std::make_shared<float>(-100.0f);
  return {[button = std::move(button), done = std::move(done), tappedAt] {
            if (done()) return true;
            const float now = Now();
            if (now - *tappedAt < kTapRetry) return false;
            if (platform::SceneObject* b = button(); b && PlayerInput::IsOnTop(*b) && PlayerInput::PressButton(*b))
              *tappedAt = now;
            return false;
          },
          timeout};
}

namespace {

// The worn item of an equipment tab and its cell in the open menu's list.
std::shared_ptr<game::UserItemEquipment> WornItem(int32_t tab) {
  const auto& map = tab == 0 ? game::GameData::localGunMap : tab == 1 ? game::GameData::localMaskMap : game::GameData::localBagMap;
  if (!map) return nullptr;
  auto it = map->find(game::GameData::getLocalEquipmentId(tab));
  return it == map->end() ? nullptr : it->second;
}

game::EquipmentBoxData* WornCell(const game::MenuManager& menu, int32_t tab) {
  const int32_t id = game::GameData::getLocalEquipmentId(tab);
  for (game::EquipmentBoxData* box : menu.ShownBoxes())
    if (box && box->data && box->data->getId() == id) return box;
  return nullptr;
}

}  // namespace

bool CityPlayer::WornLevelAffordable(int32_t tab) {
  auto item = WornItem(tab);
  if (!item) return false;
  const int32_t level = item->getLevel();
  return level < game::Formula::getEquipmentMaxLevel(item->getQuality()) &&
         game::GameData::HasEnoughCoin(game::Formula::getUpEquipmentLevelCoinCount(level));
}

CityPlayer::Step CityPlayer::LevelWorn(int32_t tab) {
  // The worn item's level-up while the coins cover it, a few a visit; each
  // tap waits for its level to show.
  auto state = std::make_shared<std::pair<int32_t, float>>(-1, -100.0f);  // level tapped at, when
  auto taps = std::make_shared<int32_t>(0);
  return {[this, tab, state, taps] {
            game::MenuManager* menu = game::MenuManager::instance.get();
            if (!menu || !menu->isOpen() || menu->currentView != tab) return true;
            game::EquipmentBoxData* cell = WornCell(*menu, tab);
            if (!cell || !cell->data) return true;
            const int32_t level = cell->data->getLevel();
            const float now = Now();
            if (state->first >= 0) {
              if (level > state->first) {
                ++equipmentLevelUps_;
                state->first = -1;
              } else if (now - state->second < kTapRetry) {
                return false;
              } else {
                state->first = -1;  // the tap did not land: try again
              }
            }
            if (*taps >= kLevelUpsPerVisit || !WornLevelAffordable(tab)) return true;
            platform::SceneObject* up = cell->levelUpButton.get();
            if (!up || !PlayerInput::IsOnTop(*up) || !PlayerInput::PressButton(*up)) return true;
            ++*taps;
            *state = {level, now};
            return false;
          },
          10};
}

// Spends coins as a player would: levels for the worn gun, mask and bag
// (each tab the tutorial has opened) through the equipment menu, the first
// buddy the level allows bought and seated, and a level for each seated
// buddy, each only when the coins cover it.
std::deque<CityPlayer::Step> CityPlayer::UpgradeErrand() {
  std::deque<Step> s;
  s.push_back({[this] {
    game::MenuManager* menu = game::MenuManager::instance.get();
    game::InterfaceManager* hud = Hud();
    const int32_t index = game::GameData::localTutorialIndex();
    if (!menu || !hud || index < kTabOpenedAt[0]) return true;
    platform::SceneObject* open = hud->characterButton.get();
    if (!open || !HudUsable(open) || !PlayerInput::IsOnTop(*open)) return true;
    // Nothing to tap for when no worn item's level is affordable.
    bool any = false;
    for (int32_t tab = 0; tab < 3; ++tab)
      if (index >= kTabOpenedAt[tab]) any = any || WornLevelAffordable(tab);
    if (!any) return true;
    PlayerInput::PressButton(*open);
    std::deque<Step> menuSteps;
    menuSteps.push_back(
        TapUntil([] { return static_cast<platform::SceneObject*>(nullptr); },
                 [] {
                   game::MenuManager* m = game::MenuManager::instance.get();
                   return m && m->isOpen() && m->viewButtons[0] && PlayerInput::IsOnTop(m->viewButtons[0]->object());
                 }));
    for (int32_t tab = 0; tab < 3; ++tab) {
      if (index < kTabOpenedAt[tab]) continue;
      menuSteps.push_back(TapUntil(
          [tab]() -> platform::SceneObject* {
            game::MenuManager* m = game::MenuManager::instance.get();
            const auto& b = m ? m->viewButtons[static_cast<size_t>(tab)] : platform::Ref<platform::Image>();
            return b ? &b->object() : nullptr;
          },
          [tab] {
            game::MenuManager* m = game::MenuManager::instance.get();
            return m && m->currentView == tab;
          }));
      menuSteps.push_back(LevelWorn(tab));
    }
    menuSteps.push_back(TapUntil(
        [] {
          game::MenuManager* m = game::MenuManager::instance.get();
          return m ? m->closeButton.get() : nullptr;
        },
        [] {
          game::MenuManager* m = game::MenuManager::instance.get();
          return !m || !m->isOpen();
        }));
    errand_.insert(errand_.begin() + 1, menuSteps.begin(), menuSteps.end());
    return true;
  }});
  s.push_back({[this] {
    game::BuddyViewHandler* buddies = game::BuddyViewHandler::instance.get();
    game::InterfaceManager* hud = Hud();
    if (!buddies || (hud && !HudUsable(hud->buddyButton))) return true;
    for (const auto& [id, row] : game::GameDatabase::buddyMap) {
      auto owned = game::GameData::localBuddyMap->find(id);
      if (!row || owned == game::GameData::localBuddyMap->end() || !owned->second) continue;
      if (owned->second->getHasUnlocked() || game::GameData::level() < row->getUnlockLevel()) continue;
      const bool coins = row->getCostType() == 0 && game::GameData::HasEnoughCoin(row->getCostValue());
      if (!coins) break;  // in id order: wait for this one
      buddies->OpenMenuButton();
      buddies->SetDetailInfo(id);
      buddies->PurchaseButton();
      buddies->CloseMenuButton();
      if (owned->second->getHasUnlocked()) {
        ++buddiesBought_;
        for (int32_t seat = 0; seat < game::TeammateViewHandler::SeatSize(); ++seat)
          if (game::TeammateViewHandler::Seated(seat) < 0) {
            game::TeammateViewHandler::Seat(seat, id);
            break;
          }
      }
      break;
    }
    return true;
  }});
  s.push_back({[this] {
    game::TeammateViewHandler* team = game::TeammateViewHandler::instance.get();
    game::TeammateViewDetailData* detail = team ? team->detailInfo.get() : nullptr;
    game::InterfaceManager* hud = Hud();
    if (!detail || (hud && !HudUsable(hud->teamButton))) return true;
    team->OpenMenuButton();
    for (int32_t seat = 0; seat < game::TeammateViewHandler::SeatSize(); ++seat) {
      const int32_t id = game::TeammateViewHandler::Seated(seat);
      auto owned = game::GameData::localBuddyMap->find(id);
      auto row = game::GameDatabase::buddyMap.find(id);
      if (id < 0 || owned == game::GameData::localBuddyMap->end() || row == game::GameDatabase::buddyMap.end())
        continue;
      const int32_t level = owned->second->getLevel();
      if (level >= game::Formula::getBuddyMaxLevel(row->second->getQuality()) ||
          !game::GameData::HasEnoughCoin(game::Formula::getUpBuddyLevelCoinCount(level)))
        continue;
      team->SwitchViewButton(seat);
      detail->SetDetailData(id);
      detail->LevelUpBuddyButton();
      if (owned->second->getLevel() > level) ++buddyLevelUps_;
    }
    team->CloseMenuButton();
    return true;
  }});
  return s;
}

std::deque<CityPlayer::Step> CityPlayer::RankingErrand() {
  std::deque<Step> s;
  auto panel = [] {
    game::SettingViewHandler* settings = game::SettingViewHandler::instance.get();
    return settings ? settings->rankHandler.get() : nullptr;
  };
  // Each board: submit and list (the panel does both), then read the rank.
  for (int32_t board = 0; board < 4; ++board) {
    s.push_back({[this, panel, board] {
      game::SettingViewRankHandler* p = panel();
      if (!p) return false;
      if (board == 0) {
        // The settings screen first: the leaderboards open from it.
        if (auto* settings = game::SettingViewHandler::instance.get(); settings && settings->group)
          settings->group->SetActive(true);
        p->currentSubView = 0;
        p->StartButton();
      } else {
        p->PressedSubViewButton(board);
      }
      ++rankSubmits_;
      return true;
    }});
    s.push_back({[this, panel, board] {
                   game::SettingViewRankHandler* p = panel();
                   if (!p || p->IsLoading()) return false;
                   int64_t rank = 0;
                   if (p->playerData && p->playerData->rankText) {
                     const std::string& t = p->playerData->rankText->text();
                     std::from_chars(t.data(), t.data() + t.size(), rank);
                   }
                   ranks_[board] = rank;
                   if (board == 3) {
                     p->CloseButton();
                     if (auto* settings = game::SettingViewHandler::instance.get(); settings && settings->group)
                       settings->group->SetActive(false);
                   }
                   return true;
                 },
                 10});
  }
  return s;
}

std::deque<CityPlayer::Step> CityPlayer::CaptureErrand() {
  std::deque<Step> s;
  // The HUD's capture button opens the map.
  s.push_back({[] {
    platform::SceneObject* button = PlayerInput::FindByPath(kCaptureButton);
    platform::Button* b = button ? button->Get<platform::Button>() : nullptr;
    return b && b->Press();
  }});
  // Loaded: the map shows its four locations.
  s.push_back({[] {
                 game::CaptureViewHandler* map = game::CaptureViewHandler::instance.get();
                 return map && Shown(map->group) && !Loading();
               },
               15});
  // The defender team: every unlocked defender, up to four, in id order.
  s.push_back({[this] {
    game::CaptureViewHandler* map = game::CaptureViewHandler::instance.get();
    game::CaptureViewTeamHandler* team = map ? map->teamHandler.get() : nullptr;
    game::CaptureViewTeamSelectHandler* select = team ? team->selectHandler.get() : nullptr;
    if (!select) return true;
    team->OpenButton();
    select->OpenButton();
    for (const auto& [id, defender] : *game::GameData::localCaptureDefenderMap)
      if (defender && defender->getHasUnlocked() && !select->hasSelected(id) && select->CanSelect())
        select->SelectButton(id);
    select->ConfirmButton();
    team->CloseButton();
    defendersSet_ = 0;
    for (const auto& [slot, entry] : *game::GameData::localCaptureDefenderTeamMap)
      if (entry && entry->getAssignId() >= 0) ++defendersSet_;
    return true;
  }});
  // Own locations with their reward ready pay a diamond each; then the
  // weakest location held by someone else is attacked.
  s.push_back({[this] {
    game::CaptureViewHandler* map = game::CaptureViewHandler::instance.get();
    if (!map) return false;
    game::CaptureViewMapDataBox* weakest = nullptr;
    for (const auto& box : map->boxes) {
      if (!box || !box->data) continue;
      if (game::CaptureViewHandler::IsOwn(*box->data)) {
        if (box->status == game::CaptureViewMapDataBox::Status::Owner && box->data->getRewardTime() <= 0) {
          const int32_t before = game::GameData::diamond();
          box->ActionButton();
          captureDiamonds_ += game::GameData::diamond() - before;
        }
        continue;
      }
      if (box->data->getNextAttackTime() > 0 || box->data->getPlayerId() == 0) continue;
      if (!weakest || box->data->getDefensePower() < weakest->data->getDefensePower()) weakest = box.get();
    }
    if (!weakest) {
      map->CloseButton();
      errand_.clear();
      return true;
    }
    captureTarget_ = weakest->data->getId();
    weakest->ActionButton();
    return true;
  }});
  s.push_back(Confirm());
  // The attack: the capture map loads and the car drives on it.
  s.push_back({[] {
                 game::BattleManager* battle = game::BattleManager::instance.get();
                 return battle && battle->gameMode == game::GameModeStatus::CaptureMap_PvpEmemy && !Loading();
               },
               10});
  // The result: won on the capture boss, or lost when the player gives up.
  s.push_back({[this] {
                 game::CapturePvpResultHandler* result = game::CapturePvpResultHandler::instance.get();
                 if (!result || !Shown(result->group) || !result->_isDone) return false;
                 (Shown(result->winGroup) ? captureWon_ : captureLost_) += 1;
                 result->CloseButton();
                 return true;
               },
               600});
  // Back on the city map behind the capture screen, which closes.
  s.push_back({[] {
                 game::BattleManager* battle = game::BattleManager::instance.get();
                 game::CaptureViewHandler* map = game::CaptureViewHandler::instance.get();
                 if (!battle || battle->gameMode != game::GameModeStatus::Normal_SinglePlayer || Loading() || !map ||
                     !Shown(map->group))
                   return false;
                 map->CloseButton();
                 return true;
               },
               15});
  return s;
}

void CityPlayer::AfterFrame() {
  game::BattleManager* battle = game::BattleManager::instance.get();
  if (!battle) return;
  const auto now = static_cast<int32_t>(battle->status);
  if (now != lastStatus_) {
    const auto s = static_cast<Status>(now);
    if (s == Status::EndBattle || s == Status::EndBossBattle || s == Status::EndPoliceBattle) ++battlesWon_;
    if (s == Status::EndBossBattle) bossLost_ = false;
    if (s == Status::StopBattle || s == Status::StopBossBattle) {
      const auto was = static_cast<Status>(lastStatus_);
      if (game::BattleManager::IsFighting(was)) {
        ++battlesLost_;
        ++deaths_;
        if (s == Status::StopBossBattle && battle->gameMode == game::GameModeStatus::Normal_SinglePlayer) {
          // Back to errands before the next call.
          ++bossFightsLost_;
          bossLost_ = true;
          bossLostAt_ = Now();
          levelUpsAtLoss_ = equipmentLevelUps_;
          bossReadySince_ = -1;
        }
      }
    }
    lastStatus_ = now;
  }
  if (accountDone_) {
    highestFloor_ = std::max(highestFloor_, game::GameData::currentFloor());
    highestCity_ = std::max(highestCity_, game::Formula::getCityModelIndex());
  }
}

bool CityPlayer::done() const { return goalFloor_ > 0 && accountDone_ && game::GameData::currentFloor() >= goalFloor_; }

bool CityPlayer::SetGoal(std::string_view goal, std::string& why) {
  constexpr std::string_view kFloor = "floor=";
  if (goal.substr(0, kFloor.size()) == kFloor) {
    const std::string_view n = goal.substr(kFloor.size());
    int32_t v = 0;
    auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), v);
    if (ec == std::errc() && end == n.data() + n.size() && v >= 1) {
      goalFloor_ = v;
      return true;
    }
    why = "floor=N needs a whole number N of at least 1";
    return false;
  }
  return WorldPlayer::SetGoal(goal, why);
}

std::vector<WorldPlayer::SummaryLine> CityPlayer::SummaryLines() const {
  int64_t held = 0;
  if (game::GameData::localCaptureLocation)
    for (const auto& [id, loc] : *game::GameData::localCaptureLocation)
      if (loc && game::CaptureViewHandler::IsOwn(*loc)) ++held;
  return {{"floorsReached", int64_t{highestFloor_}},
          {"citiesReached", int64_t{highestCity_}},
          {"battlesWon", battlesWon_},
          {"battlesLost", battlesLost_},
          {"deaths", deaths_},
          {"respawns", respawns_},
          {"bossFightsLost", bossFightsLost_},
          {"stalledAt", stalledAt_},
          {"talentPresses", talentPresses_},
          {"tutorialIndex", int64_t{game::GameData::localTutorialIndex()}},
          {"tutorialPresses", tutorialPresses_},
          {"coins", game::GameData::coin()},
          {"diamonds", int64_t{game::GameData::diamond()}},
          {"level", int64_t{game::GameData::level()}},
          {"towerVisits", towerVisits_},
          {"towerFloors", int64_t{game::GameData::localCurrentTowerMaxFloor() - 1}},
          {"towerFloorsBought", towerFloorsBought_},
          {"towerRoomsBuilt", roomsBuilt_},
          {"towerShopsCollected", shopsCollected_},
          {"undergroundFloorsBought", undergroundFloorsBought_},
          {"stockTrades", stockTrades_},
          {"sicBoRolls", sicBoRolls_},
          {"slotSpins", slotSpins_},
          {"wheelSpins", wheelSpins_},
          {"casinoBalance", casinoBalance_},
          {"captureBattlesWon", captureWon_},
          {"captureBattlesLost", captureLost_},
          {"captureLocationsHeld", held},
          {"captureDiamonds", captureDiamonds_},
          {"captureDefenders", defendersSet_},
          {"equipmentLevelUps", equipmentLevelUps_},
          {"buddiesBought", buddiesBought_},
          {"buddyLevelUps", buddyLevelUps_},
          {"leaderboardSubmits", rankSubmits_},
          {"rankCityLevel", ranks_[0]},
          {"rankPlayerLevel", ranks_[1]},
          {"rankGambler", ranks_[2]},
          {"rankMaxDamage", ranks_[3]}};
}

}  // namespace content
