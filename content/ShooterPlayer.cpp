#include "ShooterPlayer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "PlayerInput.h"
#include "ShooterSight.h"
#include "platform/base/Log.h"
#include "platform/core/App.h"
#include "platform/base/Math.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/nav/NavMesh.h"
#include "platform/device/Settings.h"
#include "platform/ui/UiEvents.h"
#include "data/UserSetting.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "profile/UserWeapon.h"
#include "rules/StaticHelper.h"
#include "shooter/ShooterStage.h"
#include "shooter/actors/BossBullet.h"
#include "shooter/actors/BossController.h"
#include "shooter/actors/BossHighwayController.h"
#include "shooter/actors/EnemyCenter.h"
#include "shooter/actors/NPCScript.h"
#include "shooter/actors/PoliceCarController.h"
#include "shooter/actors/TheHighwayScript.h"
#include "shooter/actors/TreasureBoxScript.h"
#include "shooter/actors/VehicleScript.h"
#include "shooter/actors/VillagerCarScript.h"
#include "shooter/actors/VillagerScript.h"
#include "shooter/actors/TriggerPointScript.h"
#include "shooter/run/CarController.h"
#include "shooter/run/HeliController.h"
#include "shooter/scenarios/StageDramaScript.h"
#include "shooter/run/BattleUIManager.h"
#include "shooter/run/FPSGameCanter.h"
#include "shooter/run/JoyStickScript.h"
#include "shooter/run/PlayerController.h"
#include "profile/UserShop.h"
#include "rules/VelkFormula.h"
#include "platform/ui/TextInput.h"
#include "fx/texts/GameText.h"
#include "shooter/base/CharacterEqScript.h"
#include "shooter/base/DisplayPanelScript.h"
#include "shooter/base/IAPShopScript.h"
#include "shooter/base/ItemListCell.h"
#include "shooter/base/ItemListController.h"
#include "shooter/base/ShopJobQueue.h"
#include "shooter/base/ShopConfirmScript.h"
#include "shooter/base/ShopUpgradeScript.h"
#include "shooter/base/RealRoomScript.h"
#include "shooter/base/TheBaseScript.h"
#include "shooter/base/TobrinSupportScript.h"
#include "shooter/base/TutorScript.h"
#include "shooter/town/LvUpUnlockScript.h"
#include "shooter/worldmap/MapPointScript.h"
#include "shooter/worldmap/OptionScript.h"
#include "shooter/worldmap/WorldMapScript.h"

