/*
 * Drives the city HUD at two rates: each frame the currency counters creep towards GameData's
 * display amounts, and once a second a TimeManager listener runs the countdowns, the police stars
 * and the autosave. That listener is added on activation and removed on deactivation, so the tick
 * stops while the component is inactive. Shop and boss results are written to GameData first, and
 * the floor panel is then drawn from it, with a tween moving the bar and lighting its marks on the
 * way. A table indexed by TopUIViewType lets the top screens be found, tested and closed through
 * one set of rules.
 */
#include "city/screens/InterfaceManager.h"

#include <array>
#include <cmath>
#include <string>

#include "city/buildings/casino/SpinDrawHandler.h"
#include "city/buildings/casino/StockViewHandler.h"
#include "city/buildings/tower/TowerViewHandler.h"
#include "city/buildings/underground/UndergroundViewHandler.h"
#include "city/pvp/CaptureViewHandler.h"
#include "city/pvp/SettingViewHandler.h"
#include "city/screens/BuddyViewHandler.h"
#include "city/screens/CarViewHandler.h"
#include "city/screens/CityNameAnimationHandler.h"
#include "city/screens/DailyRewardViewHandler.h"
#include "city/screens/MapViewHandler.h"
#include "city/screens/MenuManager.h"
#include "city/screens/ShopViewHandler.h"
#include "city/screens/TalentViewHandler.h"
#include "city/screens/TeammateViewHandler.h"
#include "city/screens/TreasureBoxRewardHandler.h"
#include "city/screens/VideoOfferHandler.h"
#include "city/world/BattleManager.h"
#include "city/world/PoliceCarLink.h"
#include "city/world/SmoothCamera.h"
#include "data/SceneWiring.h"
#include "data/UserSetting.h"
#include "fx/SoundHandler.h"
#include "fx/texts/GameText.h"
#include "platform/anim/AnimationController.h"
#include "platform/base/Math.h"
#include "platform/base/TextFormat.h"
#include "platform/tweens/Tweens.h"
#include "profile/CountingDataType.h"
#include "profile/GameData.h"
#include "profile/UserCaptureLocation.h"
#include "profile/UserProfile.h"
#include "profile/UserUnlockItem.h"
#include "rules/EquipmentGeneratorManager.h"
#include "rules/Formula.h"
#include "rules/StaticHelper.h"
#include "rules/TimeManager.h"
#include "rules/UnitValue.h"