namespace content {
namespace {

bool ParseWhole(std::string_view text, int32_t& out) {
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return !text.empty() && ec == std::errc() && ptr == text.data() + text.size();
}

// A setting's whole number in [lo, hi]; a bad one is logged and `fallback` used.
int32_t SettingNumber(std::string_view key, int32_t lo, int32_t hi, int32_t fallback) {
  const std::string text = platform::Settings::Get(key);
  int32_t v = 0;
  if (ParseWhole(text, v) && v >= lo && v <= hi) return v;
  platform::Log::Errorf("shooter: setting {} must be a whole number from {} to {}, got '{}'; {} is used", key, lo, hi,
                        text, fallback);
  return fallback;
}

game::PlayerController* Player() { return game::PlayerController::GetInstance().get(); }
game::FPSGameCanter* Run() { return game::FPSGameCanter::GetInstance().get(); }
game::BattleUIManager* Hud() { return game::BattleUIManager::GetInstance().get(); }
bool Live(const platform::Ref<platform::SceneObject>& o) { return o.get() && o->activeInHierarchy(); }

platform::Transform& Body(game::PlayerController& p) {
  return p.MoveBody.get() ? p.MoveBody->transform() : p.object().transform();
}

}  // namespace

double ShooterPlayer::Now() const { return platform::Time::unscaledNowPrecise; }

int64_t ShooterPlayer::Kills() {
  if (!game::StaticHelper::GetUserProfile()) return 0;
  return static_cast<int64_t>(game::StaticHelper::GetUserSetting(game::UserKey::Profile_Killed)->getIntValue());
}

bool ShooterPlayer::SetGoal(std::string_view goal, std::string& why) {
  int32_t k = 0;
  if (goal.starts_with("stages=") && ParseWhole(goal.substr(7), k) && k >= 1) {
    goalStages_ = k;
    return true;
  }
  why = "unknown goal '" + std::string(goal) + "' (goals: stages=K, K a whole number of at least 1)";
  return false;
}

void ShooterPlayer::BeforeFrame() {
  if (!configured_) {
    configured_ = true;
    stage_ = SettingNumber(platform::Settings::kStage, 1, game::FPSGameCanter::kLastFloorRaiseStage, 1);
    killsBefore_ = Kills();
    const std::string kind = platform::Settings::Get(platform::Settings::kStageKind);
    if (kind == "challenge") {
      kind_ = Kind::Challenge;
      stage_ = SettingNumber(platform::Settings::kStage, 1, 3, 1);
    } else if (kind == "arena") {
      kind_ = Kind::Arena;
    } else if (kind != "map") {
      platform::Log::Errorf("shooter: setting {} must be map, challenge or arena, got '{}'; map is used",
                            platform::Settings::kStageKind, kind);
    }
    difficulty_ = SettingNumber(platform::Settings::kDifficulty, 1, 3, 1);
    if (!platform::Settings::Get(kWatchBossSetting).empty())
      watchBoss_ = SettingNumber(kWatchBossSetting, 0, kWatchBossMost, 0);
  }
  game::FPSGameCanter* run = Run();
  game::PlayerController* player = Player();
  if (!run || !player) {
    if (phase_ != Phase::Idle) platform::Log::Error("shooter: no stage run or player in \"Game\"; nothing to play");
    phase_ = Phase::Idle;
    return;
  }
  const bool tutorShown = PressTutor();
  // The tutorial's own fight started: it is fought like a stage.
  if (tutorShown && phase_ == Phase::Base && run->IsGameStarted()) {
    current_ = {.stage = game::FPSGameCanter::kTutorStage, .result = "playing", .target = run->CurrentTarget};
    idleSince_ = -1;
    phase_ = Phase::Fight;
    phaseSince_ = Now();
  }
  switch (phase_) {
    case Phase::Base:
      if (!tutorShown) VisitBase();
      break;
    case Phase::SetUp: SetUpStage(); break;
    case Phase::Cover:
      // The start on the stage cover, once it has opened.
      if (run->IsGameStarted()) {
        phase_ = Phase::Fight;
        phaseSince_ = Now();
        NoteStart(*player);
      } else if (Now() - phaseSince_ >= kCoverSeconds) {
        auto* hud = Hud();
        if (platform::Transform* start = hud && Live(hud->Stage_UI) ? hud->Stage_UI->transform().Find("Stage_Scaler/StartBtn") : nullptr)
          hands_.Tap(&start->object());
      }
      break;
    case Phase::Fight: Fight(); break;
    case Phase::Result: {
      // A level gained in the stage opens its popup over the stage's HUD.
      if (CloseLevelUp()) break;
      if (Now() - phaseSince_ < kResultSeconds) break;
      auto* hud = Hud();
      // Left already (a fall ends through the death cover's button, a stage
      // given up through the exit panel): the HUD is off.
      bool left = !hud || !hud->object().activeInHierarchy();
      if (!left && current_.result == "won") {
        // The complete cover's next shows once its counters ran; when it
        // never shows, the exit panel leaves.
        if (Live(hud->Close_NextStage)) {
          left = hands_.Tap(hud->Close_NextStage.get());
        } else if (Now() - phaseSince_ >= kNextWait) {
          if (Live(hud->Exit_UI))
            left = hands_.Tap(hud->Exit_UI->transform().Find("ExitConfirm") ? &hud->Exit_UI->transform().Find("ExitConfirm")->object() : nullptr);
          else
            hands_.Tap(hud->ExitBtn.get());
        }
      } else if (!left && Live(hud->Die_UI)) {
        if (platform::Transform* exit = hud->Die_UI->transform().Find("Die_Scaler/DieExit"))
          left = hands_.Tap(&exit->object());
      } else if (!left) {
        left = true;  // nothing to press: the exit went by
      }
      if (left) {
        phase_ = Phase::Between;
        phaseSince_ = Now();
      }
      break;
    }
    case Phase::Between:
      if (stageOnly_) {
        if (Now() - phaseSince_ >= kBetweenSeconds) phase_ = Phase::Idle;
        break;
      }
      if (Now() - phaseSince_ >= kBetweenSeconds && !done()) {
        // A lost world-map stage is tried again after the shops: the current
        // floor's until it falls (no other way leads on), one the map does
        // not offer yet a few times.
        if (current_.stage != game::FPSGameCanter::kTutorStage && kind_ == Kind::Map) {
          if (challengeStarted_ || arenaStarted_ || replaying_) {
            if (replaying_) ++replays_;
            replaying_ = false;
            errandsLeft_ = std::max(0, errandsLeft_ - 1);
            extraDue_ = errandsLeft_ > 0;
            if (!extraDue_ && RestockDue()) {
              extraDue_ = true;
              ++restockErrands_;
            }
            mapSinceExtra_ = 0;
          } else if (leadingIn_) {
            // The stage before a kept one was played to come to it fresh:
            // the kept stage follows at once, whatever became of this one.
            leadingIn_ = false;
            leadDone_ = true;
            ++leadIns_;
            extraDue_ = false;
          } else {
            const int32_t floor = game::StaticHelper::GetUserProfile()->getUserCurrentFloor();
            leadDone_ = false;
            // A lost stage is fought again after an errand that pays.
            extraDue_ = current_.result != "won" || ++mapSinceExtra_ >= kExtraEvery;
            errandsLeft_ = current_.result != "won" ? kWallErrands : extraDue_ ? 1 : 0;
            hardStage_ = current_.result == "won" ? 0 : current_.stage;
            wallSpentBombs_ = hardStage_ != 0 && bombsThrown_ > bombsAtStart_;
            wallLostAt_ = Now();
            if (current_.result == "won" || (stage_ > floor && ++retries_ >= kRetries)) {
              // Past the map's last stage there is none to go on to: with
              // every stage won the player plays on from the last one.
              if (stage_ < game::FPSGameCanter::kLastFloorRaiseStage) ++stage_;
              retries_ = 0;
            }
          }
        }
        // What the player walks off the stage with (its gun fires on by
        // itself until the covers have gone); for a map stage won, the
        // share of its rounds it left, to choose the stage led in from.
        if (const game::PlayerController* p = Player()) {
          leftRounds_ = Rounds(*p);
          if (kind_ == Kind::Map && !challengeStarted_ && !arenaStarted_ && current_.result == "won" &&
              current_.stage >= 1 && startRounds_ > 0)
            roundsKept_[current_.stage] = static_cast<double>(leftRounds_) / static_cast<double>(startRounds_);
        }
        phase_ = Phase::Base;
        baseStep_ = BaseStep::Arrive;
        stepSince_ = Now();
        phaseSince_ = Now();
      }
      break;
    case Phase::Idle: break;
  }
}

void ShooterPlayer::AfterFrame() {
  if (game::StaticHelper::GetUserProfile()) {
    const int32_t fuel = game::StaticHelper::GetPlayerFuel();
    if (lastFuel_ >= 0 && fuel > lastFuel_) fuelGained_ += fuel - lastFuel_;
    lastFuel_ = fuel;
  }
  if (phase_ != Phase::Idle && configured_)
    watchdog_.Mark(ProgressMark(), static_cast<float>(Now()), [this] {
      return phase_ == Phase::Fight ? "stage " + std::to_string(current_.stage) : std::string("base room");
    });
  if (phase_ != Phase::Fight) return;
  game::FPSGameCanter* run = Run();
  if (!run) return;
  current_.progress = run->CurrentProgress;
  current_.seconds = Now() - phaseSince_;
  if (!run->IsGameStarted()) EndStage(run->isWin);
}

void ShooterPlayer::TapSpends(int64_t& counter) {
  SettleSpend();
  auto profile = game::StaticHelper::GetUserProfile();
  spend_ = {.counter = &counter, .coinsBefore = profile ? profile->getUserCoins() : 0, .at = Now()};
}

void ShooterPlayer::SettleSpend() {
  // A tap's press lands a frame or two after it was sent.
  if (!spend_.counter || Now() - spend_.at < kTapLands) return;
  auto profile = game::StaticHelper::GetUserProfile();
  *spend_.counter += spend_.coinsBefore - (profile ? profile->getUserCoins() : 0);
  spend_ = {};
}

platform::SceneObject* ShooterPlayer::Child(platform::SceneObject* root, std::string_view path) {
  if (!root) return nullptr;
  platform::Transform* t = root->transform().Find(path);
  return t ? &t->object() : nullptr;
}

std::string ShooterPlayer::Over(platform::SceneObject* button) {
  if (!button) return "it is missing";
  if (!button->activeInHierarchy()) return "it is hidden";
  auto* rect = button->Get<platform::UiRect>();
  if (!rect) return "it has no place";
  const platform::Rect r = rect->screenRect();
  platform::SceneObject* hit = platform::UiEvents::PickUi({r.x + r.width * 0.5f, r.y + r.height * 0.5f});
  return hit ? "under " + hit->name() : "nothing takes a tap there";
}

bool ShooterPlayer::PressTutor() {
  SettleSpend();
  auto* room = game::RealRoomScript::GetInstance().get();
  game::TutorScript* tutor = room ? room->tutor.get() : nullptr;
  if (!tutor || !tutor->IsShown()) return false;
  if (!tutor->canPress) return true;
  if (tutor->stageNo == 900) {
    // The name inputter: once it has slid in, the player types its name and
    // taps the confirm.
    auto* inputter = tutor->NameInputter.get();
    if (!inputter || std::abs(inputter->anchoredPosition().y) > 1.0f) return true;
    auto* field = inputter->object().GetInChildren<platform::TextInput>();
    if (field && field->text() != kName) hands_.Type(*field, kName);
    if (hands_.Tap(Child(&inputter->object(), "Confirm"))) ++tutorPresses_;
    return true;
  }
  auto* press = tutor->ScreenPress.get();
  if (!press || !press->object().activeInHierarchy()) return true;
  // The press that starts the tutorial's fight finds the player ready.
  if (tutor->stageNo == 2000) NoteBefore();
  // What a press buys in the base is the tutorial's spending; in its fight
  // the coins picked up are the fight's pay.
  if (phase_ != Phase::Fight) TapSpends(tutorCoinsSpent_);
  if (hands_.Tap(&press->object())) ++tutorPresses_;
  return true;
}

bool ShooterPlayer::CloseLoginBonus() {
  platform::SceneObject* exit = PlayerInput::FindByPath("DailyBonusExit");
  if (!exit) {
    bonusSince_ = -1;
    return false;
  }
  if (Now() - bonusPressedAt_ < kBonusPressGap) return false;
  if (bonusSince_ < 0) bonusSince_ = Now();
  // The popup lies over the base room: the room waits until it has slid in
  // and its exit took the tap, but not for ever.
  if (!PlayerInput::IsOnTop(*exit)) {
    if (Now() - bonusSince_ < kBonusWait) return true;
    if (!bonusGivenUp_) platform::Log::Warning("ShooterPlayer: the login bonus's exit cannot be tapped; the base goes on");
    bonusGivenUp_ = true;
    return false;
  }
  if (hands_.Tap(exit)) bonusPressedAt_ = Now();
  return true;
}

bool ShooterPlayer::CloseAllyReward() {
  // A video watched on the way back pays the ally's reward in a popup over
  // the room; it is read for a moment and closed by its exit.
  auto* ally = game::TobrinSupportScript::GetInstance().get();
  if (!ally || !ally->object().activeInHierarchy()) {
    allySince_ = -1;
    return false;
  }
  // Closing: its backdrop fades out before the room takes taps again.
  if (!ally->isOpen) {
    if (allySince_ >= 0) ++allyRewardsClosed_;
    allySince_ = -1;
    return Now() - allyClosedAt_ < kBonusPressGap;
  }
  if (allySince_ < 0) allySince_ = Now();
  if (Now() - allySince_ < kAllyLook) return true;
  platform::SceneObject* exit = ally->Scaler ? Child(&ally->Scaler->object(), "TobrinExit") : nullptr;
  if (exit && PlayerInput::IsOnTop(*exit)) {
    if (Now() - allyClosedAt_ >= kBonusPressGap && hands_.Tap(exit)) allyClosedAt_ = Now();
    return true;
  }
  if (Now() - allySince_ < kAllyLook + kBonusWait) return true;
  if (!allyGivenUp_)
    platform::Log::Warning("ShooterPlayer: the ally's reward popup's exit cannot be tapped (" + Over(exit) +
                           "); the base goes on");
  allyGivenUp_ = true;
  return false;
}

bool ShooterPlayer::CloseLevelUp() {
  // A level reached in a stage shows what it unlocks over the stage and then
  // the base room, until its close is tapped.
  auto* popup = game::LvUpUnlockScript::GetInstance().get();
  platform::SceneObject* whole = popup ? popup->Whole.get() : nullptr;
  if (!whole || !whole->activeInHierarchy()) return false;
  platform::SceneObject* close = popup->Scaler ? Child(&popup->Scaler->object(), "Close") : nullptr;
  // It slides in and lists what opens first; its close is tapped once it takes one.
  if (close && popup->canExit && PlayerInput::IsOnTop(*close) && std::abs(popup->Scaler->anchoredPosition().y) < 1.0f &&
      hands_.Tap(close))
    ++levelUpsClosed_;
  return true;
}

namespace {

// The shops visited between stages, in the order their spending matters:
// the guns, the car that takes the highway's hits, then medkits and bombs,
// and the coffee bought for gems.
constexpr int32_t kShopOrder[] = {game::UserKey::Shop::Weapon, game::UserKey::Shop::Car,
                                  game::UserKey::Shop::Medicine, game::UserKey::Shop::Bomb,
                                  game::UserKey::Shop::Coffee};

bool Worn(const game::UserWeapon& w) {
  if (w.getType() == game::UserKey::ItemType::Car) {
    const auto& car = game::StaticHelper::GetUserCar();
    return car && car->getId() == w.getId();
  }
  for (const auto& [slot, item] : *game::StaticHelper::GetUserProfile()->getUserEquiped())
    if (slot != 100 && item && item->getId() == w.getId()) return true;
  return false;
}

float CarShield(const game::UserWeapon& car) {
  return car.getLevel() < 1 ? static_cast<float>(car.getDamageBase()) : game::VelkFormula::GetCarCurrentShield(car);
}

float StrongestCarShield() {
  float most = 0;
  for (const auto& [id, car] : *game::StaticHelper::GetUserProfile()->getUserVehicleMap())
    if (car && car->getLevel() >= 1) most = std::max(most, CarShield(*car));
  return most;
}

// The owned car whose levels pay most in the end: the best kind (most
// shield at its first level), on a tie the one further up. A new car of a
// better kind is levelled until it beats the one driven.
std::shared_ptr<game::UserWeapon> CarToLevel() {
  std::shared_ptr<game::UserWeapon> best;
  for (const auto& [id, car] : *game::StaticHelper::GetUserProfile()->getUserVehicleMap()) {
    if (!car || car->getLevel() < 1) continue;
    if (!best || car->getDamageBase() > best->getDamageBase() ||
        (car->getDamageBase() == best->getDamageBase() && car->getLevel() > best->getLevel()))
      best = car;
  }
  return best;
}

// What a level is wanted for: a worn gun or item, a gun better than a worn
// one, the car whose levels pay most.
bool LevelWanted(const game::UserWeapon& w, bool promising) {
  if (w.getType() != game::UserKey::ItemType::Car) return Worn(w) || promising;
  const auto car = CarToLevel();
  return car && car->getId() == w.getId();
}

// Whether the shotgun option asks for the first shotgun; that gun, or null.
bool ShotgunWanted() { return platform::Settings::GetBool(ShooterPlayer::kShotgunSetting, false); }

std::shared_ptr<game::UserWeapon> FirstShotgun() {
  auto up = game::StaticHelper::GetUserProfile();
  std::shared_ptr<game::UserWeapon> first;
  for (const auto& [id, w] : *up->getUserWeaponMap())
    if (w && w->getType() == game::UserKey::ItemType::Gun && w->getGunType() == game::UserKey::GunType::SG &&
        w->getCurrenyType() == game::UserKey::CurrencyType::Coin && w->getUnlockLevel() <= 999 &&
        (!first || w->getUnlockLevel() < first->getUnlockLevel()))
      first = w;
  return first;
}

}  // namespace

double ShooterPlayer::Dps(const game::UserWeapon& w, bool atFirstLevel) {
  const double damage = atFirstLevel || w.getLevel() < 1 ? w.getDamageBase() : game::VelkFormula::GetWeaponDmage(w);
  return damage / std::max(w.getShotInterval(), 0.01);
}

double ShooterPlayer::SustainedDps(const game::UserWeapon& w) {
  const double damage = w.getLevel() < 1 ? w.getDamageBase() : game::VelkFormula::GetWeaponDmage(w);
  const double magazine = std::max(w.getMaxBullet(), 1);
  return damage * magazine / std::max(magazine * w.getShotInterval() + w.getReloadTime(), 0.01);
}

double ShooterPlayer::DamageAt(const game::UserWeapon& w, float distance) {
  double landed = 1;
  if (w.getGunType() == game::UserKey::GunType::SG) {
    // Each pellet is turned by its own draw in each axis: the share within
    // the man's half width times the share within his half height.
    const double d = std::max(distance, 0.1f);
    const auto share = [&](double half) {
      return std::min(1.0, std::atan(half / d) * platform::Math::Rad2Deg / kPelletSpread);
    };
    landed = kPellets * share(kManHalfWidth) * share(kManHalfHeight);
  }
  // A roll of 1 to 100 below the rate times 100 raises the damage by the
  // rate; the limit is taken in float as the shot takes it (at 0.05 the
  // rolls 1 to 4).
  float rate = 0;
  try {
    rate = game::StaticHelper::GetSkillCriRate(w.getGunType());
  } catch (const std::out_of_range&) {
    rate = 0;  // a class without the skill group never rolls one
  }
  const double rolls = std::clamp(std::ceil(rate * 100.0f) - 1.0f, 0.0f, 100.0f);
  return SustainedDps(w) * landed * (1.0 + rolls / 100.0 * rate);
}

void ShooterPlayer::HandFor(const game::PlayerController& p, float distance) {
  auto* hud = Hud();
  // An empty magazine goes through the reload first.
  if (!hud || !hud->SwitchGunBtn || p.IsSwitchingWeapon || p.reloading != 0 || p.bullet < 1 || p.IsRPGShown() ||
      !p.theWeapon1 || !p.theWeapon2 || (p.currentWeaponNumber != 0 && p.currentWeaponNumber != 1) ||
      Now() - handAt_ < kHandGap)
    return;
  const bool shotgun = p.theWeapon1->getGunType() == game::UserKey::GunType::SG ||
                       p.theWeapon2->getGunType() == game::UserKey::GunType::SG;
  if (!shotgun) return;
  const bool first = p.currentWeaponNumber == 0;
  const auto& held = first ? p.theWeapon1 : p.theWeapon2;
  const auto& other = first ? p.theWeapon2 : p.theWeapon1;
  const int32_t otherRounds = first ? p.weapon2_frontCap + p.weapon2_MaxCap : p.weapon1_frontCap + p.weapon1_MaxCap;
  if (otherRounds < 1 || DamageAt(*other, distance) <= kHandGain * DamageAt(*held, distance)) return;
  // From the second gun the switch passes the close-combat weapon, which
  // the fight's own step hands back to the first.
  if (hands_.Tap(&hud->SwitchGunBtn->object())) {
    handAt_ = Now();
    ++gunSwitches_;
    if (other->getGunType() == game::UserKey::GunType::SG) ++shotgunSwitches_;
    reloadTried_ = false;
  }
}

int32_t ShooterPlayer::SeatedGun(const game::PlayerController& p) {
  int32_t best = -1;
  double most = 0;
  const std::shared_ptr<game::UserWeapon>* guns[] = {&p.theWeapon1, &p.theWeapon2};
  for (int32_t n = 0; n < 2; ++n) {
    const auto& gun = *guns[n];
    const int64_t rounds = n == 0 ? (p.currentWeaponNumber == 0 ? p.bullet : p.weapon1_frontCap) + p.weapon1_MaxCap
                                  : (p.currentWeaponNumber == 1 ? p.bullet : p.weapon2_frontCap) + p.weapon2_MaxCap;
    if (!gun || rounds < 1) continue;
    if (const double dps = SustainedDps(*gun); best < 0 || dps > most) {
      best = n;
      most = dps;
    }
  }
  return best;
}

int32_t ShooterPlayer::WeakerGunSlot(std::shared_ptr<game::UserWeapon>* gun) {
  const auto& worn = *game::StaticHelper::GetUserProfile()->getUserEquiped();
  int32_t weaker = 0;
  double least = 0;
  for (int32_t slot : {1, 2}) {
    auto it = worn.find(slot);
    const std::shared_ptr<game::UserWeapon> w = it == worn.end() ? nullptr : it->second;
    // The shotgun asked for keeps its slot.
    if (w && ShotgunWanted() && w == FirstShotgun()) continue;
    // An empty slot takes any gun.
    const double dps = w ? Dps(*w, false) : -1;
    if (weaker == 0 || dps < least) {
      weaker = slot;
      least = dps;
      if (gun) *gun = w;
    }
  }
  return weaker;
}

bool ShooterPlayer::Promising(const game::UserWeapon& w) {
  if (w.getType() != game::UserKey::ItemType::Gun || Worn(w)) return false;
  // Asked for, the shotgun goes before any other gun once the level opens it.
  if (auto shotgun = ShotgunWanted() ? FirstShotgun() : nullptr;
      shotgun && shotgun->getLevel() < 1 &&
      game::StaticHelper::GetUserProfile()->getUserLevel() >= game::VelkFormula::GetWeaponUnlockLv(*shotgun))
    return shotgun.get() == &w;
  std::shared_ptr<game::UserWeapon> weaker;
  WeakerGunSlot(&weaker);
  return !weaker || Dps(w, true) > Dps(*weaker, true);
}

int32_t ShooterPlayer::BetterGunToWear() {
  if (auto shotgun = ShotgunWanted() ? FirstShotgun() : nullptr; shotgun && shotgun->getLevel() >= 1 && !Worn(*shotgun))
    return shotgun->getId();
  std::shared_ptr<game::UserWeapon> weaker;
  WeakerGunSlot(&weaker);
  const double floorDps = weaker ? Dps(*weaker, false) : -1;
  int32_t best = 0;
  double bestDps = floorDps;
  for (const auto& [id, w] : *game::StaticHelper::GetUserProfile()->getUserWeaponMap()) {
    if (!w || w->getType() != game::UserKey::ItemType::Gun || w->getLevel() < 1 || Worn(*w)) continue;
    if (const double dps = Dps(*w, false); dps > bestDps) {
      best = id;
      bestDps = dps;
    }
  }
  return best;
}

std::shared_ptr<game::UserWeapon> ShooterPlayer::Owned(int32_t id, bool car) {
  auto profile = game::StaticHelper::GetUserProfile();
  const auto& map = car ? *profile->getUserVehicleMap() : *profile->getUserWeaponMap();
  auto it = map.find(id);
  return it == map.end() ? nullptr : it->second;
}

bool ShooterPlayer::TutorGunsDone() {
  return game::StaticHelper::GetUserSetting(game::UserKey::TutorStatus)->getDoubleValue() >= kTutorGunsDone;
}

bool ShooterPlayer::BombToWear(int32_t& id, int32_t& slot) {
  auto profile = game::StaticHelper::GetUserProfile();
  // The thrown kind with most in stock (on a tie the grenade before the smoke
  // and flash bombs): the shop keeps a worn kind's stock up, so it would never
  // be used up and the other kinds never thrown.
  id = 0;
  int32_t bestIndex = 0, bestAmount = 0;
  for (const auto& [key, w] : *profile->getUserWeaponMap()) {
    if (!w || w->getType() != game::UserKey::ItemType::Bomb || w->getLevel() < 1 || w->getAmount() < 1 ||
        w->getIndex() > kLastThrownBomb)
      continue;
    if (id == 0 || w->getAmount() > bestAmount || (w->getAmount() == bestAmount && w->getIndex() < bestIndex)) {
      id = key;
      bestIndex = w->getIndex();
      bestAmount = w->getAmount();
    }
  }
  if (id == 0) return false;
  // The slot of a worn bomb with less in stock, else an empty one, else one
  // whose item is used up.
  slot = SlotFor([bestAmount](const std::shared_ptr<game::UserWeapon>& w) -> int32_t {
    // The launcher's rockets keep their slot.
    const bool bomb = w && w->getType() == game::UserKey::ItemType::Bomb && w->getIndex() <= kLastThrownBomb;
    if (bomb && w->getAmount() > 0 && w->getAmount() >= bestAmount) return -1;
    return !w ? 2 : w->getAmount() < 1 ? 1 : bomb ? 3 : 0;
  });
  if (slot <= 0) id = slot = 0;
  return slot != 0;
}

int32_t ShooterPlayer::WantedCoffee() const {
  if (kind_ != Kind::Map || hardStage_ != stage_) return -1;
  if (!game::StaticHelper::CheckDamageBonus()) return kDamageCoffee;
  if (!game::StaticHelper::CheckHealthBonus()) return kHealthCoffee;
  return -1;
}

bool ShooterPlayer::CoffeeBelowView(const game::ItemListController& list) const {
  for (const auto& ref : list.cellList) {
    const game::ItemListCell* cell = ref.get();
    if (!cell || !cell->userWeapon || cell->userWeapon->getIndex() != WantedCoffee() || !cell->object().activeInHierarchy())
      continue;
    platform::SceneObject* press = Child(const_cast<platform::SceneObject*>(&cell->object()), "Press");
    return press && !PlayerInput::IsOnTop(*press);
  }
  return false;
}

bool ShooterPlayer::PurchaseBelowView(int32_t shop, const game::ItemListController& list) {
  if ((shop != game::UserKey::Shop::Weapon && shop != game::UserKey::Shop::Car) || !TutorGunsDone()) return false;
  auto profile = game::StaticHelper::GetUserProfile();
  const float coins = static_cast<float>(profile->getUserCoins());
  const float gems = static_cast<float>(profile->getUserDiamond() - game::IAPShopScript::kFuelGemCost);
  const auto owned = CarToLevel();
  const double kind = owned ? owned->getDamageBase() : 0;
  const auto wanted = [&](const game::UserWeapon& w) {
    if (w.getLevel() >= 1 || profile->getUserLevel() < game::VelkFormula::GetWeaponUnlockLv(w)) return false;
    const float price = game::VelkFormula::GetWeaponUnlockCost(w);
    const bool paid = w.getCurrenyType() == game::UserKey::CurrencyType::Gem ? price <= gems : price <= coins;
    return paid && (shop == game::UserKey::Shop::Weapon ? Promising(w) : w.getDamageBase() > kind);
  };
  // One in view is bought as it is.
  return WantedOnlyBeyondView(list, wanted);
}

bool ShooterPlayer::UpgradeBelowView(int32_t shop, const game::ItemListController& list) {
  if ((shop != game::UserKey::Shop::Weapon && shop != game::UserKey::Shop::Car) || !TutorGunsDone()) return false;
  auto profile = game::StaticHelper::GetUserProfile();
  const auto& shops = *profile->getUserShopMap();
  auto record = shops.find(shop);
  if (record == shops.end() || record->second->getProduceQueue()->size() >= game::ShopJobQueue::kSlots) return false;
  const float coins = static_cast<float>(profile->getUserCoins());
  // As the choice takes it: one level at a time, the queued one done first.
  const auto wanted = [&](const game::UserWeapon& w) {
    return w.getLevel() >= 1 && w.getLevel() < game::UserKey::UserWeaponMaxLv && LevelWanted(w, Promising(w)) &&
           profile->getUserLevel() >= game::VelkFormula::GetWeaponUnlockLv(w) && game::VelkFormula::QueuedUpgrades(w) == 0 &&
           game::VelkFormula::GetWeaponUpgradeCost(w) <= coins;
  };
  return WantedOnlyBeyondView(list, wanted);
}

bool ShooterPlayer::WantedOnlyBeyondView(const game::ItemListController& list,
                                         const std::function<bool(const game::UserWeapon&)>& wanted) {
  for (const auto& ref : list.cellList) {
    const game::ItemListCell* cell = ref.get();
    if (!cell || !cell->userWeapon || !cell->object().activeInHierarchy() || !wanted(*cell->userWeapon)) continue;
    platform::SceneObject* press = Child(const_cast<platform::SceneObject*>(&cell->object()), "Press");
    if (press && PlayerInput::IsOnTop(*press)) return false;
  }
  // The list makes cells only for the entries in and next to its view: the
  // rest of what it lists lies beyond them.
  return std::any_of(list.theList.begin(), list.theList.end(),
                     [&](const std::shared_ptr<game::UserWeapon>& w) { return w && wanted(*w); });
}

bool ShooterPlayer::CoffeeRuns(const std::shared_ptr<game::UserWeapon>& coffee) {
  if (!coffee) return false;
  return coffee->getIndex() == kDamageCoffee ? game::StaticHelper::CheckDamageBonus()
                                             : game::StaticHelper::CheckHealthBonus();
}

bool ShooterPlayer::Heals(const game::UserWeapon& w) {
  return w.getType() == game::UserKey::ItemType::Medicine && w.getIndex() != kShieldMedkit;
}

bool ShooterPlayer::MedkitToWear(int32_t& id, int32_t& slot) {
  auto profile = game::StaticHelper::GetUserProfile();
  const auto mends = [](const game::UserWeapon& w) { return w.getDamageBase() + w.getDamageFactor() * (w.getLevel() - 1); };
  // The kit in stock that mends most, as its shop shows it.
  id = 0;
  double most = 0;
  for (const auto& [key, w] : *profile->getUserWeaponMap()) {
    if (!w || !Heals(*w) || w->getLevel() < 1 || w->getAmount() < 1) continue;
    if (id == 0 || mends(*w) > most) {
      id = key;
      most = mends(*w);
    }
  }
  if (id == 0) return false;
  // A slot whose health kit in stock mends less than that one (its shop keeps
  // the worn kit in stock, so it would never be used up), else one that is
  // empty, else one whose item is used up, else the shield kit's (it does
  // nothing on foot; a health kit mends the car too).
  slot = SlotFor([&mends, most](const std::shared_ptr<game::UserWeapon>& w) -> int32_t {
    if (w && Heals(*w) && w->getAmount() > 0 && mends(*w) >= most) return -1;
    return !w                                                  ? 3
           : w->getAmount() < 1                                ? 2
           : Heals(*w)                                         ? 4
           : w->getType() == game::UserKey::ItemType::Medicine ? 1
                                                               : 0;
  });
  if (slot <= 0) id = slot = 0;
  return slot != 0;
}

bool ShooterPlayer::ShopOpen(int32_t shop) const {
  // What the room's own test lets in: the car shop from floor 5, a lit shop.
  if (shop == game::UserKey::Shop::Car && game::StaticHelper::GetUserProfile()->getUserCurrentFloor() < 5) return false;
  auto* base = game::TheBaseScript::GetInstance().get();
  return !base || base->GetShopLight(shop);
}

bool ShooterPlayer::ChooseBuy(int32_t shop) {
  auto* room = game::RealRoomScript::GetInstance().get();
  auto* list = room ? room->itemListController.get() : nullptr;
  if (!list) return false;
  auto profile = game::StaticHelper::GetUserProfile();
  const auto& shops = *profile->getUserShopMap();
  auto record = shops.find(shop);
  if (record == shops.end()) return false;
  // A full queue takes no more work; what is bought outright needs none.
  const bool queueFull = record->second->getProduceQueue()->size() >= game::ShopJobQueue::kSlots;
  const float coins = static_cast<float>(profile->getUserCoins());
  // Gems are spent on what they buy only while a fuel refill stays in hand.
  const float gems = static_cast<float>(profile->getUserDiamond() - game::IAPShopScript::kFuelGemCost);
  const bool stocked = shop == game::UserKey::Shop::Medicine || shop == game::UserKey::Shop::Bomb;
  // The entries the list shows and a tap reaches: first what is bought
  // outright (a locked gun of a better kind than the weaker worn one once the
  // level opens it, the health coffee while none runs), then worn ones (and
  // guns bought to replace a worn one), then the rest, each the first whose
  // price the coins cover.
  buy_ = {};
  float cheapest = 0;
  int64_t cheapestRank = 0;
  for (int pass = 0; pass < 3 && !buy_.cell; ++pass) {
    for (auto& ref : list->cellList) {
      game::ItemListCell* cell = ref.get();
      if (!cell || !cell->userWeapon || !cell->object().activeInHierarchy()) continue;
      const game::UserWeapon& w = *cell->userWeapon;
      if (profile->getUserLevel() < game::VelkFormula::GetWeaponUnlockLv(w)) continue;
      platform::SceneObject* press = Child(&cell->object(), "Press");
      if (!press || !PlayerInput::IsOnTop(*press)) continue;
      if (pass == 0 && !TutorGunsDone()) continue;
      if (shop == game::UserKey::Shop::Coffee) {
        // Before a stage that was lost: the damage hour first, then the health hour.
        // The damage hour goes before a fuel refill: fuel comes back by itself.
        const float pay = w.getIndex() == kDamageCoffee ? static_cast<float>(profile->getUserDiamond()) : gems;
        if (pass == 0 && w.getIndex() == WantedCoffee() && game::VelkFormula::GetWeaponProduceCost(w) <= pay) {
          buy_ = {.cell = press, .id = w.getId(), .purchase = true};
          break;
        }
        continue;
      }
      if (shop == game::UserKey::Shop::Car && pass == 0) {
        // An owned car with more shield now than the one driven is taken by
        // its entry's tap; a locked one of a better kind than every owned
        // car is bought, and driven once its levels make it the stronger.
        const auto& driven = game::StaticHelper::GetUserCar();
        if (Worn(w)) continue;
        if (w.getLevel() >= 1) {
          if ((!driven || CarShield(w) > CarShield(*driven)) && CarShield(w) >= StrongestCarShield()) {
            buy_ = {.cell = press, .id = w.getId(), .wear = true};
            break;
          }
          continue;
        }
        const auto owned = CarToLevel();
        if (owned && w.getDamageBase() <= owned->getDamageBase()) continue;
        const float price = game::VelkFormula::GetWeaponUnlockCost(w);
        const bool paid = w.getCurrenyType() == game::UserKey::CurrencyType::Gem ? price <= gems : price <= coins;
        if (paid) {
          buy_ = {.cell = press, .id = w.getId(), .purchase = true};
          break;
        }
        continue;
      }
      if (w.getLevel() < 1) {
        const float price = game::VelkFormula::GetWeaponUnlockCost(w);
        const bool paid = w.getCurrenyType() == game::UserKey::CurrencyType::Gem ? price <= gems : price <= coins;
        if (pass == 0 && shop == game::UserKey::Shop::Weapon && paid && Promising(w)) {
          buy_ = {.cell = press, .id = w.getId(), .purchase = true};
          break;
        }
        continue;
      }
      if (pass == 0 || queueFull || LevelWanted(w, Promising(w)) != (pass == 1)) continue;
      // A level queued behind another level of the same item takes longer
      // than the two one after the other: the next waits until its
      // queued one is done.
      // The queue works one job at a time, so a level of an item not worn (an
      // old car, a gun put away) would only hold up the next level of a worn one.
      const bool canUpgrade = pass == 1 && w.getLevel() < game::UserKey::UserWeaponMaxLv &&
                              game::VelkFormula::QueuedUpgrades(w) == 0 && game::VelkFormula::GetWeaponUpgradeCost(w) <= coins;
      // Items are made to keep a stock; their level rises once it is there.
      const int64_t stock =
          w.getType() == game::UserKey::ItemType::Bomb && w.getIndex() <= kLastThrownBomb && Worn(w) ? kBombStock : kStock;
      // What the queue is making counts as stock already.
      int64_t making = 0;
      for (const auto& [slot, job] : *record->second->getProduceQueue())
        if (job && job->getId() == w.getId() && job->getStringValue() == game::UserKey::ShopFactory_Produce) ++making;
      const int64_t have = w.getAmount() + making;
      const bool canMake = stocked && have < stock && game::VelkFormula::GetWeaponProduceCost(w) <= coins;
      if (!canUpgrade && !canMake) continue;
      // The cheapest of the pass (the worn guns' levels rise together);
      // what is made goes first, the item with the smallest stock before
      // the others, so every worn kit is there.
      const float price = canMake ? game::VelkFormula::GetWeaponProduceCost(w) : game::VelkFormula::GetWeaponUpgradeCost(w);
      const int64_t rank = canMake ? have : kBombStock + 1;
      if (buy_.cell && (rank > cheapestRank || (rank == cheapestRank && price >= cheapest))) continue;
      cheapest = price;
      cheapestRank = rank;
      buy_ = {.cell = press, .id = w.getId(), .produce = canMake};
    }
  }
  if (buy_.cell)
    if (auto owned = Owned(buy_.id, shop == game::UserKey::Shop::Car)) buy_.levelBefore = owned->getLevel();
  return buy_.cell != nullptr;
}

platform::SceneObject* ShooterPlayer::BuyButton() const {
  auto* room = game::RealRoomScript::GetInstance().get();
  auto* panel = room ? room->displayPanelScript.get() : nullptr;
  if (!panel) return nullptr;
  if (buy_.purchase) return Child(panel->purchase_UI.get(), "PurchaseBtn");
  if (platform::SceneObject* both = panel->upgradeAndProduce_UI.get(); both && both->activeInHierarchy())
    return Child(both, buy_.produce ? "upgradeAndProduce_Produce_UI/ProduceBtn" : "upgradeAndProduce_Upgrade_UI/UpgradeBtn");
  return Child(panel->upgrade_UI.get(), "UpgradeBtn");
}

int64_t ShooterPlayer::RefillGems() const {
  auto profile = game::StaticHelper::GetUserProfile();
  int64_t keep = 0;
  // Only while the coffee shop lets the player in.
  if (WantedCoffee() == kDamageCoffee && ShopOpen(game::UserKey::Shop::Coffee))
    for (const auto& [id, w] : *profile->getUserWeaponMap())
      if (w && w->getType() == game::UserKey::ItemType::Coffee && w->getIndex() == kDamageCoffee)
        keep = static_cast<int64_t>(std::ceil(game::VelkFormula::GetWeaponProduceCost(*w)));
  return profile->getUserDiamond() - keep;
}

int64_t ShooterPlayer::SpareGems() {
  auto profile = game::StaticHelper::GetUserProfile();
  int64_t keep = game::IAPShopScript::kFuelGemCost;
  for (const auto& [id, w] : *profile->getUserWeaponMap())
    if (w && w->getType() == game::UserKey::ItemType::Coffee &&
        (w->getIndex() == kDamageCoffee || w->getIndex() == kHealthCoffee))
      keep += static_cast<int64_t>(std::ceil(game::VelkFormula::GetWeaponProduceCost(*w)));
  return profile->getUserDiamond() - keep;
}

int64_t ShooterPlayer::Shown(const platform::Ref<platform::Label>& label) {
  if (!label || !label->object().activeInHierarchy()) return -1;
  int32_t n = 0;
  return ParseWhole(label->text(), n) && n >= 0 ? n : -1;
}

bool ShooterPlayer::SkipRunningJob() {
  auto* room = game::RealRoomScript::GetInstance().get();
  auto* panel = room ? room->displayPanelScript.get() : nullptr;
  if (!panel || !TutorGunsDone() || !Live(panel->progress_Skip)) return false;
  // The price the button shows, paid only from the gems to spare.
  const int64_t price = Shown(panel->progress_SkipCost);
  if (price < 1 || price > SpareGems()) return false;
  auto profile = game::StaticHelper::GetUserProfile();
  gemsBefore_ = profile->getUserDiamond();
  jobRowBefore_ = profile->getUserShopMap()->at(shop_)->getProduceQueue()->size();
  return hands_.Tap(panel->progress_Skip.get());
}

bool ShooterPlayer::LookAtRefund(int32_t shop, bool waited) {
  auto* room = game::RealRoomScript::GetInstance().get();
  if (!room || shop < 0 || shop >= game::RealRoomScript::kShops) return true;
  const auto id = static_cast<size_t>(shop);
  if (auto* popup = game::ShopConfirmScript::GetInstance().get()) {
    if (refundSeenAt_ < 0) refundSeenAt_ = Now();
    // The refund shows live, once a second: read after a look, then left
    // (or taken, when the upgrade holds a worn item's job).
    if (Now() - refundSeenAt_ >= kPriceLook)
      hands_.Tap(cancelPending_ ? popup->CancelBtn.get() : Child(&popup->object(), "TheExit"));
    if (Now() - refundSeenAt_ > kPriceLook + kPageWait) {
      platform::Log::Warning(std::string("ShooterPlayer: the refund popup's ") + (cancelPending_ ? "cancel" : "exit") +
                             " cannot be tapped; the base goes on");
      return true;
    }
    return false;
  }
  if (refundSeenAt_ >= 0) {
    const auto& shops = *game::StaticHelper::GetUserProfile()->getUserShopMap();
    auto it = shops.find(shop);
    if (cancelPending_ && it != shops.end() && !game::ShopJobQueue::IsUpgrading(*it->second)) {
      ++upgradesCancelled_;
      platform::Log::Info("ShooterPlayer: shop " + std::to_string(shop) + "'s upgrade cancelled at " +
                          std::to_string(static_cast<int64_t>(Now())) + " s: it held a worn item's job");
    } else {
      ++refundsLooked_;
    }
    return true;
  }
  if (waited) {
    platform::Log::Warning("ShooterPlayer: an upgrading shop's cancel cannot be tapped; the base goes on");
    return true;
  }
  // The cancel stands beneath the finish, shown with the shop's own buttons.
  platform::SceneObject* group = room->ShopUI_BtnGroup[id].get();
  if (group && group->activeInHierarchy()) hands_.Tap(Child(room->ShopUI_BuildBtn[id].get(), "ShopUI_CancelBtn"));
  else hands_.Tap(Child(room->ShopUI[id].get(), "ShopUI_LvBtn"));
  return false;
}

int32_t ShooterPlayer::ShopToFinish(bool anyPrice) const {
  if (!TutorGunsDone()) return -1;
  auto profile = game::StaticHelper::GetUserProfile();
  const auto& shops = *profile->getUserShopMap();
  for (size_t i = 0; i < kShopLevelShops; ++i) {
    const int32_t id = kShopOrder[i];
    auto it = shops.find(id);
    // What its label's time left tells: a minute's wait costs a gem.
    if (ShopOpen(id) && it != shops.end() && game::ShopJobQueue::IsUpgrading(*it->second) &&
        (anyPrice || game::VelkFormula::GetShopGemToSkip(*it->second) <= static_cast<float>(SpareGems())))
      return id;
  }
  return -1;
}

bool ShooterPlayer::OptionsDue() const {
  return TutorGunsDone() && (visitsSinceOptions_ < 0 || visitsSinceOptions_ >= kOptionsEvery);
}

bool ShooterPlayer::InOptions() {
  auto* room = game::RealRoomScript::GetInstance().get();
  game::OptionScript* page = room ? room->optionScript.get() : nullptr;
  platform::SceneObject* root = page ? &page->object() : nullptr;
  const auto slidIn = [](const platform::Ref<platform::UiRect>& r) {
    return r && r->object().activeInHierarchy() && std::abs(r->anchoredPosition().y) < 1.0f;
  };
  const auto sound = [] { return game::StaticHelper::GetUserSetting(game::UserKey::SoundOption_Id)->getIntValue(); };
  const auto music = [] { return game::StaticHelper::GetUserSetting(game::UserKey::MusicOption_Id)->getDoubleValue(); };
  const auto language = [] { return game::StaticHelper::GetUserSetting(game::UserKey::LanguageStatus)->getDoubleValue(); };
  // The language buttons in the panel's order: 0 English, 1 and 2 the Chinese ones.
  const auto languageButton = [root](double id) {
    return Child(root, id == 1 ? "LanguagePanel/ChiTradBtn" : id == 2 ? "LanguagePanel/ChiSimpBtn" : "LanguagePanel/EnglishBtn");
  };
  platform::SceneObject* target = nullptr;
  bool done = false;
  const char* what = "";
  switch (optionTap_) {
    case OptionTap::Open:
      what = "button";
      target = Child(room ? room->OverLookUI.get() : nullptr, "OptionBtn");
      done = page && slidIn(page->Scaler);
      break;
    case OptionTap::Sound:
    case OptionTap::SoundBack:
      what = "sound button";
      target = Child(root, "Panel/SoundBtn");
      done = (sound() != soundBefore_) == (optionTap_ == OptionTap::Sound);
      break;
    case OptionTap::Music:
    case OptionTap::MusicBack:
      what = "music button";
      target = Child(root, "Panel/MusicBtn");
      done = (music() != musicBefore_) == (optionTap_ == OptionTap::Music);
      break;
    case OptionTap::Upload:
    case OptionTap::Download:
      what = "cloud button";
      target = CloudButton(root, optionTap_);
      done = CloudPressed();
      break;
    case OptionTap::Languages:
      what = "language button";
      target = Child(root, "Panel/LanguageBtn");
      done = page && slidIn(page->ScalerIII);
      break;
    case OptionTap::OtherLanguage:
      what = "other language's button";
      target = languageButton(languageBefore_ == 1 ? 0 : 1);
      done = language() != languageBefore_;
      break;
    case OptionTap::OwnLanguage:
      what = "own language's button";
      target = languageButton(languageBefore_);
      done = language() == languageBefore_;
      break;
    case OptionTap::CloseLanguages:
      what = "language panel's close";
      target = Child(root, "LanguagePanel/LanguageExit");
      done = !page || !page->ScalerIII || !page->ScalerIII->object().activeInHierarchy() ||
             page->ScalerIII->anchoredPosition().y >= 999.0f;
      break;
    case OptionTap::Exit:
      what = "exit";
      target = Child(root, "Panel/TheExit");
      done = !page;
      break;
    case OptionTap::Done: return true;
  }
  if (done) {
    if (optionTap_ == OptionTap::Open) ++optionVisits_;
    if (optionTap_ == OptionTap::Sound || optionTap_ == OptionTap::Music) ++optionToggles_;
    if (optionTap_ == OptionTap::OtherLanguage) ++languageSwitches_;
    if (optionTap_ == OptionTap::Upload || optionTap_ == OptionTap::Download) ++cloudPresses_;
    optionTap_ = static_cast<OptionTap>(static_cast<int>(optionTap_) + 1);
    optionSent_ = false;
    optionSince_ = Now();
    return optionTap_ == OptionTap::Done;
  }
  if (!optionSent_) {
    if (hands_.Tap(target)) {
      optionSent_ = true;
      optionSince_ = Now();
      return false;
    }
  }
  // A tap that cannot be sent or does nothing: the page is left by its exit.
  if (Now() - optionSince_ > kPageWait) {
    platform::Log::Warning(std::string("ShooterPlayer: the options page's ") + what +
                           (optionSent_ ? " did nothing" : " cannot be tapped (" + Over(target) + ")") +
                           "; the base goes on");
    optionTap_ = page && optionTap_ != OptionTap::Exit ? OptionTap::Exit : OptionTap::Done;
    optionSent_ = false;
    optionSince_ = Now();
  }
  return optionTap_ == OptionTap::Done;
}

void ShooterPlayer::VisitBase() {
  auto* room = game::RealRoomScript::GetInstance().get();
  if (!room) {
    platform::Log::Error("shooter: no base room in \"Game\"; nothing to play");
    phase_ = Phase::Idle;
    return;
  }
  listHands_.Update();
  if (CloseLoginBonus() || CloseLevelUp() || CloseAllyReward()) return;
  SettleSpend();
  if (Now() - phaseSince_ < kBaseStep) return;
  phaseSince_ = Now();
  auto profile = game::StaticHelper::GetUserProfile();
  auto* map = game::WorldMapScript::GetInstance().get();
  platform::SceneObject* mapPage = map ? map->page.get() : nullptr;
  const bool mapOpen = mapPage && mapPage->activeInHierarchy();
  auto waited = [this] { return Now() - stepSince_ > kPageWait; };
  auto next = [this](BaseStep step) {
    baseStep_ = step;
    stepSince_ = Now();
  };
  switch (baseStep_) {
    case BaseStep::Arrive:
      // The base room stands once the scene has opened it; the map a stage
      // was started from still lies over it.
      if (!room->object().activeInHierarchy()) break;
      if (mapOpen) {
        hands_.Tap(Child(mapPage, "BaseBtn"));
        break;
      }
      // A tutorial phase may end inside a shop or the equipment page: the
      // player leaves it by its exit.
      if (room->ZoomedInId >= 0 && room->ZoomedInId < game::RealRoomScript::kShops) {
        hands_.Tap(Child(room->ShopInnerUI[static_cast<size_t>(room->ZoomedInId)].get(), "Exit"));
        break;
      }
      if (room->ShopEquipUI && room->ShopEquipUI->activeInHierarchy()) {
        hands_.Tap(Child(room->ShopEquipUI.get(), "Exit"));
        break;
      }
      shopCursor_ = 0;
      optionsPending_ = lookPending_ = pricesPending_ = OptionsDue();
      // The side panel is read from the second visit of looks on.
      sideLookPending_ = optionsPending_ && visitsSinceOptions_ >= 0;
      levelLook_ = false;
      lookSlot_ = 1;
      lookTapped_ = false;
      finishChecked_ = cancelChecked_ = cancelPending_ = false;
      // The videos first: what they pay is spent in the shops (the first
      // trip a cool-down after the tutorial).
      if (resShopAt_ <= -1e9 && TutorGunsDone()) resShopAt_ = Now();
      next(ResShopDue() && OpenResShop() ? BaseStep::ResShop : BaseStep::NextShop);
      break;
    case BaseStep::NextShop: {
      while (shopCursor_ < std::size(kShopOrder) && !ShopOpen(kShopOrder[shopCursor_])) ++shopCursor_;
      if (shopCursor_ >= std::size(kShopOrder)) {
        levelCursor_ = 0;
        next(TutorGunsDone() ? BaseStep::NextShopLevel : BaseStep::OpenMap);
        break;
      }
      shop_ = kShopOrder[shopCursor_];
      listSwipes_ = 0;
      spareBombTried_ = false;
      if (hands_.Tap(room->ShopUI_Btn[static_cast<size_t>(shop_)].get())) next(BaseStep::InShop);
      else if (waited()) ++shopCursor_;  // its label cannot be tapped: the next shop
      break;
    }
    case BaseStep::InShop:
      if (room->ZoomedInId == shop_ && room->itemListController && room->displayPanelScript) {
        // The coffee, a purchase or a worn item's level wanted may lie below
        // the list's view: the list is swiped on to it.
        if (listHands_.swiping()) break;
        if (listSwipes_ < kListSwipes &&
            ((shop_ == game::UserKey::Shop::Coffee && WantedCoffee() >= 0 && CoffeeBelowView(*room->itemListController)) ||
             PurchaseBelowView(shop_, *room->itemListController) || UpgradeBelowView(shop_, *room->itemListController))) {
          // A swipe the list does not take counts too: the shop is not waited in for ever.
          ++listSwipes_;
          listHands_.Swipe(room->itemListController->myScroller ? &room->itemListController->myScroller->object() : nullptr,
                           {0, kListSwipe});
          stepSince_ = Now();
          break;
        }
        ++shopsOpened_;
        // The running job first, when its skip costs gems to spare.
        if (SkipRunningJob()) next(BaseStep::SkipJob);
        else next(ChooseBuy(shop_) ? BaseStep::ShowItem : BaseStep::LeaveShop);
      } else if (waited()) {
        ++shopCursor_;
        next(BaseStep::NextShop);
      }
      break;
    case BaseStep::SkipJob:
      // The skip finished the job: the gems went and the queue moved on.
      if (profile->getUserDiamond() < gemsBefore_ ||
          profile->getUserShopMap()->at(shop_)->getProduceQueue()->size() < jobRowBefore_ || waited()) {
        if (profile->getUserDiamond() < gemsBefore_) {
          ++jobsSkipped_;
          skipGemsSpent_ += gemsBefore_ - profile->getUserDiamond();
        } else {
          platform::Log::Warning("ShooterPlayer: the detail panel's skip took no gems; the shop goes on");
        }
        next(ChooseBuy(shop_) ? BaseStep::ShowItem : BaseStep::LeaveShop);
      }
      break;
    case BaseStep::ShowItem: {
      auto* panel = room->displayPanelScript.get();
      auto car = buy_.wear ? Owned(buy_.id, true) : nullptr;
      if (car && Worn(*car)) {
        // A car's entry tapped is the car driven from now on.
        ++carsTaken_;
        next(BaseStep::LeaveShop);
      } else if (!buy_.wear && panel && panel->userWeapon && panel->userWeapon->getId() == buy_.id) {
        next(BaseStep::Buy);
      } else if (waited()) {
        next(BaseStep::LeaveShop);
      } else {
        hands_.Tap(buy_.cell.get());
      }
      break;
    }
    case BaseStep::Buy: {
      const auto& shops = *profile->getUserShopMap();
      jobsBefore_ = shops.at(shop_)->getProduceQueue()->size();
      TapSpends(baseCoinsSpent_);
      if (hands_.Tap(BuyButton())) next(BaseStep::Bought);
      else if (waited()) next(BaseStep::LeaveShop);
      break;
    }
    case BaseStep::Bought:
      if (buy_.purchase) {
        // A gun bought has its first level; a coffee drunk runs its boost.
        auto owned = Owned(buy_.id, shop_ == game::UserKey::Shop::Car);
        if (shop_ == game::UserKey::Shop::Coffee ? CoffeeRuns(Owned(buy_.id, false))
                                                 : owned && owned->getLevel() > buy_.levelBefore)
          ++(shop_ == game::UserKey::Shop::Coffee ? coffees_ : shop_ == game::UserKey::Shop::Car ? carsBought_ : gunsBought_);
      } else if (profile->getUserShopMap()->at(shop_)->getProduceQueue()->size() > jobsBefore_) {
        if (!buy_.produce) ++(shop_ == game::UserKey::Shop::Car ? carUpgradesQueued_ : upgradesQueued_);
        else ++(shop_ == game::UserKey::Shop::Medicine ? medkitsQueued_ : bombsQueued_);
      }
      // A car's entry tapped to buy or level it is the car driven: the
      // stronger one is tapped again before the shop is left.
      if (shop_ == game::UserKey::Shop::Car && ChooseBuy(shop_) && buy_.wear) {
        next(BaseStep::ShowItem);
        break;
      }
      next(BaseStep::LeaveShop);
      break;
    case BaseStep::LeaveShop:
      if (room->ZoomedInId == shop_ && ChooseSpareBomb()) {
        next(BaseStep::ShowItem);
      } else if (room->ZoomedInId < 0) {
        ++shopCursor_;
        next(BaseStep::NextShop);
      } else if (!hands_.Tap(Child(room->ShopInnerUI[static_cast<size_t>(room->ZoomedInId)].get(), "Exit")) && waited()) {
        platform::Log::Warning("ShooterPlayer: the shop's exit cannot be tapped (" +
                               Over(Child(room->ShopInnerUI[static_cast<size_t>(room->ZoomedInId)].get(), "Exit")) +
                               "); the base goes on");
        ++shopCursor_;
        next(BaseStep::OpenMap);
      }
      break;
    case BaseStep::NextShopLevel: {
      // A shop's upgrade that holds its work is finished first, for gems to spare.
      if (!finishChecked_) {
        finishChecked_ = true;
        // On a visit of looks, the finish's price is looked at whatever it is.
        skipShop_ = ShopToFinish(pricesPending_);
        if (skipShop_ >= 0) {
          shopLevelBefore_ = profile->getUserShopMap()->at(skipShop_)->getLevel();
          gemsBefore_ = profile->getUserDiamond();
          next(BaseStep::ShopSkipOpen);
          break;
        }
      }
      // Else an upgrade that holds a worn item's job is cancelled.
      if (!cancelChecked_) {
        cancelChecked_ = true;
        if (const int32_t held = ShopToCancel(); held >= 0) {
          skipShop_ = held;
          cancelPending_ = true;
          refundSeenAt_ = -1;
          next(BaseStep::ShopRefundLook);
          break;
        }
      }
      // A shop's own level is raised while it stays below the player's
      // level (an upgrading shop holds its waiting jobs for a minute a level).
      while (levelCursor_ < kShopLevelShops) {
        const int32_t id = kShopOrder[levelCursor_];
        const auto& shops = *profile->getUserShopMap();
        auto it = shops.find(id);
        if (ShopOpen(id) && it != shops.end() && !game::ShopJobQueue::IsUpgrading(*it->second) && !LevelWaits(*it->second) &&
            it->second->getLevel() < profile->getUserLevel() &&
            game::VelkFormula::GetShopUpgradeCost(*it->second) <= static_cast<float>(profile->getUserCoins()))
          break;
        ++levelCursor_;
      }
      if (levelCursor_ >= kShopLevelShops || !TutorGunsDone()) {
        // On a visit of looks, a shop's level whose price the coins do not
        // cover is looked at in its popup, which is left by its exit.
        if (!levelLook_ && pricesPending_ && TutorGunsDone()) {
          pricesPending_ = false;
          const auto& all = *profile->getUserShopMap();
          for (size_t i = 0; i < kShopLevelShops && !levelLook_; ++i) {
            const int32_t id = kShopOrder[i];
            auto it = all.find(id);
            if (ShopOpen(id) && it != all.end() && !game::ShopJobQueue::IsUpgrading(*it->second) &&
                (game::VelkFormula::GetShopUpgradeCost(*it->second) > static_cast<float>(profile->getUserCoins()) ||
                 it->second->getLevel() >= profile->getUserLevel())) {
              levelLook_ = true;
              levelShop_ = id;
            }
          }
        }
        if (!levelLook_) {
          next(BaseStep::Equip);
          break;
        }
      } else {
        levelShop_ = kShopOrder[levelCursor_];
      }
      if (hands_.Tap(Child(room->ShopUI[static_cast<size_t>(levelShop_)].get(), "ShopUI_LvBtn"))) {
        next(BaseStep::ShopLevelOpen);
      } else if (waited() && levelLook_) {
        levelLook_ = false;
        next(BaseStep::Equip);
      } else if (waited()) {
        ++levelCursor_;
      }
      break;
    }
    case BaseStep::ShopLevelOpen:
      // The level button shows the shop's own buttons; the upgrade opens its popup.
      if (room->shopUpgradeScript) next(BaseStep::ShopLevelPopup);
      else if (!hands_.Tap(room->ShopUI_NormalBtn[static_cast<size_t>(levelShop_)].get()) && waited()) {
        ++levelCursor_;
        const bool looking = levelLook_;
        levelLook_ = false;
        next(looking ? BaseStep::Equip : BaseStep::NextShopLevel);
      }
      break;
    case BaseStep::ShopLevelPopup:
      if (!room->shopUpgradeScript) {
        if (levelLook_) ++levelPricesLooked_;
        else if (game::ShopJobQueue::IsUpgrading(*profile->getUserShopMap()->at(levelShop_))) ++shopLevelsQueued_;
        next(BaseStep::ShopLevelDone);
      } else if (levelLook_) {
        // Its price read: more than the coins hold.
        if (!hands_.Tap(Child(&room->shopUpgradeScript->object(), "Panel/TheExit")) && waited()) {
          platform::Log::Warning("ShooterPlayer: the shop level popup's exit cannot be tapped; the base goes on");
          next(BaseStep::Equip);
        }
      } else if (!hands_.Tap(Child(&room->shopUpgradeScript->object(), "Panel/UpgradeButton")) && waited()) {
        hands_.Tap(Child(&room->shopUpgradeScript->object(), "Panel/TheExit"));
        next(BaseStep::ShopLevelDone);
      }
      break;
    case BaseStep::ShopLevelDone:
      // The upgrade enters the shop: the player leaves it by its exit.
      if (room->ZoomedInId >= 0 && room->ZoomedInId < game::RealRoomScript::kShops) {
        if (!hands_.Tap(Child(room->ShopInnerUI[static_cast<size_t>(room->ZoomedInId)].get(), "Exit")) && waited()) {
          ++levelCursor_;
          next(BaseStep::Equip);
        }
      } else if (!room->shopUpgradeScript) {
        if (levelLook_) {
          levelLook_ = false;
          next(BaseStep::Equip);
          break;
        }
        ++levelCursor_;
        next(BaseStep::NextShopLevel);
      } else if (waited()) {
        ++levelCursor_;
        next(BaseStep::Equip);
      }
      break;
    case BaseStep::ShopSkipOpen: {
      // The level button shows the shop's own buttons; an upgrading shop's
      // finish opens the confirm popup.
      const size_t id = static_cast<size_t>(skipShop_);
      platform::SceneObject* group = room->ShopUI_BtnGroup[id].get();
      if (game::ShopConfirmScript::GetInstance()) next(BaseStep::ShopSkipPopup);
      else if (waited()) next(BaseStep::NextShopLevel);
      else if (group && group->activeInHierarchy()) hands_.Tap(room->ShopUI_BuildBtn[id].get());
      else hands_.Tap(Child(room->ShopUI[id].get(), "ShopUI_LvBtn"));
      break;
    }
    case BaseStep::ShopSkipPopup: {
      auto* popup = game::ShopConfirmScript::GetInstance().get();
      if (!popup) {
        next(BaseStep::ShopSkipDone);
        break;
      }
      // Its price shows live, once a second: it is read after a look at it.
      if (Now() - stepSince_ < kPriceLook) break;
      // Its price as it shows, paid only from the gems to spare.
      const int64_t price = Shown(popup->NeedGem);
      if (price >= 0 && price <= SpareGems() && !waited()) hands_.Tap(popup->ConfirmBtn.get());
      else hands_.Tap(Child(&popup->object(), "TheExit"));
      break;
    }
    case BaseStep::ShopSkipDone: {
      const auto& shop = *profile->getUserShopMap()->at(skipShop_);
      if (shop.getLevel() > shopLevelBefore_ && !game::ShopJobQueue::IsUpgrading(shop)) {
        ++shopLevelsSkipped_;
        skipGemsSpent_ += gemsBefore_ - profile->getUserDiamond();
      } else if (pricesPending_) {
        ++finishPricesLooked_;
        refundSeenAt_ = -1;
        cancelPending_ = CancelWanted(skipShop_);
        next(BaseStep::ShopRefundLook);
        break;
      }
      next(BaseStep::NextShopLevel);
      break;
    }
    case BaseStep::ShopRefundLook:
      if (LookAtRefund(skipShop_, waited())) {
        cancelPending_ = false;
        next(BaseStep::NextShopLevel);
      }
      break;
    case BaseStep::Equip: {
      // A better gun owned and not worn, or a bomb in stock while none is
      // worn: the equipment page by its button.
      listSwipes_ = 0;
      wearId_ = TutorGunsDone() ? BetterGunToWear() : 0;
      wear_ = Wear::Gun;
      if (wearId_ != 0) wearSlot_ = WeakerGunSlot(nullptr);
      else if (TutorGunsDone() && MedkitToWear(wearId_, wearSlot_)) wear_ = Wear::Medkit;
      else if (TutorGunsDone() && BombToWear(wearId_, wearSlot_)) wear_ = Wear::Bomb;
      else if (TutorGunsDone() && RocketsToWear(wearId_, wearSlot_)) wear_ = Wear::Bomb;
      const bool pageOpen = room->characterEqScript && room->ShopEquipUI && room->ShopEquipUI->activeInHierarchy();
      if (wearId_ == 0) {
        next(pageOpen ? BaseStep::EquipLeave : BaseStep::OpenMap);
        break;
      }
      if (pageOpen) next(BaseStep::EquipPick);
      else if (!hands_.Tap(Child(room->OverLookUI.get(), "EquipBtn")) && waited()) next(BaseStep::OpenMap);
      break;
    }
    case BaseStep::EquipPick: {
      // The gun's entry in the page's list arms the gun slots.
      auto* eq = room->characterEqScript.get();
      if (eq && (wear_ != Wear::Gun ? eq->isSelectItemMode : eq->isSelectWeaponMode) && eq->pickedWeapon &&
          eq->pickedWeapon->getId() == wearId_) {
        next(BaseStep::EquipSlot);
        break;
      }
      platform::SceneObject* press = nullptr;
      auto* list = room->itemListController.get();
      if (list)
        for (auto& ref : list->cellList)
          if (game::ItemListCell* cell = ref.get(); cell && cell->userWeapon && cell->userWeapon->getId() == wearId_ &&
                                                    cell->object().activeInHierarchy())
            press = Child(&cell->object(), "Press");
      if (listHands_.swiping()) break;
      if (press && PlayerInput::IsOnTop(*press)) {
        if (!hands_.Tap(press) && waited()) next(BaseStep::EquipLeave);
      } else if (list && list->myScroller && listSwipes_ < kListSwipes) {
        // The list is ordered by id: later entries lie below the view.
        if (listHands_.Swipe(&list->myScroller->object(), {0, kListSwipe})) {
          ++listSwipes_;
          stepSince_ = Now();
        }
      } else if (waited()) {
        next(BaseStep::EquipLeave);
      }
      break;
    }
    case BaseStep::EquipSlot: {
      auto* eq = room->characterEqScript.get();
      const auto& worn = *profile->getUserEquiped();
      auto it = worn.find(wearSlot_);
      if (it != worn.end() && it->second && it->second->getId() == wearId_) {
        ++(wear_ == Wear::Bomb ? bombsWorn_ : wear_ == Wear::Medkit ? medkitsWorn_ : gunsWorn_);
        next(BaseStep::Equip);  // the next thing to wear, on the same page
      } else if ((!eq || !hands_.Tap(Child(&eq->object(), "Box" + std::to_string(wearSlot_) + "/Press"))) && waited()) {
        next(BaseStep::EquipLeave);
      }
      break;
    }
    case BaseStep::EquipLeave:
      if (!room->ShopEquipUI || !room->ShopEquipUI->activeInHierarchy()) next(BaseStep::OpenMap);
      else if (!hands_.Tap(Child(room->ShopEquipUI.get(), "Exit")) && waited()) {
        platform::Log::Warning("ShooterPlayer: the equipment page's exit cannot be tapped (" +
                               Over(Child(room->ShopEquipUI.get(), "Exit")) + "); the base goes on");
        next(BaseStep::OpenMap);
      }
      break;
    case BaseStep::EquipLook: {
      // Each worn slot's box shows its item in the detail panel.
      const bool pageOpen = room->characterEqScript && room->ShopEquipUI && room->ShopEquipUI->activeInHierarchy();
      if (!pageOpen) {
        if (!hands_.Tap(Child(room->OverLookUI.get(), "EquipBtn")) && waited()) {
          lookPending_ = false;
          next(BaseStep::OpenMap);
        }
        break;
      }
      const auto& worn = *profile->getUserEquiped();
      while (lookSlot_ <= 5 && (!worn.count(lookSlot_) || !worn.at(lookSlot_))) ++lookSlot_;
      if (lookSlot_ > 5) {
        lookPending_ = false;
        next(BaseStep::EquipLeave);
        break;
      }
      auto* panel = room->displayPanelScript.get();
      const int32_t id = worn.at(lookSlot_)->getId();
      if (lookTapped_ && panel && panel->userWeapon && panel->userWeapon->getId() == id) {
        ++slotsLooked_;
        ++lookSlot_;
        lookTapped_ = false;
        stepSince_ = Now();
      } else if (lookTapped_ && waited()) {
        platform::Log::Warning("ShooterPlayer: the equipment page's slot " + std::to_string(lookSlot_) +
                               " did not show its item; the base goes on");
        ++lookSlot_;
        lookTapped_ = false;
        stepSince_ = Now();
      } else if (!lookTapped_) {
        auto* eq = room->characterEqScript.get();
        lookTapped_ = hands_.Tap(Child(&eq->object(), "Box" + std::to_string(lookSlot_) + "/Press"));
        if (lookTapped_) stepSince_ = Now();
        else if (waited()) ++lookSlot_;
      }
      break;
    }
    case BaseStep::OpenMap:
      // A tap meant for a shop's level button may have entered the shop
      // (its label lies beside it): the room's buttons show once it is left.
      if (!mapOpen && room->ZoomedInId >= 0 && room->ZoomedInId < game::RealRoomScript::kShops) {
        if (!hands_.Tap(Child(room->ShopInnerUI[static_cast<size_t>(room->ZoomedInId)].get(), "Exit")) && waited()) {
          platform::Log::Warning("ShooterPlayer: the open shop's exit cannot be tapped; the base goes on");
          next(BaseStep::Arrive);
        }
        break;
      }
      if (!mapOpen && SkillsDue()) {
        skillTap_ = SkillTap::Open;
        skillTapAt_ = Now();
        next(BaseStep::Skills);
        break;
      }
      if (!mapOpen && lookPending_) {
        next(BaseStep::EquipLook);
        break;
      }
      if (!mapOpen && optionsPending_) {
        // The options, found as they are and left so.
        optionsPending_ = false;
        optionTap_ = OptionTap::Open;
        optionSent_ = false;
        optionSince_ = Now();
        soundBefore_ = game::StaticHelper::GetUserSetting(game::UserKey::SoundOption_Id)->getIntValue();
        musicBefore_ = game::StaticHelper::GetUserSetting(game::UserKey::MusicOption_Id)->getDoubleValue();
        languageBefore_ = game::StaticHelper::GetUserSetting(game::UserKey::LanguageStatus)->getDoubleValue();
        next(BaseStep::Options);
        break;
      }
      if (mapOpen) {
        pointTapped_ = false;
        PickErrand();
        next(BaseStep::ChoosePoint);
      } else if (!hands_.Tap(Child(room->OverLookUI.get(), "WorldBtn")) && waited()) {
        platform::Log::Warning("ShooterPlayer: the world map's button cannot be tapped (" +
                               Over(Child(room->OverLookUI.get(), "WorldBtn")) + "); the base goes on");
        next(BaseStep::Arrive);
      }
      break;
    case BaseStep::Skills:
      if (InSkills()) next(BaseStep::OpenMap);
      break;
    case BaseStep::Options:
      if (InOptions()) {
        visitsSinceOptions_ = 0;
        next(BaseStep::OpenMap);
      }
      break;
    case BaseStep::ResShop:
      if (InResShop()) next(BaseStep::NextShop);
      break;
    case BaseStep::SideLook:
      if (!map || SidePanelOut(*map) || waited()) {
        pointTapped_ = false;
        next(map ? BaseStep::ChoosePoint : BaseStep::Arrive);
      }
      break;
    case BaseStep::ChoosePoint:
      if (map) ChoosePoint(*map);
      else next(BaseStep::Arrive);
      break;
    case BaseStep::Difficulty:
      if (map->pressed_Diff == pickDifficulty_ || waited()) {
        next(BaseStep::Play);
      } else if (map->Side_DiffUI && pickDifficulty_ - 1 < static_cast<int32_t>(map->Side_DiffBtn.size())) {
        if (auto* b = map->Side_DiffBtn[static_cast<size_t>(pickDifficulty_ - 1)].get()) hands_.Tap(&b->object());
      }
      break;
    case BaseStep::Play: {
      // Too little fuel: the play opens the fuel shop, where the fuel video
      // (once its cool-down is over) or gems refill it; without either the
      // stage stays chosen while the fuel recovers.
      if (game::StaticHelper::GetPlayerFuel() < map->PlayCost()) {
        const bool videoReady = Now() - videoAt_ >= kVideoCooldown;
        const bool gems = RefillGems() >= game::IAPShopScript::kFuelGemCost;
        if ((videoReady || gems) && sideClosed_) {
          // The point again, for its side panel's play.
          sideClosed_ = false;
          pointTapped_ = false;
          next(BaseStep::ChoosePoint);
          break;
        }
        if ((videoReady || gems) && hands_.Tap(map->Side_PlayBtn.get())) {
          ++fuelShopVisits_;
          shopTap_ = ShopTap::None;
          next(BaseStep::FuelShop);
          break;
        }
        if (!waitingFuel_) {
          ++fuelWaits_;
          // Nothing refills it now: the side panel is put away while the fuel recovers.
          if (hands_.Tap(Child(map->Side_UI ? &map->Side_UI->object() : nullptr, "Side_Exit"))) {
            sideClosed_ = true;
            ++sidePanelsClosed_;
          }
        }
        waitingFuel_ = true;
        break;
      }
      waitingFuel_ = false;
      if (sideClosed_) {
        sideClosed_ = false;
        pointTapped_ = false;
        next(BaseStep::ChoosePoint);
        break;
      }
      // The side panel slides in before its play button is tapped.
      auto* side = map->Side_UI.get();
      if (side && std::abs(side->anchoredPosition().x - kSideIn) > 0.5f) {
        if (waited()) {
          pointTapped_ = false;
          next(BaseStep::ChoosePoint);
        }
        break;
      }
      if (sideLookPending_ && LeaveSidePanel(*map)) {
        next(BaseStep::SideLook);
        break;
      }
      fuelBefore_ = game::StaticHelper::GetPlayerFuel();
      NoteBefore();
      if (hands_.Tap(map->Side_PlayBtn.get())) next(BaseStep::Started);
      else if (waited()) next(BaseStep::ChoosePoint);
      break;
    }
    case BaseStep::FuelShop:
      if (InFuelShop(map->PlayCost())) next(BaseStep::Play);
      break;
    case BaseStep::Started:
      // The play switched the base room off and set the stage up.
      if (!room->isShown) {
        fuelSpent_ += fuelBefore_ - game::StaticHelper::GetPlayerFuel();
        ++mapStarts_;
        ++baseVisits_;
        if (visitsSinceOptions_ >= 0) ++visitsSinceOptions_;
        arenaStarted_ = map->isArena;
        StageSetUp();
      } else if (waited()) {
        next(BaseStep::ChoosePoint);
      }
      break;
  }
}

bool ShooterPlayer::InFuelShop(int32_t cost) {
  auto* shop = game::IAPShopScript::GetInstance().get();
  auto* scaler = shop ? shop->Scaler.get() : nullptr;
  const bool shown = shop && shop->object().activeInHierarchy() && scaler;
  if (shopTap_ == ShopTap::Exit) {
    // Left once its panel has slid out of the screen.
    return !shown || std::abs(scaler->anchoredPosition().y) > 900.0f || Now() - stepSince_ > kPageWait;
  }
  if (!shown || std::abs(scaler->anchoredPosition().y) > 1.0f) {
    // It slides in before its buttons are tapped; one that never comes is left.
    if (Now() - stepSince_ > kPageWait) {
      platform::Log::Warning("ShooterPlayer: the map's play opened no fuel shop; the base goes on");
      videoAt_ = Now();
      return true;
    }
    return false;
  }
  auto profile = game::StaticHelper::GetUserProfile();
  const int32_t fuel = game::StaticHelper::GetPlayerFuel();
  // What the last tap brought: fuel, coins or gems.
  auto paidIn = [&profile](ShopTap t) -> int64_t {
    if (t == ShopTap::CoinVideo) return profile->getUserCoins();
    if (t == ShopTap::GemVideo) return profile->getUserDiamond();
    return game::StaticHelper::GetPlayerFuel();
  };
  if (shopTap_ != ShopTap::None) {
    if (shopTap_ != ShopTap::Page && paidIn(shopTap_) > shopBefore_) {
      ++(shopTap_ == ShopTap::Video      ? fuelVideos_
         : shopTap_ == ShopTap::Refill   ? fuelRefills_
         : shopTap_ == ShopTap::CoinVideo ? coinVideos_
                                          : gemVideos_);
    } else if (shopTap_ != ShopTap::Page && Now() - stepSince_ < kPageWait) {
      return false;
    }
    shopTap_ = ShopTap::None;
  }
  // A video's cool-down text reads "ready" once it is over.
  auto ready = [](const platform::Ref<platform::Label>& timer) {
    return timer.get() && timer->text() == game::GameText::LangMap(game::IAPShopScript::kNoCooldownText);
  };
  struct Offer {
    ShopTap tap;
    platform::Ref<platform::UiRect> page;
    const char* pageButton;
    const char* button;
    bool wanted;
    double* at;  // when its video was last asked for
  };
  // The free video before the gems (they buy a coffee before a hard stage).
  const bool video = fuel < cost && ready(shop->Pack_FilmTimer) && Now() - videoAt_ >= kVideoCooldown;
  const bool refill = !video && fuel < cost && RefillGems() >= game::IAPShopScript::kFuelGemCost;
  const Offer offers[] = {
      {ShopTap::Video, shop->Pack_UI, "PackPageBtn", "Pack_1", video, &videoAt_},
      {ShopTap::Refill, shop->Pack_UI, "PackPageBtn", "Pack_0", refill, nullptr},
      {ShopTap::CoinVideo, shop->Coin_UI, "CoinPageBtn", "Coin_5",
       ready(shop->Coin_FilmTimer) && Now() - coinVideoAt_ >= kVideoCooldown, &coinVideoAt_},
      {ShopTap::GemVideo, shop->Gem_UI, "GemPageBtn", "Gem_0",
       ready(shop->Gem_FilmTimer) && Now() - gemVideoAt_ >= kVideoCooldown, &gemVideoAt_},
  };
  // An offer whose button takes no tap is not waited for long.
  const bool stuck = Now() - stepSince_ > 2 * kPageWait;
  for (const Offer& o : offers) {
    if (stuck || !o.wanted || !o.page) continue;
    platform::SceneObject* page = &o.page->object();
    if (!page->activeInHierarchy()) {
      // Its page first, by its tab.
      if (hands_.Tap(Child(&scaler->object(), o.pageButton))) {
        shopTap_ = ShopTap::Page;
        stepSince_ = Now();
      }
      return false;
    }
    shopBefore_ = paidIn(o.tap);
    if (hands_.Tap(Child(page, o.button))) {
      if (o.at) *o.at = Now();
      shopTap_ = o.tap;
      stepSince_ = Now();
    }
    return false;
  }
  // Nothing more to be had now: the fuel video's cool-down runs on (seen in
  // its text), so the wait for it starts over.
  if (fuel < cost && !ready(shop->Pack_FilmTimer) && Now() - videoAt_ >= kVideoCooldown) videoAt_ = Now();
  if (hands_.Tap(Child(scaler ? &scaler->object() : nullptr, "TheExit"))) {
    shopTap_ = ShopTap::Exit;
    stepSince_ = Now();
  } else if (Now() - stepSince_ > kPageWait) {
    platform::Log::Warning("ShooterPlayer: the fuel shop's exit cannot be tapped (" +
                           Over(Child(&scaler->object(), "TheExit")) + "); the base goes on");
    return true;
  }
  return false;
}

void ShooterPlayer::PickErrand() {
  leadingIn_ = false;
  replay_ = 0;
  pick_ = kind_;
  pickChallenge_ = kind_ == Kind::Challenge ? stage_ : 0;
  pickDifficulty_ = difficulty_;
  auto* map = game::WorldMapScript::GetInstance().get();
  if (kind_ != Kind::Map || !extraDue_ || !map) return;
  // What the map shows open: the challenge points past their floor, the
  // arena's button.
  std::vector<int32_t> open;
  for (auto& [n, ref] : map->pointList_R)
    if (ref && n >= 1 && n <= 3 && ref->state != game::MapPointScript::State::Locked && ref->object().activeInHierarchy()) open.push_back(n);
  bool arena = false;
  for (auto& b : map->ArenaBtn) arena = arena || Live(b);
  const auto challenge = [&](int32_t n) {
    pick_ = Kind::Challenge;
    pickChallenge_ = n;
    pickDifficulty_ = challengeDifficulty_[pickChallenge_ - 1];
  };
  if (arena && Now() - arenaAt_ >= kArenaGap) {
    pick_ = Kind::Arena;
    arenaAt_ = Now();
    return;
  }
  // At a wall: what paid best.
  if (hardStage_ != 0)
    if (const int32_t best = BestPayingErrand(*map, open); best != 0) {
      if (best < 0) {
        challenge(-best);
      } else {
        replay_ = best;
      }
      return;
    }
  if (open.empty()) return;
  challenge(open[static_cast<size_t>(extraTurn_++ % static_cast<int32_t>(open.size()))]);
}

int32_t ShooterPlayer::BestPayingErrand(const game::WorldMapScript& map, const std::vector<int32_t>& openChallenges) const {
  const int32_t floor = game::StaticHelper::GetUserProfile()->getUserCurrentFloor();
  int32_t best = 0;
  double most = 0;
  for (const auto& [key, rate] : payRate_) {
    bool offered = false;
    if (key < 0) {
      offered = std::find(openChallenges.begin(), openChallenges.end(), -key) != openChallenges.end();
    } else {
      // A won stage the map still offers, on a region its plane reaches.
      offered = key < floor && key != hardStage_ &&
                std::find(keptStages_.begin(), keptStages_.end(), key) == keptStages_.end();
      bool onMap = false;
      for (int32_t r = 0; offered && r < game::WorldMapScript::kRegions && !onMap; ++r)
        for (const auto& [k, ref] : *map.PointLists()[static_cast<size_t>(r)])
          if (ref && ref->id == key && ref->state != game::MapPointScript::State::Locked && PlaneReaches(r, floor))
            onMap = true;
      offered = offered && onMap;
    }
    if (offered && rate > most) {
      best = key;
      most = rate;
    }
  }
  return best;
}

void ShooterPlayer::ChoosePoint(game::WorldMapScript& map) {
  auto next = [this](BaseStep step) {
    baseStep_ = step;
    stepSince_ = Now();
  };
  const int32_t floor = game::StaticHelper::GetUserProfile()->getUserCurrentFloor();
  // The arena once its button shows (from floor 20), a challenge from its
  // point; until then, and for the map itself, the stage the map offers.
  platform::SceneObject* arena = nullptr;
  if (pick_ == Kind::Arena)
    for (auto& b : map.ArenaBtn)
      if (Live(b)) arena = b.get();
  game::MapPointScript* point = nullptr;
  int32_t region = 0;
  if (pick_ == Kind::Challenge) {
    auto it = map.pointList_R.find(pickChallenge_);
    if (it != map.pointList_R.end()) point = it->second.get();
  }
  const game::MapPointScript* challengePoint = point;
  // A world-map run goes on from `stage`; the arena and challenge runs play
  // the next stage of the map while they wait.
  if (!arena && !(point && point->object().activeInHierarchy())) {
    point = nullptr;
    playing_ = kind_ == Kind::Map ? (replay_ > 0 ? replay_ : MapStageToPlay(floor))
                                  : std::min(floor, game::FPSGameCanter::kLastFloorRaiseStage);
    replaying_ = kind_ == Kind::Map && replay_ > 0;
    for (int32_t r = 0; r < game::WorldMapScript::kRegions; ++r)
      for (auto& [k, ref] : *map.PointLists()[static_cast<size_t>(r)])
        if (ref && ref->id == playing_) {
          point = ref.get();
          region = r;
        }
  } else {
    playing_ = arena ? 0 : pickChallenge_;
    replaying_ = false;
  }
  challengeStarted_ = !arena && point && point == challengePoint;
  if (arena) {
    if (map.isArena && pointTapped_) next(BaseStep::Play);
    else if (hands_.Tap(arena)) pointTapped_ = true;
    return;
  }
  // The map shows one region at a time; its plane flies on to the next.
  if (point && !challengeStarted_ && region != map.region_Id && PlaneReaches(region, floor)) {
    for (auto& b : map.PlaneBtn)
      if (Live(b)) hands_.Tap(b.get());
    return;
  }
  if (point && point->state != game::MapPointScript::State::Locked && PlayerInput::IsOnTop(point->object())) {
    const bool chosen = challengeStarted_ ? map.isChallenge && map.pressed_Id == pickChallenge_
                                          : !map.isChallenge && !map.isArena && map.pressed_Id == playing_;
    // Chosen once the point took its tap this visit (the map also keeps the
    // last choice, with its side panel out).
    if (chosen && pointTapped_) next(challengeStarted_ ? BaseStep::Difficulty : BaseStep::Play);
    else if (hands_.Tap(&point->object())) pointTapped_ = true;
    return;
  }
  // The map does not offer this stage: only the developers' `--stage` beyond
  // the floor gets here, and it is set up directly.
  // The map is closed by its own button first.
  if (map.page.get() && map.page->activeInHierarchy()) {
    hands_.Tap(Child(map.page.get(), "BaseBtn"));
    return;
  }
  auto* room = game::RealRoomScript::GetInstance().get();
  if (room) room->Switch(false);
  if (auto* base = game::TheBaseScript::GetInstance().get()) base->Switch(false);
  // The arena always starts from its button: what is set up here is a
  // stage, whatever the last start from the map was.
  arenaStarted_ = false;
  ++baseVisits_;
  ++directStarts_;
  phase_ = Phase::SetUp;
}

bool ShooterPlayer::PlaneReaches(int32_t region, int32_t floor) {
  // The plane's own rule: region II from floor 56, III from 96, IV from 136.
  static constexpr int32_t kFrom[game::WorldMapScript::kRegions] = {0, 56, 96, 136};
  return region >= 0 && region < game::WorldMapScript::kRegions && floor >= kFrom[region];
}

void ShooterPlayer::NoteBefore() {
  auto profile = game::StaticHelper::GetUserProfile();
  coinsBefore_ = profile ? profile->getUserCoins() : 0;
  expBefore_ = profile ? profile->getUserExp() : 0;
  levelBefore_ = profile ? profile->getUserLevel() : 0;
}

int64_t ShooterPlayer::Rounds(const game::PlayerController& p) {
  // The magazine in hand is the shown count; the other's is kept aside.
  const int64_t first = p.currentWeaponNumber == 0 ? p.bullet : p.weapon1_frontCap;
  const int64_t second = p.currentWeaponNumber == 1 ? p.bullet : p.weapon2_frontCap;
  return first + second + p.weapon1_MaxCap + p.weapon2_MaxCap;
}

void ShooterPlayer::NoteStart(const game::PlayerController& p) {
  const int64_t rounds = Rounds(p);
  // A map stage that starts with the rounds the last one left, though that
  // one used some, keeps the player as it finds him: it is come to fresh
  // from then on. (Health tells nothing: a coffee's hour fills it.)
  if (!challengeStarted_ && !arenaStarted_ && current_.stage > 1 && leftRounds_ >= 0 && rounds == leftRounds_ &&
      leftRounds_ < startRounds_ && std::find(keptStages_.begin(), keptStages_.end(), current_.stage) == keptStages_.end())
    keptStages_.push_back(current_.stage);
  startRounds_ = rounds;
  bombsAtStart_ = bombsThrown_;
}

int32_t ShooterPlayer::MapStageToPlay(int32_t floor) {
  // Before a kept stage a map stage won already is played, so the player
  // comes to it with what that stage leaves: the one whose last win left
  // the most of its rounds (the stage before it until one is known).
  const auto isKept = [this](int32_t stage) {
    return std::find(keptStages_.begin(), keptStages_.end(), stage) != keptStages_.end();
  };
  leadingIn_ = isKept(stage_) && !leadDone_ && stage_ > 1 && stage_ <= floor;
  if (!leadingIn_) return stage_;
  int32_t from = stage_ - 1;
  double most = -1;
  for (const auto& [stage, kept] : roundsKept_)
    if (stage < stage_ && !isKept(stage) && kept > most) {
      from = stage;
      most = kept;
    }
  return from;
}

void ShooterPlayer::StageSetUp() {
  game::FPSGameCanter* run = Run();
  idleSince_ = -1;
  heliLeaving_ = false;
  current_ = {.stage = playing_, .result = "playing", .target = run->CurrentTarget};
  phase_ = Phase::Cover;
  phaseSince_ = Now();
  // A stage whose target is already met ends in its set-up. The win flag
  // alone may be the last run's (a challenge won just before): the new
  // stage's own progress has to meet its target too.
  if (run->isWin && run->CurrentProgress >= run->CurrentTarget) {
    phase_ = Phase::Fight;
    EndStage(true);
  }
}

void ShooterPlayer::PlayStartedStage(int32_t stage) {
  stageOnly_ = true;
  if (!Run() || !Player()) {
    platform::Log::Error("shooter: no stage run or player in \"Game\"; nothing to play");
    phase_ = Phase::Idle;
    return;
  }
  playing_ = stage;
  NoteBefore();
  StageSetUp();
}

void ShooterPlayer::SetUpStage() {
  NoteBefore();
  // The developers' way in, for a stage the map does not offer yet: as the
  // map's play does, the HUD and the player's camera on, then the stage.
  if (auto* hud = Hud()) hud->SwitchOn();
  Player()->SwitchCamera(true);
  if (arenaStarted_)
    Run()->Setup_Arena(difficulty_);
  else
    Run()->Setup(playing_, difficulty_, challengeStarted_);
  StageSetUp();
}

void ShooterPlayer::Fight() {
  game::FPSGameCanter* run = Run();
  game::PlayerController& p = *Player();
  // A box whose hold ran last frame and is now open was packed.
  platform::SceneObject* holding = BoxHeld(p);
  if (boxHolding_ && !holding)
    if (const platform::SceneObject* last = boxHeld_.get())
      if (const auto* b = last->Get<game::TreasureBoxScript>(); b && b->isOpened) ++boxesPacked_;
  boxHolding_ = holding != nullptr;
  boxHeld_ = holding;
  if (!run->IsGameStarted()) return;
  auto* hud = Hud();
  if (auto* center = game::EnemyCenter::GetInstance().get(); center && !center->GetAliveBossList().empty()) bossSeen_ = true;
  if (RoadBossTarget()) bossSeen_ = true;
  if (bossSeen_ && bossSince_ < 0) bossSince_ = Now();
  // A stage played to come to a kept one is left at once: its set-up filled
  // the rounds and the health, and the kept stage takes the player as it
  // finds him.
  if (leadingIn_ && !givingUp_) {
    GiveUp();
    ++leadsLeft_;
  }
  // A stage being given up: the exit panel, then its confirm.
  if (givingUp_) {
    hands_.ReleaseAll();
    if (hud && Live(hud->Exit_UI))
      hands_.Tap(hud->Exit_UI->transform().Find("ExitConfirm") ? &hud->Exit_UI->transform().Find("ExitConfirm")->object() : nullptr);
    else if (hud)
      hands_.Tap(hud->ExitBtn.get());
    return;
  }
  // In the tutorial's fight the player holds still while the tutorial talks
  // (its press shows); between talks it waits for the player to down the
  // gangster it has sent, so the player fights then.
  if (current_.stage == game::FPSGameCanter::kTutorStage) {
    auto* room = game::RealRoomScript::GetInstance().get();
    game::TutorScript* tutor = room ? room->tutor.get() : nullptr;
    auto* press = tutor ? tutor->ScreenPress.get() : nullptr;
    if (tutor && tutor->object().activeInHierarchy() && tutor->stageNo < 4100 && press &&
        press->object().activeInHierarchy()) {
      hands_.ReleaseAll();
      return;
    }
  }
  // The revive offer near the end: its video, after a look at it; refused
  // when the video brought nothing or the player fell meanwhile.
  if (hud && Live(hud->ReviveCover)) {
    hands_.ReleaseAll();
    if (reviveSince_ < 0) reviveSince_ = Now();
    if (Now() - reviveSince_ >= kReviveLook && Now() - reviveTapAt_ >= kPageWait) {
      // Before a wall's next try the video is taken rather than the kits.
      const bool watch = !reviveAsked_ && p.IsAlive && (SavingForTheWall() || !KitsOutlastRevive(p));
      if (platform::Transform* control = hud->ReviveCover->transform().Find(watch ? "ConfirmRevive" : "CancelRevive");
          control && hands_.Tap(&control->object())) {
        reviveTapAt_ = Now();
        if (watch) {
          reviveAsked_ = true;
          ++revivesWatched_;
        } else {
          ++revivesRefused_;
        }
      }
    }
    return;
  }
  reviveSince_ = -1;
  reviveAsked_ = false;
  if (!p.IsAlive) {
    // The death cover's button, once the cover shows: the stage is lost.
    hands_.ReleaseAll();
    if (hud && Live(hud->Die_UI) && Now() - phaseSince_ > kResultSeconds)
      if (platform::Transform* exit = hud->Die_UI->transform().Find("Die_Scaler/DieExit"))
        hands_.Tap(&exit->object());
    return;
  }
  // However busy the fight, a stage whose progress (or the tutorial's step)
  // stands still that long is given up: no stage holds the run for ever.
  const int32_t step = TutorStep();
  if (stallSince_ < 0 || run->CurrentProgress != stallProgress_ || step != stallStep_) {
    stallSince_ = Now();
    stallProgress_ = run->CurrentProgress;
    stallStep_ = step;
  } else if (Now() - stallSince_ >= kStallGiveUp) {
    GiveUp();
    return;
  }
  // A medkit from the first slot that holds one, through its button. Seated,
  // the car's shield takes the hits and the medkit's healing, so the shield
  // is watched.
  const bool shielded = p.IsCarSeated() || p.IsTankCart;
  const float guard = shielded ? p.Shield : p.Health;
  const float guardMax = shielded ? p.MaxShield : p.MaxHealth;
  const float low = SavingForTheWall() ? kFallingHealth : kLowHealth;
  if (hud && guard < low * guardMax) {
    for (size_t slot = 0; slot < p.supItem.size(); ++slot) {
      auto& item = p.supItem[slot];
      // On foot the shield kit mends nothing.
      if (item && item->getType() == game::UserKey::ItemType::Medicine && item->getAmount() > 0 &&
          (shielded || Heals(*item))) {
        if (hands_.Tap(hud->SupItem_UI[slot].get())) ++medkitsUsed_;
        break;
      }
    }
  }
  PutLauncherAway(p);
  // A reset leaves the close-combat weapon in hand: a gun with rounds is
  // taken back (the switch passes over an empty one on its way).
  if (hud && p.currentWeaponNumber == -1 && !p.IsSwitchingWeapon && p.reloading == 0 && !p.IsRPGShown() &&
      ((p.theWeapon1 && p.weapon1_frontCap + p.weapon1_MaxCap > 0) ||
       (p.theWeapon2 && p.weapon2_frontCap + p.weapon2_MaxCap > 0))) {
    if (hud->SwitchGunBtn && hands_.Tap(&hud->SwitchGunBtn->object())) {
      ++gunSwitches_;
      reloadTried_ = false;
    }
  } else if (hud && p.playerMode == game::PlayerController::Mode::Car_Fighter && !p.IsSwitchingWeapon &&
             p.reloading == 0 && !p.IsRPGShown() && hud->SwitchGunBtn) {
    // In the car's gunner seat the chase is won by the rounds that land: the
    // gun whose damage keeps coming fastest is taken (a stage before may have
    // left the other in hand).
    if (const int32_t seated = SeatedGun(p); seated >= 0 && seated != p.currentWeaponNumber &&
                                             hands_.Tap(&hud->SwitchGunBtn->object())) {
      ++gunSwitches_;
      reloadTried_ = false;
    }
  }
  // Both guns spent: nothing left to fire from a helicopter's seat, unless
  // the helicopter carries its own chain gun.
  const auto* heliHere = game::HeliController::GetInstance().get();
  const bool chainGun = heliHere && heliHere->object().activeInHierarchy() && heliHere->WillUseMini();
  const bool gunsSpent = !chainGun && (p.bullet < 1 || p.currentWeaponNumber == -1) &&
                         !(p.theWeapon1 && p.weapon1_frontCap + p.weapon1_MaxCap > 0) &&
                         !(p.theWeapon2 && p.weapon2_frontCap + p.weapon2_MaxCap > 0);
  // A leave asked for is over once the climb down is: standing on the
  // ground under the helicopter, the HUD the one on foot.
  if (heliLeaving_ && hud && heliHere && !p.GetIsDrivingHeli() && !heliHere->IsBoarding() && Live(hud->JumpBtn) &&
      !Live(hud->DownCarBtn)) {
    heliLeaving_ = false;
    ++heliLandings_;
    platform::Log::Infof("ShooterPlayer: climbed down from the helicopter at {:.0f} s, stage {}", Now(),
                         current_.stage);
  }
  // A car or helicopter the stage offers is boarded through the HUD's button.
  if (hud && Live(hud->EnterCarBtn) && !(hud->enterIsHeli && gunsSpent) && hands_.Tap(hud->EnterCarBtn.get()))
    ++boardings_;
  // The nearest live enemy: soldiers anywhere on the stage, enemy vehicles
  // and bosses; without one in reach, the guide arrow's point to stand in.
  const platform::Vec3 at = Body(p).position();
  // A stage lost with what the arrow points at (a car or a man to protect)
  // is fought beside it, against whoever comes closest to it.
  platform::SceneObject* guarded = Guarded(p);
  const platform::Vec3 guardAt = guarded ? guarded->transform().position() : at;
  // The target is the nearest one in sight, the first offered of equally
  // near ones. The offers are gathered first and the sight lines cast from
  // the nearest on, so a crowded ground costs a cast or two a frame rather
  // than one for every nearer offer along the lists.
  struct Offer {
    platform::SceneObject* o;
    float d, near;
  };
  std::vector<Offer> offers;
  auto consider = [&](platform::SceneObject* o) {
    if (!o || !o->activeInHierarchy()) return;
    const float d = (o->transform().position() - at).magnitude();
    const float near = guarded ? (o->transform().position() - guardAt).magnitude() : d;
    offers.push_back({o, d, near});
  };
  auto* frame = game::StageDramaScript::GetInstance().get();
  // The tutorial's fight is about its gangsters: the passers-by of its
  // ground also count, but a fight won on them ends before the tutorial's
  // own steps and leaves it waiting.
  // The sniper's watch (a scripted sequence) opens with passers-by down, and
  // its soldier stands on his perch in no squad: every soldier on view counts.
  const bool watch = frame && frame->GetProgressType() == game::UserKey::StageProgressType::Moive;
  const bool villagersCount = frame &&
                              (watch || frame->GetProgressType() == game::UserKey::StageProgressType::KillVillager) &&
                              current_.stage != game::FPSGameCanter::kTutorStage;
  if (auto* center = game::EnemyCenter::GetInstance().get()) {
    for (auto& o : center->GetAliveEnemyList()) consider(o.get());
    for (auto& o : center->GetAliveCarList()) consider(o.get());
    for (auto& o : center->GetAliveBossList()) consider(o.get());
    // A stage counted in villagers down makes the passers-by the targets.
    if (villagersCount) {
      for (auto& r : center->villager_list)
        if (auto* v = r.get(); v && v->isAlive) consider(&v->object());
      for (auto& r : center->villagerCar_list)
        if (auto* v = r.get(); v && v->isAlive) consider(&v->object());
    }
  }
  for (auto& ref : run->NPC)
    if (game::NPCScript* n = ref.get(); n && n->isAlive && n->isEnemy) consider(&n->object());
  if (watch)
    for (game::NPCScript* n : platform::FindAll<game::NPCScript>())
      if (n->isAlive && n->isEnemy) consider(&n->object());
  // On the highway the police cars ride in their lane slots, in no list of
  // the registry: each live one on the road (its carried vehicle takes the
  // hits) is a target; one flying off or driving back is not.
  if (auto* road = game::TheHighwayScript::GetInstance().get())
    for (auto& [slot, ref] : road->PoliceCar)
      if (auto* o = ref.get())
        if (auto* police = o->Get<game::PoliceCarController>(); police && police->isAlive && !police->isFlying) {
          if (game::VehicleScript* carried = police->vehicle.get())
            consider(carried->isAlive ? &carried->object() : nullptr);
          else
            consider(o);
        }
  consider(RoadBossTarget());
  // The tutorial's two gangsters stand in no list; it sends them one at a time.
  if (current_.stage == game::FPSGameCanter::kTutorStage)
    if (auto* room = game::RealRoomScript::GetInstance().get(); room && room->tutor.get())
      for (auto* ref : {&room->tutor->npc1, &room->tutor->npc2})
        if (auto* o = ref->get())
          if (auto* n = o->Get<game::NPCScript>(); n && n->isAlive) consider(o);
  // Where passers-by do not count, one in the line of fire would take the
  // rounds meant for the target behind him: that target is not in sight.
  const bool spare = !villagersCount;
  platform::SceneObject* target = nullptr;
  float best = 0, nearest = 0;
  auto take = [&](const Offer& offer) {
    target = offer.o;
    best = offer.d;
    nearest = offer.near;
  };
  if (std::any_of(offers.begin(), offers.end(), [](const Offer& offer) { return std::isnan(offer.near); })) {
    // No order to sort by: each offer in turn, as it came.
    for (const Offer& offer : offers)
      if ((!target || offer.near < nearest) && InSight(p, *offer.o, spare)) take(offer);
  } else {
    std::stable_sort(offers.begin(), offers.end(), [](const Offer& a, const Offer& b) { return a.near < b.near; });
    for (const Offer& offer : offers)
      if (InSight(p, *offer.o, spare)) {
        take(offer);
        break;
      }
  }
  // Of bosses that fight together the one the guide arrow points at is
  // fought, wherever the others stand: theirs is no boss bar that moves.
  if (platform::SceneObject* arrow = p.ArrowTarget.get(); arrow && target && target != arrow && IsBoss(*target))
    for (const Offer& offer : offers)
      if (offer.o == arrow && IsBoss(*arrow) && InSight(p, *arrow, spare)) {
        take(offer);
        break;
      }
  // On the sniper's watch the soldier who shows on his perch once the
  // passers-by are down ends it: within the gun's reach he goes before any
  // passer-by nearer.
  if (watch && target && !target->Get<game::NPCScript>())
    for (const Offer& offer : offers)
      if (offer.o->Get<game::NPCScript>() && offer.d <= p.getCurrentGunDistance() && InSight(p, *offer.o, spare)) {
        take(offer);
        break;
      }
  // The road boss's slow missiles on their way to the car are shot down first.
  if (float d = 0; platform::SceneObject* missile = MissileToShoot(p, d)) {
    target = missile;
    best = nearest = d;
  }
  const bool walking = p.playerMode == game::PlayerController::Mode::Walking && !p.IsCarSeated();
  // At a sniper's post the scope goes up for a target far off and comes
  // down once there is none (what the view shows tells which it is).
  if (hud && p.playerMode == game::PlayerController::Mode::Sniper && Live(hud->ScopeButton) && p.MainCamera.get() &&
      Now() - scopeAt_ >= kScopeGap) {
    const bool zoomed = p.MainCamera->fieldOfView < kUnzoomedView;
    if (zoomed != (target && best > kScopeReach) && hands_.Tap(hud->ScopeButton.get())) {
      ++scopeTaps_;
      scopeAt_ = Now();
    }
  }
  platform::SceneObject* point = walking ? StandPoint(at) : nullptr;
  // Where what falls wins, a point's clock counts for nothing: it is gone to
  // only when there is nothing to fight.
  if (point && target && KillGoal()) point = nullptr;
  // A helicopter the stage leaves standing for the player is boarded: the
  // walk goes under it, where its enter button shows, shooting on the way.
  platform::SceneObject* heliLand = nullptr;
  if (auto* heli = game::HeliController::GetInstance().get();
      walking && heli && heli->object().activeInHierarchy() && !p.GetIsDrivingHeli() && !gunsSpent)
    heliLand = heli->PlayerLandPos.get();
  if (heliLand && !target) {
    hands_.ReleaseHold();
    const platform::Vec3 to = heliLand->transform().position();
    Aim(p, to, true);
    Walk(p, to, kStandDistance);
    GiveUpWhenIdle(kIdleGiveUpLong);
    return;
  }
  // A box in sight is gone for and stood in while no enemy in sight is near
  // the player or what it guards; with one in sight the sight stays on it on
  // the way and in the box, so the gun goes on answering. A hold begun goes on.
  platform::SceneObject* held = walking ? BoxHeld(p) : nullptr;
  platform::SceneObject* box = nullptr;
  if (walking && !held && (!target || std::min(best, nearest) >= kBoxSafe))
    box = BoxToPack(p, at, guarded ? &guardAt : nullptr);
  if ((held || box) && !target) {
    hands_.ReleaseHold();
    if (held)
      hands_.Stick(kStickPath, {0, 0});
    else
      Walk(p, box->transform().position(), kBoxStand);
    return;
  }
  if (guarded && walking && !held && !box && (!target || (guardAt - at).magnitude() > kEngageDistance)) {
    // Nothing comes at it, or it is far: back to its side.
    hands_.ReleaseHold();
    if (!target) Aim(p, guardAt, true);
    Walk(p, guardAt, kGuardDistance);
    if (!target) GiveUpWhenIdle(kIdleGiveUpLong);
    if (!target) return;
  }
  if (point && !guarded && !held && !box && (!target || best > kEngageDistance)) {
    // Walk into the point and stand there; the sight stays level. A walk
    // that gets nowhere (a wall in the way) and brings no progress is
    // given up after the long wait.
    if ((at - walkFrom_).magnitude() > kStandDistance) {
      walkFrom_ = at;
      idleSince_ = -1;
    } else {
      GiveUpWhenIdle(kIdleGiveUpLong);
    }
    hands_.ReleaseHold();
    const platform::Vec3 to = point->transform().position();
    Aim(p, to, true);
    Walk(p, to, kStandDistance);
    return;
  }
  if (!target) {
    hands_.ReleaseHold();
    // Soldiers out of sight behind the houses are gone after, round the
    // walls, until one shows.
    if (platform::SceneObject* hidden = walking ? NearestHidden(at) : nullptr) {
      Aim(p, hidden->transform().position(), true);
      Walk(p, hidden->transform().position(), kStandDistance);
    } else {
      Walk(p, at, 0);
    }
    // Seated, the car or helicopter still has its route to go, hidden
    // soldiers still wait at their points, and the tutorial sends its
    // gangsters between its talks: those get the longer wait.
    const bool tutorFight = current_.stage == game::FPSGameCanter::kTutorStage;
    GiveUpWhenIdle(walking && !tutorFight && !AnyEnemyLeft() ? kIdleGiveUp : kIdleGiveUpLong);
    return;
  }
  idleSince_ = -1;
  // Flying with both guns spent, the helicopter is landed and left through
  // its leave button (it says so where the ground below takes no landing).
  if (p.GetIsDrivingHeli() && hud && gunsSpent && Live(hud->DownCarBtn) &&
      Now() - heliLeaveAt_ >= kPageWait && hands_.Tap(hud->DownCarBtn.get())) {
    heliLeaveAt_ = Now();
    ++heliLeaves_;
    heliLeaving_ = true;
  }
  // A gun whose magazine and reserve are both empty only reloads nothing
  // again and again while its sight rests on a target (and no switch is
  // taken while a reload runs): the sight is lifted off, and once the
  // empty reload is through the next weapon is taken.
  const int32_t reserve = p.currentWeaponNumber == 0 ? p.weapon1_MaxCap : p.currentWeaponNumber == 1 ? p.weapon2_MaxCap : 1;
  const bool spent = p.IsLimitAmmo && p.bullet < 1 && reserve < 1 && !p.IsRPGShown() &&
                     p.playerMode == game::PlayerController::Mode::Walking;
  if (spent) {
    Aim(p, AimPoint(*target) + platform::Vec3{0, kLiftSight, 0}, false);
    hands_.ReleaseHold();
    if (hud && !p.CheckReloading() && !p.IsSwitchingWeapon && hud->SwitchGunBtn &&
        hands_.Tap(&hud->SwitchGunBtn->object())) {
      ++gunSwitches_;
      reloadTried_ = false;
    }
    Walk(p, at, 0);
    return;
  }
  if (walking) HandFor(p, best);
  // The sight onto its chest, whatever the sway and shake did to it; lifted
  // just over the head while a far shot's spread settles.
  const bool settle = walking && SettleSpread(p, best);
  Aim(p, AimPoint(*target) + platform::Vec3{0, settle ? kSettleLift : 0.0f, 0}, false);
  if (walking) ThrowBomb(p, *target, best);
  if (walking) FireLauncher(p, *target, best);
  // A gunship's chain gun fires by itself at what its sight rests on; its
  // rockets go there too, one each time the button's count shows one ready.
  if (p.GetIsDrivingHeli() && chainGun && p.aimTarget.get()) FireRocket();
  platform::SceneObject* rushTo = heliLand;
  if (point && !rushTo)
    if (auto* t = point->Get<game::TriggerPointScript>(); t && t->poinType == game::PointType::timer) rushTo = point;
  const float range = p.getCurrentGunDistance();
  // Close enough to hit with the weapon in hand.
  const bool closeCombat = p.currentWeaponNumber == -1;
  float keep = closeCombat ? kCloseCombatDistance : range > 0 ? std::min(kKeepDistance, range * 0.8f) : kKeepDistance;
  // A soldier whose gun reaches less far than the player's is shot at from
  // just beyond his reach: he and those behind him stay out of the fight
  // until he comes on.
  if (const auto* n = target->Get<game::NPCScript>(); n && walking && !closeCombat && range > 0 &&
                                                      n->attack_Range + kOutOfReach <= range * kFarShot)
    keep = std::max(keep, n->attack_Range + kOutOfReach);
  // On foot or flying, it closes in; at the wheel it steers at the target; a
  // gunner's seat leaves the driving to the car.
  const bool flying = p.GetIsDrivingHeli();
  const platform::Vec3 to = target->transform().position() - at;
  if (held) {
    // In the box until it is packed.
    hands_.Stick(kStickPath, {0, 0});
  } else if (box) {
    Walk(p, box->transform().position(), kBoxStand);
  } else if (auto* car = game::CarController::GetInstance().get(); p.IsDrivingCar && car) {
    const platform::Vec3 ahead = car->transform().forward();
    const float turn = platform::Math::Atan2(ahead.x * to.z - ahead.z * to.x, ahead.x * to.x + ahead.z * to.z);
    // Positive: the target lies to the left of the bonnet.
    const float steer = std::clamp(-turn * platform::Math::Rad2Deg / 45.0f, -1.0f, 1.0f);
    hands_.Stick(kStickPath, {steer, best > kKeepDistance ? 1.0f : 0.3f});
  } else if (guarded && walking) {
    // Beside what it protects, whatever the crowd does.
    Walk(p, guardAt, kGuardDistance);
  } else if (rushTo) {
    // A point whose clock wins the stage is run to with the sight on the
    // nearest enemy: a stand-up fight on the way against the whole ground
    // is lost.
    Walk(p, rushTo->transform().position(), kStandDistance);
  } else if (walking && Survive() && best < kFleeDistance) {
    // A stage won by staying alive: the crowd that runs at the player is
    // kept at a distance, shot at over the shoulder.
    Walk(p, FleePoint(at), 0);
  } else if (walking && !closeCombat && IsBoss(*target)) {
    // A boss is fought on the move, out of the line of its aimed shots.
    Walk(p, StrafePoint(at, target->transform().position(), keep), 0);
  } else if (walking && !closeCombat && ShotsWasted(p, target)) {
    // Its rounds go into a wall: up to it, round the corner.
    Walk(p, target->transform().position(), kStandDistance);
  } else if (platform::Vec3 out{}; walking && !point && !closeCombat && StepOutOfReach(at, range, out)) {
    // Soldiers who reach less far than the gun are kept just beyond their
    // reach, stepping back as they come on: a squad is fought a man at a time.
    Walk(p, out, 0);
  } else if (flying) {
    // The sight tips down only so far: the helicopter stands off from its
    // target by about its height, rather than hanging over it.
    platform::Vec3 flat = at - target->transform().position();
    const float height = std::max(0.0f, flat.y);
    flat.y = 0;
    const float standOff = height / kHeliDive;
    if (flat.magnitude() < standOff && flat.magnitude() > 1e-3f)
      Walk(p, at + flat / flat.magnitude() * kFleeStep, 0);
    else if (best > keep && flat.magnitude() > standOff + kHeliBand)
      Walk(p, target->transform().position(), standOff);
    else
      Walk(p, at, 0);
  } else if (walking && best > keep) {
    Walk(p, target->transform().position(), keep);
  } else {
    Walk(p, at, 0);
  }
  // The side gunner's mini gun reaches across the map.
  const bool sideGun = p.playerMode == game::PlayerController::Mode::Heli_MiniGun;
  const bool inRange = sideGun || range <= 0 || best <= range;
  if (p.bullet >= 1) {
    reloadTried_ = false;
  } else if (!p.CheckReloading() && hud) {
    // A reload that brought nothing means the reserve is spent: next weapon.
    if (reloadTried_) {
      if (hud->SwitchGunBtn && hands_.Tap(&hud->SwitchGunBtn->object())) {
        ++gunSwitches_;
        reloadTried_ = false;
      }
    } else if (platform::Transform* reload = hud->object().transform().Find("ReloadBtn");
               reload && hands_.Tap(&reload->object())) {
      ++reloads_;
      reloadTried_ = true;
    }
  }
  // On foot the gun fires by itself once its sight rests on the target; the
  // fire button (a sniper's post) is held while the sight finds one in
  // reach. A gunner's gun fires whenever he is up, and a ducked gunner sees
  // no target: his button is held for any target in reach, which brings him
  // up to aim. The side gunner's mini gun spins up while it is held.
  const bool gunner = p.playerMode == game::PlayerController::Mode::Car_Fighter || sideGun;
  const bool watching = WatchingBoss(p, *target);
  if (watching && !bossWatched_) {
    bossWatched_ = true;
    ++bossWatches_;
  }
  if (hud && Live(hud->FireBtn) && inRange && (p.aimTarget.get() || gunner) && !Duck(p) && !watching)
    hands_.Hold(hud->FireBtn.get());
  else
    hands_.ReleaseHold();
  // The gun's skill, through its button, whenever it is ready and the sight
  // is on a target in reach.
  if (inRange && p.aimTarget.get() && p.bullet >= 1 && !watching) PressGunSkill(p, best);
}

bool ShooterPlayer::WatchingBoss(const game::PlayerController& p, const platform::SceneObject& target) const {
  if (watchBoss_ <= 0 || bossSince_ < 0 || p.playerMode != game::PlayerController::Mode::Car_Fighter) return false;
  return IsBoss(target) && Now() - bossSince_ < watchBoss_;
}

bool ShooterPlayer::SettleSpread(const game::PlayerController& p, float distance) {
  // Where the spread throws a round wider than a man beside the point aimed
  // at, a long burst throws its rounds away: the gun pauses once the spread
  // has opened that far at the target's distance, and fires again when it
  // has closed. Close by the widest spread still hits.
  if (p.currentWeaponNumber == -1 || p.IsRPGShown()) {
    settling_ = false;
    return false;
  }
  const float degrees = p.spreadMaxEffect * p.GetSpreadRatio();
  const float wide = distance * std::tan(degrees * platform::Math::Deg2Rad);
  if (wide >= kSettleWidth)
    settling_ = true;
  else if (wide <= kSettledWidth)
    settling_ = false;
  return settling_;
}

void ShooterPlayer::FireRocket() {
  auto* hud = Hud();
  if (!hud || Now() - rocketAt_ < kRocketGap) return;
  platform::Image* button = hud->Heli_Rocket[0].get();
  platform::Label* count = hud->Heli_Rocket_Amount.get();
  if (!button || !count || !button->object().activeInHierarchy()) return;
  // What the count shows; a text that is no number fires nothing.
  int32_t ready = 0;
  const std::string& text = count->text();
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ready);
  if (error != std::errc() || ready < 1) return;
  if (hands_.Tap(&button->object())) {
    ++rocketsFired_;
    rocketAt_ = Now();
  }
}

bool ShooterPlayer::RestockDue() const {
  if (hardStage_ == 0 || !wallSpentBombs_ || Now() - wallLostAt_ >= kRestockWait) return false;
  // Any worn thrown bomb short of the stock its shop keeps.
  for (const auto& [slot, item] : *game::StaticHelper::GetUserProfile()->getUserEquiped())
    if (slot != game::UserKey::Car_EquipPos_Id && item && item->getType() == game::UserKey::ItemType::Bomb &&
        item->getIndex() <= kLastThrownBomb && item->getAmount() < kBombStock)
      return true;
  return false;
}

bool ShooterPlayer::SavingForTheWall() const {
  return hardStage_ != 0 && (replaying_ || challengeStarted_);
}

void ShooterPlayer::ThrowBomb(const game::PlayerController& p, const platform::SceneObject& target, float distance) {
  auto* hud = Hud();
  if (!hud || Now() - bombAt_ < kBombGap || distance < kBombNear || distance > kBombReach || SavingForTheWall()) return;
  // With both guns empty a bomb is worth a man alone: the close-combat
  // weapon would walk into his gun.
  const bool gunsSpent = p.currentWeaponNumber == -1 && !(p.theWeapon1 && p.weapon1_frontCap + p.weapon1_MaxCap > 0) &&
                         !(p.theWeapon2 && p.weapon2_frontCap + p.weapon2_MaxCap > 0);
  // Only with the sight on the target: the bomb flies where the sight looks.
  // (The close-combat weapon's sight marks only what is within its reach;
  // then the sight's heading is looked at.)
  if (gunsSpent) {
    const platform::Vec3 at = Body(const_cast<game::PlayerController&>(p)).position();
    if (std::abs(ShooterSight::Heading(p, target.transform().position() - at)) > kBombAimed) return;
  } else if (p.aimTarget.get() != &target &&
             !(p.aimTarget.get() && p.aimTarget->transform().IsChildOf(target.transform()))) {
    return;
  }
  // A crowd round the target (a boss or an enemy vehicle is worth one alone).
  int32_t crowd = 0;
  bool big = false;
  if (auto* center = game::EnemyCenter::GetInstance().get()) {
    for (auto& o : center->GetAliveEnemyList())
      if (o && o->activeInHierarchy() && (o->transform().position() - target.transform().position()).magnitude() < kBombRadius * 0.8f)
        ++crowd;
    for (auto& o : center->GetAliveBossList()) big = big || o.get() == &target;
    for (auto& o : center->GetAliveCarList()) big = big || o.get() == &target;
  }
  if (crowd < kBombCrowd && !big && !gunsSpent) return;
  for (size_t slot = 0; slot < p.supItem.size(); ++slot) {
    auto& item = p.supItem[slot];
    if (item && item->getType() == game::UserKey::ItemType::Bomb && item->getIndex() <= kLastThrownBomb &&
        item->getAmount() > 0) {
      if (hands_.Tap(hud->SupItem_UI[slot].get())) {
        ++bombsThrown_;
        bombAt_ = Now();
      }
      return;
    }
  }
}