namespace game {
namespace {

// One frame of a counter's catch-up: a fifteenth of the gap, at least 1.
template <class T>
bool CatchUp(T& shown, T target, float lerpScale) {
  // False means nothing moved, which lets OnUpdate rewrite a label only on frames where its number
  // changed. The counters start at -1, so a balance of 0 still counts as a change and gets written
  // on the first frame.
  if (shown == target) return false;
  // With a scale of 15, a gap of 100 moves by ceil(100 / 15) = 7 and the next gap of 93 by 7
  // again. The steps shrink as the target nears, down to 1 for the last fifteen.
  const float gap = std::fabs(static_cast<float>(target) - static_cast<float>(shown));
  // At least 1, so that large amounts (beyond float's whole numbers) settle.
  T step = static_cast<T>(std::ceil(gap / lerpScale));
  if (step < 1) step = 1;
  if (shown < target) {
    // The remaining distance is compared before stepping, so the counter lands exactly on the
    // target instead of swinging around it, and the equality test above can end the run.
    shown = target - shown <= step ? target : shown + step;
  } else {
    shown = shown - target <= step ? target : shown - step;
  }
  return true;
}

void Punch(platform::SceneObject* target) {
  if (!target) return;
  // A punch interrupted halfway leaves the object at an odd scale. Going back to 1 first keeps
  // quick repeats from building on each other's leftover size.
  target->transform().SetLocalScale({1, 1, 1});
  platform::Tweens::KillTarget(*target);
  // Binding to the object ties the tween to the same target that KillTarget clears on the next
  // punch.
  platform::Tweens::Scale(target->transform(), 0.5f, 0.8f).SetEase(platform::Ease::Punch).BindTo(*target);
}

// Passes null through for an unset label, which Punch then ignores.
platform::SceneObject* ObjectOf(platform::Component* c) { return c ? &c->object() : nullptr; }

}  // namespace

void InterfaceManager::OnActivate() {
  // The flag keeps a second activation from adding a second listener, which would run every
  // countdown twice a second. With no clock the flag stays false, so a later activation tries
  // again.
  if (TimeManager* clock = TimeManager::GetInstance(); clock && !_subscribed) {
    const platform::Ref<InterfaceManager> self(this);
    // The listener holds a Ref and tests it before the call, because the clock may outlive this
    // component.
    _tickListener = clock->OnRefreshSec.Add([self] {
      if (self) self->OnRefreshSec();
    });
    _subscribed = true;
  }
}

void InterfaceManager::OnDeactivate() {
  if (!_subscribed) return;
  // A clock already gone (the run's teardown) holds no listener to remove.
  if (TimeManager* clock = TimeManager::_instance.get()) clock->OnRefreshSec.Remove(_tickListener);
  // Cleared even when the clock is gone, so the next OnActivate subscribes afresh.
  _subscribed = false;
}

void InterfaceManager::OnStart() {
  if (levelText) levelText->SetText(platform::TextFormat::ToText(GameData::level()));
  // With 30 exp out of 120 the fill is 0.25 and the text reads "25 %". The percentage is floored,
  // so 99.9 still reads 99 and 100 appears only once the level's amount is reached.
  const float fill = static_cast<float>(GameData::exp()) / static_cast<float>(Formula::getCharacterNextLevelExp());
  if (expBar) expBar->SetFillAmount(fill);
  if (expText) expText->SetText(platform::TextFormat::ToText(platform::Math::FloorToInt(fill * 100.0f)) + " %");
  if (playerInfo && playerInfo->nameText)
    playerInfo->nameText->SetText(StaticHelper::GetUserProfile()->getUserDisplayName());
}

void InterfaceManager::OnUpdate() {
  // CatchUp stands first in each condition so that the counter advances even when its label is
  // unset.
  if (CatchUp(_coin, GameData::displayCoin, _lerpScale) && coinText) coinText->SetText(UnitValue(_coin).value());
  if (CatchUp(_diamond, GameData::displayDiamond, _lerpScale) && diamondText)
    diamondText->SetText(UnitValue(_diamond).value());
  if (CatchUp(_specialPoint, GameData::displaySpecialPoint, _lerpScale) && specialPointText)
    specialPointText->SetText(UnitValue(_specialPoint).value());
}

void InterfaceManager::PunchCoinText() { Punch(ObjectOf(coinText.get())); }
void InterfaceManager::PunchDiamondText() { Punch(ObjectOf(diamondText.get())); }
void InterfaceManager::PunchSpecialPointText() { Punch(ObjectOf(specialPointText.get())); }
void InterfaceManager::PunchExpText() { Punch(expGroup.get()); }

void InterfaceManager::SwitchInterface(InterfaceType type) {
  // Any other value leaves both roots as they are, rather than hiding the two of them.
  if (type != InterfaceType::Battle && type != InterfaceType::Tower) return;
  if (uiBattle) uiBattle->SetActive(type == InterfaceType::Battle);
  if (uiTower) uiTower->SetActive(type == InterfaceType::Tower);
}

void InterfaceManager::EnableTopButtonTips(TopUIViewType type) {
  if (GameData::localTutorialIndex() < 12) return;
  int32_t index = -1;
  // These slots are the tip array's own order, not the values of TopUIViewType: Shop is slot 0
  // here but the fourth row of TopScreens. DiableTopButtonTips takes the slot, so a cast enum
  // value would reach a different tip.
  switch (type) {
    case TopUIViewType::Shop: index = 0; break;
    case TopUIViewType::Talent: index = 1; break;
    case TopUIViewType::Car: index = 2; break;
    case TopUIViewType::Setting: index = 3; break;
    case TopUIViewType::Tower: index = 4; break;
    case TopUIViewType::Buddy: index = 5; break;
    default: return;
  }
  auto& tip = topButtonTips[static_cast<size_t>(index)];
  if (!tip) return;
  tip->SetActive(true);
  tip->transform().SetLocalScale({1, 1, 1});
  // The loop is endless, so a tip enabled twice would otherwise carry two punches at once.
  platform::Tweens::KillTarget(*tip);
  platform::Tweens::Scale(tip->transform(), 0.3f, 2.0f)
      .SetEase(platform::Ease::Punch)
      .SetLoops(platform::Tween::kEndless)
      .BindTo(*tip);
}

void InterfaceManager::DiableTopButtonTips(int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(topButtonTips.size())) return;
  auto& tip = topButtonTips[static_cast<size_t>(index)];
  if (!tip) return;
  // An endless tween does not finish by itself and has to be killed when the tip is hidden.
  platform::Tweens::KillTarget(*tip);
  tip->SetActive(false);
}

// Flickers one star for 0.9 seconds and leaves it lit. The new star count is stored only when the
// blink completes, so until then RefreshPoliceStars still sees a difference and would start the
// blink again if called.
void InterfaceManager::Blink(platform::Image& star, int32_t stars) {
  platform::Tweens::KillTarget(star.object());
  struct State {
    int32_t last = 0;
    bool show = true;
  };
  // Shared between the calls of the update callback, which needs to remember the last step and the
  // next visibility after Blink itself has returned.
  auto state = std::make_shared<State>();
  const platform::Ref<platform::Image> ref(star);
  const platform::Ref<InterfaceManager> self(this);
  platform::Tweens::Value(1.0f, 7.0f, 0.9f,
                          [ref, state](float v) {
                            // Rounding up turns the run from 1 to 7 into whole steps, and
                            // visibility flips once per new step: shown at 1, hidden at 2, shown
                            // at 3 and so on. Several frames within one step change nothing.
                            const int32_t step = platform::Math::CeilToInt(v);
                            if (!ref || step == state->last) return;
                            state->last = step;
                            ref->object().SetActive(state->show);
                            state->show = !state->show;
                          })
      .OnComplete([ref, self, stars] {
        if (ref) {
          platform::Tweens::KillTarget(ref->object());
          // A long frame can skip a step and leave the flicker on its hidden half, so the final
          // state is set outright.
          ref->object().SetActive(true);
        }
        if (self) self->_currentStars = stars;
      })
      .BindTo(star.object());
}