platform::SceneObject* ShooterPlayer::Guarded(const game::PlayerController& p) {
  platform::SceneObject* o = p.ArrowTarget.get();
  if (!o || !o->activeInHierarchy()) return nullptr;
  if (const auto* v = o->Get<game::VehicleScript>(); v && v->isProtectTarget && v->GetIsAlive()) return o;
  if (const auto* n = o->Get<game::NPCScript>(); n && n->isProtectTarget && n->GetIsAlive()) return o;
  return nullptr;
}

bool ShooterPlayer::Survive() {
  auto* frame = game::StageDramaScript::GetInstance().get();
  return frame && frame->GetProgressType() == game::UserKey::StageProgressType::Timer;
}

bool ShooterPlayer::KillGoal() {
  using K = game::UserKey::StageProgressType;
  auto* frame = game::StageDramaScript::GetInstance().get();
  if (!frame) return false;
  const auto kind = frame->GetProgressType();
  return kind == K::Enemy || kind == K::Car || kind == K::Boss || kind == K::Helicopter || kind == K::KillVillager;
}

bool ShooterPlayer::ShotsWasted(const game::PlayerController& p, platform::SceneObject* target) {
  const auto* n = target ? target->Get<game::NPCScript>() : nullptr;
  const int64_t rounds = Rounds(p);
  if (!n || watched_.get() != target || n->health < watchedHealth_ || rounds > watchedRounds_) {
    // A new target or a hit (its health bar falls): watched from here.
    if (watched_.get() != target) blockedUntil_ = -1;
    watched_ = target;
    watchedHealth_ = n ? n->health : 0;
    watchedRounds_ = rounds;
  } else if (watchedRounds_ - rounds >= kWastedRounds) {
    blockedUntil_ = Now() + kBlockedWalk;
    watchedRounds_ = rounds;
  }
  return n && Now() < blockedUntil_;
}

platform::SceneObject* ShooterPlayer::BoxHeld(const game::PlayerController& p) {
  if (!p.IsStatusing) return nullptr;
  platform::SceneObject* held = p.targetingStatusObject.get();
  return held && held->Get<game::TreasureBoxScript>() ? held : nullptr;
}

platform::SceneObject* ShooterPlayer::BoxToPack(const game::PlayerController& p, platform::Vec3 at,
                                                const platform::Vec3* guard) {
  platform::SceneObject* box = nullptr;
  float nearest = kBoxReach;
  for (game::TreasureBoxScript* b : platform::FindAll<game::TreasureBoxScript>()) {
    platform::SceneObject& o = b->object();
    if (b->isOpened || !o.activeInHierarchy()) continue;
    platform::Vec3 d = o.transform().position() - at;
    d.y = 0;
    if (guard) {
      platform::Vec3 g = o.transform().position() - *guard;
      g.y = 0;
      if (g.magnitude() > kBoxNearGuard) continue;
    }
    if (d.magnitude() < nearest && InSight(p, o)) {
      box = &o;
      nearest = d.magnitude();
    }
  }
  return box;
}

platform::SceneObject* ShooterPlayer::RoadBossTarget() {
  // The road boss rides in no list of the registry either: once it has
  // started and while it lives, it is shot at as every boss is.
  auto* road = game::TheHighwayScript::GetInstance().get();
  game::BossHighwayController* boss = road ? road->GetRoadBoss() : nullptr;
  return boss && boss->isStarted && boss->GetIsAlive() ? &boss->object() : nullptr;
}