// Compares the stars earned with the stars stored. A difference redraws the row and ends the call;
// only a match goes on to the five-star check.
void InterfaceManager::RefreshPoliceStars() {
  BattleManager* battle = BattleManager::instance.get();
  // While the police are present the row is frozen and no second battle can be started from here.
  if (battle && battle->policeCar && battle->policeCar->hasPolice) return;
  // One star per 5 points: 12 gives floor(2.4) = 2 stars, and 25 or more gives the full 5.
  int32_t stars = platform::Math::FloorToInt(static_cast<float>(GameData::policeAttentionValue) / 5.0f);
  if (stars > 5) stars = 5;
  if (_currentStars != stars) {
    for (size_t i = 0; i < policeStars.size(); ++i) {
      if (!policeStars[i]) continue;
      // Every star below the count blinks, not just the newly earned one, and each carries the
      // same count, so it does not matter which blink completes last.
      if (static_cast<int32_t>(i) < stars) Blink(*policeStars[i], stars);
      else policeStars[i]->object().SetActive(false);
    }
    return;
  }
  // When the row climbs from four stars to five, the stored count becomes 5 only after the blink,
  // so the police come on a later call than the one that lights the fifth star. The car must also
  // be idle or moving; otherwise the check is repeated on the next tick.
  if (_currentStars == 5 && battle && battle->car &&
      (battle->car->status == AIStatus::Idle || battle->car->status == AIStatus::Move)) {
    battle->PoliceBattleButton();
    // Dropping the attention to 0 makes the next star count differ from 5, which keeps the
    // following ticks from calling the police again.
    GameData::policeAttentionValue = 0;
  }
}

// With a total of 6 and a current of 4, icons 0 to 3 are opaque, 4 and 5 are dimmed to 0.3, and
// any further icons are hidden.
void InterfaceManager::RefreshNumberOfBullet(int32_t total, int32_t current) {
  for (size_t i = 0; i < gunBullets.size(); ++i) {
    auto* icon = gunBullets[i].get();
    if (!icon) continue;
    const auto n = static_cast<int32_t>(i);
    if (n < total) {
      icon->object().SetActive(true);
      icon->SetColor(Formula::ChangeSpriteAlphaColor(icon->color(), n < current ? 1.0f : 0.3f));
    } else {
      icon->object().SetActive(false);
    }
  }
  // A full magazine means no reload is under way, so the bar is emptied here.
  if (total == current && reloadingBar) reloadingBar->SetFillAmount(0);
}

void InterfaceManager::RefreshReloadingTime(float total, float current) {
  // The total is the divisor and has to be nonzero.
  if (reloadingBar) reloadingBar->SetFillAmount(current / total);
}

void InterfaceManager::PlayerReloadingButton() {
  SoundHandler::ReloadingSound();
  if (BattleManager* battle = BattleManager::instance.get()) battle->PlayerReloadingButton();
}

void InterfaceManager::AutoCallBossButton() { SetAutoCallBoss(!GameData::isAutoCallBoss); }

// Changes the flag and its three widgets together. RefreshTargetShopInterface passes in the
// current flag just to redraw them, so calling this with an unchanged value must stay harmless.
void InterfaceManager::SetAutoCallBoss(bool value) {
  GameData::isAutoCallBoss = value;
  if (autoCallBossOn) autoCallBossOn->SetActive(value);
  if (autoCallBossOff) autoCallBossOff->SetActive(!value);
  if (autoCallBossFrame) autoCallBossFrame->SetSprite(getMainMenu2Sprite(value ? "AutoFrame_On" : "AutoFrame_Off"));
}

void InterfaceManager::BrokenGlassEffect() {
  SoundHandler::BrokenGlassSound();
  platform::UiGroup* glass = brokenGlassCanvasGroup.get();
  if (!glass) {
    SceneWiring::Missing("InterfaceManager.brokenGlassCanvasGroup", "InterfaceManager::BrokenGlassEffect");
    return;
  }
  glass->SetAlpha(1);
  // Ends the fade of an earlier flash, so that it cannot go on dimming the overlay or hide it in
  // the middle of the new one.
  platform::Tweens::KillTarget(*glass);
  glass->object().SetActive(true);
  // The overlay may be destroyed during the second and a half before completion, hence the Ref.
  const platform::Ref<platform::UiGroup> ref(*glass);
  platform::Tweens::Fade(*glass, 0, 0.5f).SetDelay(1.0f).OnComplete([ref] {
    if (ref) ref->object().SetActive(false);
  });
}

void InterfaceManager::AddExpButton() {
  GameData::displayExp += 50000000;
  GameData::AddExp(50000000);
}

void InterfaceManager::AddEquipment() { EquipmentGeneratorManager::RandomGeneratorEquipment(); }

void InterfaceManager::FinishedTargetShop() {
  // The robbery is counted even on the last floor, while the number of shops still to rob falls
  // only below that floor and stops at 0.
  GameData::AddCountingData(CountingDataType::TotalShopRobbery, 1);
  if (!Formula::IsMaxFloor() && GameData::targetShopCount() > 0)
    GameData::setTargetShopCount(GameData::targetShopCount() - 1);
  RefreshTargetShopInterface();
}

void InterfaceManager::FinishedBoss(bool isRefresh) {
  GameData::AddCountingData(CountingDataType::TotalVisitedCities, 1);
  // Has to come before AddCurrentFloor so that it records the floor just beaten: winning on floor
  // 5 stores 5 and then moves on to 6.
  GameData::SetCountingData(CountingDataType::HighestCityLevel, GameData::currentFloor());
  GameData::setTargetShopCount(Formula::getNextFloorTargetCount());
  GameData::AddCurrentFloor(1);
  if (isRefresh) RefreshTargetShopInterface();
}

void InterfaceManager::Mark(size_t i, bool on) {
  auto* mark = prgressImages[i].get();
  // SetProgress calls this on many tween steps in a row. Returning when nothing changes keeps a
  // lit mark's clip from restarting on each of them.
  if (!mark || mark->activeSelf() == on) return;
  mark->SetActive(on);
  auto* anim = mark->Get<platform::AnimationController>();
  if (!anim) return;
  // A hidden mark's clip stops; a lit one plays from its start.
  anim->SetEnabled(on);
  if (on && anim->HasState(0, "ProgressSlot")) anim->Play("ProgressSlot");
}

void InterfaceManager::SetProgress(float v) {
  // Caps the width at the full bar, so the last branch below is the highest state there is.
  if (v > 190.0f) v = 190.0f;
  if (progressBar) progressBar->SetSizeDelta({v, progressBar->sizeDelta().y});
  auto shown = [this](size_t i) { return prgressImages[i] && prgressImages[i]->activeSelf(); };
  // The limits are 33 % and 66 % of 190, a little under true thirds. With three shops, one robbed
  // gives 63.3 and lights the first mark, two give 126.7 and light the second. Below 62.7 the
  // marks are not touched.
  if (v >= 190.0f) {
    // The third mark is lit only together with the other two, so seeing it means there is nothing
    // left to do.
    if (shown(2)) return;
    for (size_t i = 0; i < 3; ++i) Mark(i, true);
  } else if (v >= 125.4f) {
    Mark(0, true);
    Mark(1, true);
    Mark(2, false);
  } else if (v >= 62.7f) {
    if (shown(0)) return;
    Mark(0, true);
    Mark(1, false);
    Mark(2, false);
  }
}