bool ShooterPlayer::IsBoss(const platform::SceneObject& o) { return o.Get<game::BossController>() != nullptr; }

platform::Vec3 ShooterPlayer::StrafePoint(platform::Vec3 at, platform::Vec3 bossAt, float keep) {
  platform::Vec3 out = at - bossAt;
  out.y = 0;
  const float m = out.magnitude();
  out = m > 1e-3f ? out / m : platform::Vec3{1, 0, 0};
  const platform::Vec3 side{-out.z, 0, out.x};
  // Back out or in towards the keep distance as it goes.
  const float radial = std::clamp(keep - m, -kStrafeStep, kStrafeStep);
  auto step = [&] { return at + side * (strafeSign_ * kStrafeStep) + out * radial; };
  auto onGround = [](platform::Vec3 to) {
    if (!platform::NavMesh::built()) return true;
    const platform::NavPoint g = platform::NavMesh::NearestPoint(to, NavWay::kOffMesh);
    return g.found && g.distance < NavWay::kCornerReached;
  };
  if (Now() - strafeAt_ >= kStrafeTurn || !onGround(step())) {
    strafeSign_ = -strafeSign_;
    strafeAt_ = Now();
    ++bossStrafes_;
  }
  return step();
}

platform::Vec3 ShooterPlayer::FleePoint(platform::Vec3 at) {
  // Away from the enemies close by, the nearest counting most.
  platform::Vec3 away{};
  if (auto* center = game::EnemyCenter::GetInstance().get())
    for (auto& o : center->GetAliveEnemyList()) {
      if (!o || !o->activeInHierarchy()) continue;
      platform::Vec3 d = at - o->transform().position();
      d.y = 0;
      const float m = d.magnitude();
      if (m > 1e-3f && m < kFleeDistance * 1.5f) away = away + d / (m * m);
    }
  if (away.magnitude() < 1e-6f) return at;
  away = away / away.magnitude();
  // The first way out that stays on the ground's mesh (a wall or the map's
  // edge turns it aside).
  for (const float turn : {0.0f, 45.0f, -45.0f, 90.0f, -90.0f, 135.0f, -135.0f}) {
    const float r = turn * platform::Math::Deg2Rad;
    const platform::Vec3 dir{away.x * std::cos(r) - away.z * std::sin(r), 0, away.x * std::sin(r) + away.z * std::cos(r)};
    const platform::Vec3 to = at + dir * kFleeStep;
    if (!platform::NavMesh::built()) return to;
    const platform::NavPoint onGround = platform::NavMesh::NearestPoint(to, NavWay::kOffMesh);
    if (onGround.found && onGround.distance < NavWay::kCornerReached) return to;
  }
  return at + away * kFleeStep;
}