// Works in three stages: the panel for the current game mode, which also yields the finished share
// as a ratio; the progress bar driven by that ratio; and last the challenge button and auto-call
// group, which depend on the shops left. On the last floor it returns before all of these.
void InterfaceManager::RefreshTargetShopInterface() {
  if (Formula::IsMaxFloor()) {
    if (autoCallBossGroup) autoCallBossGroup->SetActive(false);
    if (maxFloorComingSoonText) maxFloorComingSoonText->SetActive(true);
    return;
  }
  if (autoCallBossGroup) autoCallBossGroup->SetActive(true);
  SetAutoCallBoss(GameData::isAutoCallBoss);
  if (maxFloorComingSoonText) maxFloorComingSoonText->SetActive(false);
  // These starting values apply to a mode that neither branch handles: both top groups stay hidden
  // and the bar fills up.
  float total = 3;
  float ratio = 1;
  if (topGroupBase) topGroupBase->SetActive(false);
  if (topGroupPvp) topGroupPvp->SetActive(false);
  const BattleManager* battle = BattleManager::instance.get();
  // Without a battle manager the panel is drawn as for single player.
  const GameModeStatus mode = battle ? battle->gameMode : GameModeStatus::Normal_SinglePlayer;
  const int32_t f = GameData::currentFloor();
  if (mode == GameModeStatus::Normal_SinglePlayer) {
    // Beyond the cities reached so far a box shows the unknown flag.
    const float revealed =
        std::ceil(static_cast<float>(GameData::getCountingData(CountingDataType::HighestCityLevel) + 1) / 9.0f);
    for (size_t i = 0; i < floorGroups.size(); ++i) {
      auto* box = floorGroups[i].get();
      if (!box) continue;
      // Floor 1 has no floor before it, so the first box is hidden.
      if (f == 1 && i == 0) {
        box->object().SetActive(false);
        continue;
      }
      box->object().SetActive(true);
      // The second box is the current floor: on floor 5 the first three boxes read 4, 5 and 6. On
      // floor 1, with the first box hidden, the next two read 1 and 2.
      const int32_t n = f == 1 ? static_cast<int32_t>(i) : f + static_cast<int32_t>(i) - 1;
      const bool boss = Formula::getIsBossStage(n);
      if (box->baseImage_2) box->baseImage_2->object().SetActive(boss);
      if (box->baseText) box->baseText->SetText(boss ? std::string() : platform::TextFormat::ToText(n));
      if (box->baseImage) {
        // Flags are revealed in blocks of nine. With 8 as the highest city, revealed is ceil(9 /
        // 9) = 1, so floor 9 passes and floor 10, at 1.11, does not. With 9 it becomes 2 and
        // floors up to 18 show their flags.
        const bool known = f == 1 || static_cast<float>(n) / 9.0f <= revealed;
        box->baseImage->SetSprite(getCountryFlagSprite(known ? Formula::getDatabaseCurrentFloorIndex(n) : 0));
      }
    }
    if (floorCountryName)
      floorCountryName->SetText(GameText::LangMap(51000 + Formula::getDatabaseCurrentFloorIndex(f)) + " - " +
                                CityNameAnimationHandler::getCityName());
    if (topGroupBase) topGroupBase->SetActive(true);
    if (vsText) vsText->SetText("");
    total = static_cast<float>(Formula::getNextFloorTargetCount());
    // targetShopCount holds the shops still to rob, so 1 left out of 3 gives a ratio of 2/3.
    ratio = (total - static_cast<float>(GameData::targetShopCount())) / total;
  } else if (mode == GameModeStatus::CaptureMap_PvpEmemy) {
    if (topGroupPvp) topGroupPvp->SetActive(true);
    if (floorCountryName) floorCountryName->SetText("");
    // May be null; the name is then empty and the total 0, which the ratio below turns into 1.
    const auto& data = GameData::capturePvpLocationData;
    if (vsText)
      vsText->SetText(StaticHelper::GetUserProfile()->getUserDisplayName() + " vs " + (data ? data->playerName : ""));
    total = data ? static_cast<float>(data->defenderCount) : 0.0f;
    // No defenders at all reads as a finished run rather than 0 / 0.
    ratio = total > 0 ? (total - static_cast<float>(GameData::targetShopCount())) / total : 1.0f;
  }
  // A refresh can arrive during the previous 0.3-second tween, and two tweens writing the same
  // width would fight each other.
  if (progressBar) platform::Tweens::KillTarget(progressBar->object());
  if (progressText) platform::Tweens::KillTarget(progressText->object());
  // An exact comparison works here because an untouched floor gives a numerator of exactly 0.
  if (ratio != 0) {
    if (progressBar) {
      const platform::Ref<InterfaceManager> self(this);
      // Starts from the width on screen, so the bar glides on from where it stands, and
      // SetProgress lights each mark as the bar passes its limit.
      platform::Tweens::Value(progressBar->sizeDelta().x, ratio * 190.0f, 0.3f,
                              [self](float v) {
                                if (self) self->SetProgress(v);
                              })
          .BindTo(progressBar->object());
    }
  } else {
    if (progressBar) progressBar->SetSizeDelta({0, progressBar->sizeDelta().y});
    if (progressText) progressText->SetText(platform::TextFormat::ToText(ratio) + " %");
    // SetProgress leaves the marks alone on a short bar, so an empty one has to put them out
    // itself.
    for (auto& mark : prgressImages) {
      if (!mark) continue;
      mark->SetActive(false);
      if (auto* anim = mark->Get<platform::AnimationController>()) anim->SetEnabled(false);
    }
  }
  if (mode == GameModeStatus::Normal_SinglePlayer) {
    // While shops remain, the boss cannot be challenged: the button is hidden, and its punch is
    // killed and its scale restored for the next time it appears.
    if (GameData::targetShopCount() >= 1) {
      if (autoCallBossGroup) autoCallBossGroup->SetActive(true);
      if (challengeButton) {
        challengeButton->SetActive(false);
        platform::Tweens::KillTarget(*challengeButton);
        challengeButton->transform().SetLocalScale({1, 1, 1});
      }
      if (progressGroup) progressGroup->SetActive(true);
    } else if (Formula::getIsBossStage(f)) {
      if (autoCallBossGroup) autoCallBossGroup->SetActive(false);
      // Only a hidden button is started, so repeated refreshes do not restart the punch of one
      // already showing.
      if (challengeButton && !challengeButton->activeSelf()) {
        platform::Tweens::KillTarget(*challengeButton);
        challengeButton->transform().SetLocalScale({1, 1, 1});
        platform::Tweens::Scale(challengeButton->transform(), 0.2f, 1.5f)
            .SetEase(platform::Ease::Punch)
            .SetLoops(platform::Tween::kEndless)
            .BindTo(*challengeButton);
        challengeButton->SetActive(true);
      }
    }
  } else if (mode == GameModeStatus::CaptureMap_PvpEmemy) {
    if (autoCallBossGroup) autoCallBossGroup->SetActive(false);
    if (challengeButton) {
      challengeButton->SetActive(false);
      platform::Tweens::KillTarget(*challengeButton);
      challengeButton->transform().SetLocalScale({1, 1, 1});
    }
  }
}

namespace {

// The registry of top screens: how each type's screen is found, its root and
// its own animated close (null where the HUD never closes it that way).
struct TopScreenEntry {
  const char* name = nullptr;
  // Null in a blank row, as are the other pointers. Rows are reached through Entry, which returns
  // null for a nameless one, so present and group can be called on whatever it returns.
  bool (*present)() = nullptr;
  platform::SceneObject* (*group)() = nullptr;
  void (*close)() = nullptr;
};

// T needs a static instance and a group member. CloseMenuButton is needed only when closes is
// true, since the constexpr branch drops the call for the other screens.
template <class T, bool closes>
constexpr TopScreenEntry Screen(const char* name) {
  TopScreenEntry e;
  e.name = name;
  // The singleton is looked up on each call, not stored in the table, so the row stays valid when
  // a scene replaces its screen.
  e.present = [] { return T::instance.get() != nullptr; };
  e.group = []() -> platform::SceneObject* {
    T* screen = T::instance.get();
    return screen ? screen->group.get() : nullptr;
  };
  if constexpr (closes) e.close = [] {
    if (T* screen = T::instance.get()) screen->CloseMenuButton();
  };
  return e;
}

const std::array<TopScreenEntry, 11>& TopScreens() {
  // A row's position is its TopUIViewType value, so the order must follow the enum. That is why
  // Mission keeps a blank row: removing it would shift every screen after it.
  static const std::array<TopScreenEntry, 11> screens = {
      Screen<BuddyViewHandler, true>("BuddyViewHandler"),
      Screen<CarViewHandler, true>("CarViewHandler"),
      Screen<TalentViewHandler, true>("TalentViewHandler"),
      Screen<ShopViewHandler, true>("ShopViewHandler"),
      Screen<SettingViewHandler, false>("SettingViewHandler"),
      Screen<MapViewHandler, false>("MapViewHandler"),
      TopScreenEntry{},  // Mission: no screen
      Screen<UndergroundViewHandler, false>("UndergroundViewHandler"),
      Screen<TowerViewHandler, false>("TowerViewHandler"),
      Screen<MenuManager, true>("MenuManager"),
      Screen<TeammateViewHandler, true>("TeammateViewHandler"),
  };
  return screens;
}

const TopScreenEntry* Entry(TopUIViewType type) {
  const auto i = static_cast<size_t>(type);
  // A negative value becomes a very large size_t, so this one comparison covers both ends of the
  // range.
  if (i >= TopScreens().size() || !TopScreens()[i].name) return nullptr;
  return &TopScreens()[i];
}

// The screen of a close rule: the scene must hold it.
const TopScreenEntry* Needed(TopUIViewType type, const char* caller) {
  // Unlike Entry, this logs a screen the scene lacks. The caller's name goes into the log to tell
  // the two CloseTopUIInterface overloads apart.
  const TopScreenEntry* e = Entry(type);
  if (!e || !e->present()) {
    SceneWiring::Missing(e ? e->name : "top screen", caller);
    return nullptr;
  }
  return e;
}

}  // namespace

platform::SceneObject* InterfaceManager::TopScreenGroup(TopUIViewType type) {
  // Null can mean a type without a screen, a screen absent from the scene or one whose group is
  // unset; IsTopScreenOpen treats all three as closed.
  const TopScreenEntry* e = Entry(type);
  return e ? e->group() : nullptr;
}

bool InterfaceManager::IsTopScreenOpen(TopUIViewType type) {
  platform::SceneObject* group = TopScreenGroup(type);
  return group && group->activeSelf();
}

bool InterfaceManager::HasTopScreen(TopUIViewType type) {
  const TopScreenEntry* e = Entry(type);
  return e && e->present();
}

void InterfaceManager::CloseTopUIInterface(TopUIViewType type) {
  static constexpr const char* kCaller = "InterfaceManager::CloseTopUIInterface(type)";
  // Hidden at once, without their slides.
  for (TopUIViewType hidden : {TopUIViewType::Buddy, TopUIViewType::Car, TopUIViewType::Talent, TopUIViewType::Shop,
                               TopUIViewType::Setting}) {
    // Tested before Needed, so the screen being opened is neither hidden nor looked up.
    if (hidden == type) continue;
    if (!Needed(hidden, kCaller)) continue;
    if (platform::SceneObject* group = TopScreenGroup(hidden)) group->SetActive(false);
  }
  // Closed through their own slides.
  for (TopUIViewType slid : {TopUIViewType::Menu, TopUIViewType::Teammate}) {
    if (slid == type) continue;
    const TopScreenEntry* e = Needed(slid, kCaller);
    // Both types in this list are registered with a close function, so the pointer needs no test.
    // The open check keeps the slide from being run on a screen that is already hidden.
    if (e && IsTopScreenOpen(slid)) e->close();
  }
  if (emptyScreenButton) emptyScreenButton->SetActive(true);
  else SceneWiring::Missing("InterfaceManager.emptyScreenButton", kCaller);
}

void InterfaceManager::CloseTopUIInterface() {
  static constexpr const char* kCaller = "InterfaceManager::CloseTopUIInterface()";
  // Each type listed here must be registered with a close function, because the pointer is called
  // untested; Setting has none. Unlike the other overload, this one calls the close without
  // checking that the screen is open.
  for (TopUIViewType closed : {TopUIViewType::Shop, TopUIViewType::Car, TopUIViewType::Buddy, TopUIViewType::Teammate,
                               TopUIViewType::Menu, TopUIViewType::Talent})
    if (const TopScreenEntry* e = Needed(closed, kCaller)) e->close();
  // Hidden at once, without waiting for the slides to end.
  if (emptyScreenButton) emptyScreenButton->SetActive(false);
  else SceneWiring::Missing("InterfaceManager.emptyScreenButton", kCaller);
}