platform::SceneObject* ShooterPlayer::NearestHidden(platform::Vec3 at) {
  auto* center = game::EnemyCenter::GetInstance().get();
  if (!center) return nullptr;
  platform::SceneObject* nearest = nullptr;
  float best = 0;
  for (auto& o : center->GetAliveEnemyList()) {
    platform::SceneObject* obj = o.get();
    const game::NPCScript* n = obj ? obj->Get<game::NPCScript>() : nullptr;
    if (!n || !n->isAlive || !n->isEnemy || !obj->activeInHierarchy()) continue;
    // Soldiers seated in a vehicle go where it goes.
    if (n->vehicle.get()) continue;
    const float d = (obj->transform().position() - at).magnitude();
    if (!nearest || d < best) {
      nearest = obj;
      best = d;
    }
  }
  return nearest;
}

bool ShooterPlayer::StepOutOfReach(platform::Vec3 at, float range, platform::Vec3& to) {
  auto* center = game::EnemyCenter::GetInstance().get();
  if (!center || range <= 0) return false;
  // The soldiers whose guns reach less far than the player's, and how far
  // each reaches.
  struct Near {
    platform::Vec3 at;
    float reach;
  };
  std::vector<Near> soldiers;
  auto add = [&](const game::NPCScript* n) {
    if (!n || !n->isAlive || !n->isEnemy || !n->object().activeInHierarchy()) return;
    if (n->attack_Range + kOutOfReach > range * kFarShot) return;
    soldiers.push_back({n->transform().position(), n->attack_Range});
  };
  for (auto& o : center->GetAliveEnemyList())
    if (auto* obj = o.get()) add(obj->Get<game::NPCScript>());
  if (auto* run = Run())
    for (auto& ref : run->NPC) add(ref.get());
  auto flat = [](platform::Vec3 d) {
    d.y = 0;
    return d;
  };
  // Away from those this close to their reach, the nearest inside it counting most.
  platform::Vec3 away{};
  int32_t inside = 0;
  for (const Near& n : soldiers) {
    const platform::Vec3 d = flat(at - n.at);
    const float m = d.magnitude();
    if (m >= n.reach + kOutOfReach * 0.5f || m < 1e-3f) continue;
    const float depth = n.reach + kOutOfReach - m;
    away = away + d * (depth / m);
    ++inside;
  }
  if (inside == 0 || away.magnitude() < 1e-6f) return false;
  away = away / away.magnitude();
  // How deep a place lies in the soldiers' reach, summed.
  auto inReach = [&](platform::Vec3 p) {
    float depth = 0;
    for (const Near& n : soldiers) depth += std::max(0.0f, n.reach + kOutOfReach - flat(p - n.at).magnitude());
    return depth;
  };
  const float now = inReach(at);
  // The first way back that stays on the ground's mesh and leads out of
  // reach rather than into another soldier's; none: it stands and fights.
  for (const float turn : {0.0f, 30.0f, -30.0f, 60.0f, -60.0f, 90.0f, -90.0f}) {
    const float r = turn * platform::Math::Deg2Rad;
    const platform::Vec3 dir{away.x * std::cos(r) - away.z * std::sin(r), 0, away.x * std::sin(r) + away.z * std::cos(r)};
    const platform::Vec3 step = at + dir * kFleeStep;
    if (platform::NavMesh::built()) {
      const platform::NavPoint onGround = platform::NavMesh::NearestPoint(step, NavWay::kOffMesh);
      if (!onGround.found || onGround.distance >= NavWay::kCornerReached) continue;
    }
    if (inReach(step) >= now) continue;
    to = step;
    return true;
  }
  return false;
}