bool InterfaceManager::IsOpenedTopUI() {
  for (TopUIViewType t : {TopUIViewType::Buddy, TopUIViewType::Car, TopUIViewType::Talent, TopUIViewType::Shop,
                          TopUIViewType::Setting})
    if (IsTopScreenOpen(t)) return true;
  return false;
}

bool InterfaceManager::IsOpenedUI() {
  return IsOpenedTopUI() || IsTopScreenOpen(TopUIViewType::Teammate) || IsTopScreenOpen(TopUIViewType::Menu);
}

void InterfaceManager::EnableDisableEmptyScreenButton() {
  if (emptyScreenButton) emptyScreenButton->SetActive(IsOpenedUI());
  else SceneWiring::Missing("InterfaceManager.emptyScreenButton", "InterfaceManager::EnableDisableEmptyScreenButton");
}

TalentButtonData* InterfaceManager::TalentButton(int32_t k) const {
  if (k < 0 || k >= static_cast<int32_t>(talentButtons.size())) return nullptr;
  return talentButtons[static_cast<size_t>(k)].get();
}

void InterfaceManager::ShowCityExtras(bool shown) {
  // The tower button is held as a UiGroup, so its object is switched separately from the two plain
  // scene objects below.
  if (auto* tower = towerButton.get()) tower->object().SetActive(shown);
  for (auto* o : {autoCallBossGroup.get(), policeStarsGroup.get()})
    if (o) o->SetActive(shown);
}

// The steps are mostly independent of each other, but the autosave stands last so that a save
// includes the countdowns of the same tick.
void InterfaceManager::OnRefreshSec() {
  RefreshPoliceStars();
  TowerViewHandler* tower = TowerViewHandler::instance.get();
  if (tower) tower->RefreshShopTime();
  // Stocks move on every second tick while their screen is hidden; shown,
  // the screen moves them itself.
  if (StockViewHandler* stocks = tower ? tower->stockViewHandler.get() : nullptr) {
    stocks->HudTick();
  } else if (_refreshStockTime >= 1) {
    --_refreshStockTime;
  } else {
    _refreshStockTime = 1;
  }

  // Potion buffs: running ones fill the first boxes in potion order.
  size_t shown = 0;
  const auto& potions = *GameData::localBonusPotionTimeMap;
  const auto rows = static_cast<int32_t>(potions.size());
  // Looks potions up by key from 0 to size - 1, which gives potion order whatever order the map
  // iterates in. A missing key is skipped.
  for (int32_t i = 0; i < rows; ++i) {
    auto row = potions.find(i);
    if (row == potions.end() || !row->second) continue;
    // Box i is hidden before any box is filled in this pass of the loop. Since shown never exceeds
    // i, later passes cannot hide a box already filled. With potion 0 ended, 1 at 30 and 2 at 10,
    // box 0 shows 30, box 1 shows 10 and box 2 stays hidden.
    if (static_cast<size_t>(i) < potionBuffBoxes.size() && potionBuffBoxes[static_cast<size_t>(i)])
      potionBuffBoxes[static_cast<size_t>(i)]->object().SetActive(false);
    const int32_t s = row->second->getIntValue();
    const bool tracked = i < static_cast<int32_t>(_needRefreshPotion.size());
    if (s >= 1) {
      // Remembers that the potion was running, so that its end is noticed exactly once.
      if (tracked) _needRefreshPotion[static_cast<size_t>(i)] = true;
      if (shown < potionBuffBoxes.size() && potionBuffBoxes[shown]) {
        auto& box = *potionBuffBoxes[shown];
        box.object().SetActive(true);
        if (box.baseImage) box.baseImage->SetSprite(getPotionBuffIcon(i));
        if (box.baseText) box.baseText->SetText(platform::TextFormat::ToText(s));
      }
      // Stored after the text is set, so a potion with 1 second left shows "1" for this tick and
      // is found ended on the next.
      row->second->setIntValue(s - 1);
      ++shown;
    } else if (tracked && _needRefreshPotion[static_cast<size_t>(i)]) {
      // First tick after the potion ran out: the flag is cleared so that the battle's bonus is
      // recomputed once and not every second from then on.
      _needRefreshPotion[static_cast<size_t>(i)] = false;
      if (BattleManager* battle = BattleManager::instance.get()) battle->RefreshPotionBonus();
    }
  }

  // Counts down to 0 and stays there; the wheel's text is redrawn only while the wheel is open.
  if (GameData::localFreeSpinWheelTime() >= 1) {
    GameData::setLocalFreeSpinWheelTime(GameData::localFreeSpinWheelTime() - 1);
    if (SpinDrawHandler* wheel = SpinDrawHandler::instance.get(); wheel && wheel->group && wheel->group->activeSelf())
      wheel->RefreshFreeTime();
  }
  if (GameData::localDailyRewardTime() >= 1) {
    GameData::setLocalDailyRewardTime(GameData::localDailyRewardTime() - 1);
    if (DailyRewardViewHandler* daily = DailyRewardViewHandler::instance.get();
        daily && daily->group && daily->group->activeSelf())
      daily->RefreshTimeText();
  }

  // With no offer rows the timer stands still and nothing is drawn.
  if (!GameData::localShopAdsItemMap->empty()) {
    ShopViewHandler* shop = ShopViewHandler::instance.get();
    const bool shopShown = shop && shop->isOpen();
    if (GameData::localShopAdsOfferTime() >= 1) {
      GameData::setLocalShopAdsOfferTime(GameData::localShopAdsOfferTime() - 1);
      if (shopShown) shop->RefreshAdsTime();
    } else {
      // Reached on the tick after the timer hits 0. At one per second, 7200 gives the next offers
      // two hours.
      GameData::setLocalShopAdsOfferTime(7200);
      for (int32_t slot = 0; slot < 2; ++slot) {
        auto drawn = GameData::RandomShopAdsItem(slot);
        auto& map = *GameData::localShopAdsItemMap;
        auto row = map.find(slot);
        if (row == map.end() || !row->second) continue;
        row->second->setHasUnlocked(true);
        // The drawn values are copied into the existing row, so the map keeps its own item object,
        // and a slot without a row is skipped.
        row->second->setItemId(drawn->getItemId());
        row->second->setLevel(drawn->getLevel());
        row->second->setCount(drawn->getCount());
      }
      if (shopShown) {
        shop->Refresh();
        shop->RefreshAdsTime();
      }
      EnableTopButtonTips(TopUIViewType::Shop);
    }
  }

  if (GameData::localCaptureLocation) {
    // Steps down by one and stops at 0: 5 becomes 4, 0 stays 0.
    auto down = [](int32_t v) { return v - 1 < 0 ? 0 : v - 1; };
    for (const auto& [id, loc] : *GameData::localCaptureLocation) {
      if (!loc) continue;
      loc->setNextResetTime(down(loc->getNextResetTime()));
      loc->setNextAttackTime(down(loc->getNextAttackTime()));
      loc->setRewardTime(down(loc->getRewardTime()));
      if (CaptureViewHandler* capture = CaptureViewHandler::instance.get();
          capture && capture->group && capture->group->activeSelf())
        capture->RefreshTime();
    }
  }

  // Once raised, the flag stays up until ResetAutoVideoOffer clears it and sets a new wait. From
  // 120, the count reaches 0 after 120 ticks and the next tick raises the flag.
  if (onVideoOffer || _autoVideoOffer < 1) onVideoOffer = true;
  else --_autoVideoOffer;

  // Saves on every 120th tick, when the count falls from 1 to 0 and is set back. A count already
  // below 1 is left alone, so no autosave would follow.
  if (_countSaveTimes >= 1) {
    --_countSaveTimes;
    if (_countSaveTimes <= 0) {
      StaticHelper::SaveUserProfile_Locally();
      _countSaveTimes = 120;
    }
  }
}