bool ShooterPlayer::Duck(const game::PlayerController& p) {
  // A gunner whose finger leaves the fire button ducks into the car: hits
  // on the car count half and the road boss's bullets pass over. He ducks
  // while his gun reloads, and while the road boss's burst flies.
  if (p.playerMode != game::PlayerController::Mode::Car_Fighter) return false;
  if (p.bullet < 1 || p.reloading != 0) return true;
  // A warning ring marks a shot that hits the car only, at half, ducked or
  // not: ducking under it only stops the gun, so he stays up.
  auto* road = game::TheHighwayScript::GetInstance().get();
  auto* boss = road ? road->GetRoadBoss() : nullptr;
  if (!boss) return false;
  for (auto& ref : boss->bulletList)
    if (auto* b = ref.get(); b && b->isAlive && b->GetBulletType() == game::BossBulletType::Bullet) return true;
  return false;
}

void ShooterPlayer::GiveUp() {
  ++givenUp_;
  idleSince_ = -1;
  stallSince_ = -1;
  givingUp_ = true;
}

void ShooterPlayer::Aim(const game::PlayerController& p, platform::Vec3 point, bool level) {
  auto* hud = Hud();
  hands_.Drag(hud ? hud->Pad.get() : nullptr, ShooterSight::DragToward(p, point, level));
}

void ShooterPlayer::Walk(const game::PlayerController& p, platform::Vec3 to, float stopWithin) {
  const platform::Vec3 at = Body(const_cast<game::PlayerController&>(p)).position();
  platform::Vec3 d = to - at;
  d.y = 0;
  if (d.magnitude() <= std::max(stopWithin, 0.01f)) {
    hands_.Stick(kStickPath, {0, 0});
    return;
  }
  // On foot the way goes round what stands between, as a player who sees
  // the streets walks; flying, it goes straight.
  if (!p.GetIsDrivingHeli()) d = way_.Next(at, to, Now()) - at;
  d.y = 0;
  // The stick is pushed where the point lies from the view's heading.
  const float off = ShooterSight::Heading(p, d);
  hands_.Stick(kStickPath, {std::sin(off), std::cos(off)});
}

int32_t ShooterPlayer::TutorStep() const {
  if (current_.stage != game::FPSGameCanter::kTutorStage) return 0;
  auto* room = game::RealRoomScript::GetInstance().get();
  game::TutorScript* tutor = room ? room->tutor.get() : nullptr;
  return tutor ? tutor->stageNo : 0;
}

void ShooterPlayer::PressGunSkill(game::PlayerController& p, float distance) {
  auto* hud = game::BattleUIManager::GetInstance().get();
  auto* button = hud ? hud->GunSkillBtn.get() : nullptr;
  if (!button || !button->activeInHierarchy()) return;
  // Ready: a gun in hand (not the close-combat weapon) with a skill left.
  if (p.currentWeaponNumber < 0 || p.reloading != 0 || p.IsSkilling || p.IsSwitchingWeapon) return;
  const int32_t left = p.currentWeaponNumber == 0 ? p.gunSkillLeft_1 : p.gunSkillLeft_2;
  if (left < 1) return;
  // The skill that empties the magazine in a spread of quarter-damage
  // pellets is for a man close by: farther off most of the rounds go wide
  // and a squad outlasts the ammunition.
  const auto& gun = p.currentWeaponNumber == 0 ? p.theWeapon1 : p.theWeapon2;
  if (gun && game::PlayerController::SkillOf(gun->getId()) == game::PlayerController::GunSkill::Remain &&
      distance > kSpreadSkillReach)
    return;
  if (hands_.Tap(button)) ++gunSkills_;
}

platform::Vec3 ShooterPlayer::AimPoint(const platform::SceneObject& o) {
  // A missile is shot down through its hit box.
  if (const auto* missile = o.Get<game::BossBullet>(); missile && !missile->hitBox.empty() && missile->hitBox[0])
    return missile->hitBox[0]->bounds().center;
  // A boss is hurt through its hit boxes, which change with its form (a
  // fortress's towers once its body has closed): the middle of the open one
  // nearest the player's eye.
  if (IsBoss(o)) {
    const game::PlayerController* p = game::PlayerController::GetInstance().get();
    const platform::SceneObject* eye = p ? (p->TheCam.get() ? p->TheCam.get() : &p->object()) : &o;
    const platform::Vec3 from = eye->transform().position();
    const platform::Collider* open = nullptr;
    float nearest = 0;
    for (const platform::Collider* c : o.GetAllInChildren<platform::Collider>()) {
      if (!c->enabled() || c->object().name().find("boss") == std::string::npos) continue;
      const float d = (c->bounds().center - from).magnitude();
      if (!open || d < nearest) {
        open = c;
        nearest = d;
      }
    }
    if (open) return open->bounds().center;
  }
  // The middle of its hit box (a helicopter's flies high above its object),
  // else a man's chest.
  if (const auto* box = o.Get<platform::Collider>(); box && box->enabled()) return box->bounds().center;
  return o.transform().position() + platform::Vec3{0, 1.0f, 0};
}

bool ShooterPlayer::InSight(const game::PlayerController& p, const platform::SceneObject& o, bool sparePassersBy) {
  // From the player's eye to the target's chest, nothing that stops a bullet
  // (and, when they are spared, no live passer-by).
  const platform::SceneObject* eye = p.TheCam.get() ? p.TheCam.get() : &p.object();
  const platform::Vec3 from = eye->transform().position();
  const platform::Vec3 to = AimPoint(o) - from;
  const float reach = to.magnitude();
  if (reach < 1e-3f) return true;
  for (const auto& hit : platform::Physics::RayCastAll(from, to / reach, reach)) {
    const platform::SceneObject* hitObject = hit.object();
    if (!hitObject || hitObject == &o) continue;
    if (hitObject->name().find("_block") != std::string::npos) return false;
    if (sparePassersBy && IsPasserBy(*hitObject)) return false;
  }
  return true;
}

bool ShooterPlayer::IsPasserBy(const platform::SceneObject& o) {
  if (const auto* v = o.Get<game::VillagerScript>()) return v->isAlive;
  if (const auto* c = o.Get<game::VillagerCarScript>()) return c->isAlive;
  return false;
}

bool ShooterPlayer::AnyEnemyLeft() {
  auto alive = [](const std::vector<platform::Ref<game::NPCScript>>& list) {
    for (auto& r : list)
      if (auto* n = r.get(); n && n->isAlive && n->isEnemy) return true;
    return false;
  };
  if (auto* center = game::EnemyCenter::GetInstance().get()) {
    if (alive(center->enemy_list) || center->isAutoSpwan || !center->GetAliveCarList().empty() ||
        !center->GetAliveBossList().empty())
      return true;
  }
  if (auto* run = Run()) {
    if (alive(run->NPC)) return true;
    for (auto& t : run->trigger)
      if (auto* p = t.get(); p && (alive(p->GetNpc()) || p->spwanLimit > p->spwanedAmount)) return true;
  }
  auto* frame = game::StageDramaScript::GetInstance().get();
  if (auto* mp = frame ? frame->GetMissionPoint() : nullptr)
    for (auto& t : mp->triggerPoint)
      if (auto* p = t.get(); p && alive(p->GetNpc())) return true;
  return false;
}

void ShooterPlayer::GiveUpWhenIdle(double limit) {
  game::FPSGameCanter* run = Run();
  // Progress starts the wait over.
  if (run->CurrentProgress != idleProgress_ || idleSince_ < 0) {
    idleSince_ = Now();
    idleProgress_ = run->CurrentProgress;
    return;
  }
  if (Now() - idleSince_ < limit) return;
  // A stage that offers nothing to fight or reach is given up.
  GiveUp();
}

platform::SceneObject* ShooterPlayer::StandPoint(platform::Vec3 at) const {
  auto* frame = game::StageDramaScript::GetInstance().get();
  auto* mp = frame ? frame->GetMissionPoint() : nullptr;
  if (!mp) return nullptr;
  // A timer point still to stand in: the arrow's first, else the nearest.
  auto open = [](game::TriggerPointScript* t) {
    return t && t->isAlive && t->poinType == game::PointType::timer && t->object().activeInHierarchy();
  };
  // The arrow's point, when standing there does something: a timer or a
  // checkpoint (when the car is gone). The arrow also finds points that
  // hold no action, and standing in one would wait for ever.
  if (auto* player = Player())
    if (auto* arrow = player->ArrowTarget.get())
      if (auto* t = arrow->Get<game::TriggerPointScript>();
          t && t->isAlive && arrow->activeInHierarchy() &&
          (t->poinType == game::PointType::timer || t->poinType == game::PointType::checkPoint_ClearMan))
        return &t->object();
  platform::SceneObject* nearest = nullptr;
  float best = 0;
  for (auto& ref : mp->triggerPoint) {
    game::TriggerPointScript* t = ref.get();
    if (!open(t)) continue;
    const float d = (t->transform().position() - at).magnitude();
    if (!nearest || d < best) {
      nearest = &t->object();
      best = d;
    }
  }
  return nearest;
}

void ShooterPlayer::EndStage(bool won) {
  game::FPSGameCanter* run = Run();
  hands_.ReleaseAll();
  givingUp_ = false;
  auto profile = game::StaticHelper::GetUserProfile();
  // A stage played only to come fresh to a kept one is left on purpose, not lost.
  current_.result = won ? "won" : leadingIn_ ? "left" : "lost";
  current_.progress = run ? run->CurrentProgress : 0;
  doneProgress_ += current_.progress;
  current_.coinsPaid = (profile ? profile->getUserCoins() : 0) - coinsBefore_;
  // The experience the profile gained; a level reached starts it over, and
  // then only the levels are counted.
  const int32_t level = profile ? profile->getUserLevel() : 0;
  current_.expPaid = profile && level == levelBefore_ ? std::max<int64_t>(0, profile->getUserExp() - expBefore_) : 0;
  levelsGained_ += std::max(0, level - levelBefore_);
  current_.seconds = phase_ == Phase::Fight ? Now() - phaseSince_ : 0;
  totalCoins_ += current_.coinsPaid;
  if (current_.stage != game::FPSGameCanter::kTutorStage) {
    const std::string name = arenaStarted_ ? "arena" : challengeStarted_ ? "R" + std::to_string(current_.stage)
                                                                           : std::to_string(current_.stage);
    results_ += (results_.empty() ? "" : " ") + name + ":" + current_.result;
    // A line a stage in the run's log, to read where a run spends its time and what pays.
    platform::Log::Infof("ShooterPlayer: {} {} at {:.0f} s after {:.0f} s: {} coins paid, {} held, fuel {}, level {}",
                         name, current_.result, Now(), current_.seconds, current_.coinsPaid,
                         profile ? profile->getUserCoins() : 0, game::StaticHelper::GetPlayerFuel(), level);
  }
  totalExp_ += current_.expPaid;
  if (current_.stage == game::FPSGameCanter::kTutorStage) {
    ++tutorFights_;
  } else {
    ++played_;
    if (won)
      ++won_;
    else if (!leadingIn_)
      ++lost_;
    if (won && !challengeStarted_ && !arenaStarted_) highestWon_ = std::max(highestWon_, current_.stage);
    // What the try paid a second, to choose the errands at a wall by.
    if (!arenaStarted_ && !leadingIn_ && current_.stage >= 1)
      payRate_[challengeStarted_ ? -current_.stage : current_.stage] =
          won ? static_cast<double>(std::max<int64_t>(0, current_.coinsPaid)) / (current_.seconds + kErrandOverhead) : 0.0;
    if (won && bossSeen_) ++bossesBeaten_;
    if (challengeStarted_) {
      (won ? challengesWon_ : challengesLost_)++;
      // The next try of this challenge one step harder after a win, easier after a loss.
      if (current_.stage >= 1 && current_.stage <= 3) {
        int32_t& d = challengeDifficulty_[current_.stage - 1];
        d = std::clamp(d + (won ? 1 : -1), 1, 3);
      }
    }
    if (arenaStarted_) {
      ++arenasPlayed_;
      arenaBestScore_ = std::max<int64_t>(arenaBestScore_, static_cast<int64_t>(run ? run->found_score : 0));
    }
  }
  bossSeen_ = false;
  bossSince_ = -1;
  bossWatched_ = false;
  stallSince_ = -1;
  phase_ = Phase::Result;
  phaseSince_ = Now();
}

std::vector<WorldPlayer::SummaryLine> ShooterPlayer::SummaryLines() const {
  std::vector<SummaryLine> lines = {
      {"stagesPlayed", int64_t{played_}},
      {"leadIns", leadIns_},
      {"leadInsLeft", leadsLeft_},
      {"replays", replays_},
      {"stagesWon", int64_t{won_}},
      {"skillPageVisits", skillPageVisits_},
      {"skillLevelsBought", skillLevelsBought_},
      {"skillResets", skillResets_},
      {"stagesLost", int64_t{lost_}},
      {"stageKind", std::string(kind_ == Kind::Map ? "map" : kind_ == Kind::Challenge ? "challenge" : "arena")},
      {"stage", int64_t{current_.stage}},
      {"difficulty", int64_t{difficulty_}},
      {"stageResult", current_.result.empty() ? std::string("not set up") : current_.result},
      {"stageProgress", current_.progress},
      {"stageTarget", current_.target},
      {"stageCoins", current_.coinsPaid},
      {"stageExp", current_.expPaid},
      {"stageSeconds", std::round(current_.seconds * 1000.0) / 1000.0},
      {"coinsPaid", totalCoins_},
      {"expPaid", totalExp_},
      {"stageResults", results_},
      {"kills", Kills() - killsBefore_},
      {"stagesUnbuilt", unbuilt_},
      {"stagesGivenUp", givenUp_},
      {"medkitsUsed", medkitsUsed_},
      {"reloads", reloads_},
      {"gunSwitches", gunSwitches_},
      {"shotgunSwitches", shotgunSwitches_},
      {"boardings", boardings_},
      {"scopeTaps", scopeTaps_},
      {"heliLeaves", heliLeaves_},
      {"heliLandings", heliLandings_},
      {"heliRockets", rocketsFired_},
      {"revivesWatched", revivesWatched_},
      {"revivesRefused", revivesRefused_},
      {"gunSkills", gunSkills_},
      {"baseVisits", baseVisits_},
      {"shopsOpened", shopsOpened_},
      {"upgradesQueued", upgradesQueued_},
      {"medkitsQueued", medkitsQueued_},
      {"bombsQueued", bombsQueued_},
      {"carUpgradesQueued", carUpgradesQueued_},
      {"gunsBought", gunsBought_},
      {"gunsWorn", gunsWorn_},
      {"carsBought", carsBought_},
      {"carsTaken", carsTaken_},
      {"bombsWorn", bombsWorn_},
      {"medkitsWorn", medkitsWorn_},
      {"bombsThrown", bombsThrown_},
      {"spareBombsQueued", spareBombsQueued_},
      {"restockErrands", restockErrands_},
      {"rocketsLaunched", rocketsLaunched_},
      {"boxesPacked", boxesPacked_},
      {"bossStrafes", bossStrafes_},
      {"bossWatches", bossWatches_},
      {"coffees", coffees_},
      {"shopLevelsQueued", shopLevelsQueued_},
      {"jobsSkipped", jobsSkipped_},
      {"shopLevelsSkipped", shopLevelsSkipped_},
      {"skipGemsSpent", skipGemsSpent_},
      {"finishPricesLooked", finishPricesLooked_},
      {"refundsLooked", refundsLooked_},
      {"upgradesCancelled", upgradesCancelled_},
      {"levelPricesLooked", levelPricesLooked_},
      {"allyRewardsClosed", allyRewardsClosed_},
      {"slotsLooked", slotsLooked_},
      {"optionVisits", optionVisits_},
      {"optionToggles", optionToggles_},
      {"languageSwitches", languageSwitches_},
      {"cloudPresses", cloudPresses_},
      {"levelUpsClosed", levelUpsClosed_},
      {"baseCoinsSpent", baseCoinsSpent_},
      {"tutorPresses", tutorPresses_},
      {"tutorFights", tutorFights_},
      {"tutorCoinsSpent", tutorCoinsSpent_},
      {"mapStarts", mapStarts_},
      {"directStarts", directStarts_},
      {"fuelWaits", fuelWaits_},
      {"sidePanelsClosed", sidePanelsClosed_},
      {"sidePanelsLooked", sidePanelsLooked_},
      {"resShopVisits", resShopVisits_},
      {"fuelSpent", fuelSpent_},
      {"fuelShopVisits", fuelShopVisits_},
      {"fuelVideos", fuelVideos_},
      {"fuelRefills", fuelRefills_},
      {"coinVideos", coinVideos_},
      {"gemVideos", gemVideos_},
      {"highestStage", int64_t{highestWon_}},
      {"bossesBeaten", bossesBeaten_},
      {"challengesWon", challengesWon_},
      {"challengesLost", challengesLost_},
      {"arenasPlayed", arenasPlayed_},
      {"arenaBestScore", arenaBestScore_},
      {"levelsGained", levelsGained_},
      {"stalledAt", watchdog_.stalledAt()},
  };
  if (auto profile = game::StaticHelper::GetUserProfile()) {
    lines.push_back({"floor", int64_t{profile->getUserCurrentFloor()}});
    lines.push_back({"tutorStatus", game::StaticHelper::GetUserSetting(game::UserKey::TutorStatus)->getDoubleValue()});
    lines.push_back({"coins", profile->getUserCoins()});
    lines.push_back({"gems", int64_t{profile->getUserDiamond()}});
    lines.push_back({"fuel", int64_t{game::StaticHelper::GetPlayerFuel()}});
  }
  return lines;
}

int64_t ShooterPlayer::ProgressMark() const {
  // Stages played, tutorial presses and fights, the progress of the stages
  // played and of the one in play in tenths, kills, and the fuel a wait for
  // it brings.
  game::FPSGameCanter* run = Run();
  const double progress = doneProgress_ + (phase_ == Phase::Fight && run ? run->CurrentProgress : 0);
  return int64_t{played_} * 1000000 + tutorPresses_ * 1000 + tutorFights_ * 100000 +
         static_cast<int64_t>(std::lround(progress * 10)) + Kills() * 7 + fuelGained_ * 13;
}

}  // namespace content