// ---- the tutorial's layers ------------------------------------------------------------------

namespace {
void ShowTutorialGroup(platform::SceneObject* group, bool on) {
  if (group) group->SetActive(on);
}
// Each popup is looked up separately, so one that is absent or has no group does not keep the
// others from switching.
void TutorialGroups(bool on) {
  if (SpinDrawHandler* spin = SpinDrawHandler::instance.get()) ShowTutorialGroup(spin->tutorialEnableGroup.get(), on);
  if (TreasureBoxRewardHandler* reward = TreasureBoxRewardHandler::instance.get())
    ShowTutorialGroup(reward->tutorialEnableGroup.get(), on);
  if (VideoOfferHandler* offer = VideoOfferHandler::instance.get()) ShowTutorialGroup(offer->tutorialEnableGroup.get(), on);
}
}  // namespace

void InterfaceManager::EnablePopMessageCanvas() { TutorialGroups(true); }
void InterfaceManager::DisablePopMessageCanvas() { TutorialGroups(false); }

platform::Vec3 InterfaceManager::WorldPositionToUIPosition(platform::Vec3 p) {
  platform::Camera* camera = SmoothCamera::mainCamera.get();
  // Without a camera no projection is possible, so the world x and y are passed on unchanged.
  if (!camera) return {p.x, p.y, 0};
  const platform::Vec3 screen = camera->WorldToScreenPoint(p);
  return {screen.x, screen.y, 0};
}

platform::Vec3 InterfaceManager::TowerWorldPositionToUIPosition(platform::Vec3 p) {
  TowerViewHandler* tower = TowerViewHandler::instance.get();
  platform::Camera* camera = tower ? tower->towerCamera.get() : nullptr;
  // Falls back like the city version, but also logs the missing camera. A missing tower view takes
  // the same path.
  if (!camera) {
    SceneWiring::Missing("TowerViewHandler.towerCamera", "InterfaceManager::TowerWorldPositionToUIPosition");
    return {p.x, p.y, 0};
  }
  const platform::Vec3 screen = camera->WorldToScreenPoint(p);
  return {screen.x, screen.y, 0};
}

}  // namespace game
