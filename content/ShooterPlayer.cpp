#include "ShooterPlayer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "PlayerInput.h"
#include "platform/base/Log.h"
#include "platform/base/Math.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/device/Settings.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "profile/UserWeapon.h"
#include "rules/StaticHelper.h"
#include "shooter/ShooterStage.h"
#include "shooter/actors/EnemyCenter.h"
#include "shooter/actors/PoliceCarController.h"
#include "shooter/actors/TheHighwayScript.h"
#include "shooter/actors/VehicleScript.h"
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
#include "shooter/base/DisplayPanelScript.h"
#include "shooter/base/ItemListController.h"
#include "shooter/base/RealRoomScript.h"
#include "shooter/base/TheBaseScript.h"
#include "shooter/base/TutorScript.h"
#include "shooter/worldmap/MapPointScript.h"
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
      // The start on the stage cover.
      if (Now() - phaseSince_ >= kCoverSeconds) {
        run->StartGame();
        phase_ = Phase::Fight;
        phaseSince_ = Now();
      }
      break;
    case Phase::Fight: Fight(); break;
    case Phase::Result:
      if (Now() - phaseSince_ >= kResultSeconds) {
        auto* hud = game::BattleUIManager::GetInstance().get();
        if (current_.result == "won") {
          // The complete cover's next shows once its counters ran.
          const bool shown = !hud || !hud->Close_NextStage.get() || hud->Close_NextStage->activeInHierarchy();
          if (shown) {
            run->NextStage();
          } else if (Now() - phaseSince_ < kNextWait) {
            break;
          } else {
            run->ExitGame();  // the cover's close, when next never shows
          }
        } else {
          run->ExitGame();
        }
        phase_ = Phase::Between;
        phaseSince_ = Now();
      }
      break;
    case Phase::Between:
      if (Now() - phaseSince_ >= kBetweenSeconds && !done()) {
        if (current_.stage != game::FPSGameCanter::kTutorStage && kind_ == Kind::Map) ++stage_;
        phase_ = Phase::Base;
        baseStep_ = 0;
        phaseSince_ = Now();
      }
      break;
    case Phase::Idle: break;
  }
}

void ShooterPlayer::AfterFrame() {
  if (phase_ != Phase::Fight) return;
  game::FPSGameCanter* run = Run();
  if (!run) return;
  current_.progress = run->CurrentProgress;
  current_.seconds = Now() - phaseSince_;
  if (!run->IsGameStarted()) EndStage(run->isWin);
}

bool ShooterPlayer::PressTutor() {
  auto* room = game::RealRoomScript::GetInstance().get();
  game::TutorScript* tutor = room ? room->tutor.get() : nullptr;
  if (!tutor || !tutor->object().activeInHierarchy()) return false;
  if (!tutor->canPress) return true;
  if (tutor->stageNo == 900) {
    // The name inputter: the player types its name and confirms.
    if (auto* name = tutor->name.get()) name->SetText("Scripted");
    tutor->InputName();
    ++tutorPresses_;
    return true;
  }
  auto* press = tutor->ScreenPress.get();
  if (!press || !press->object().activeInHierarchy()) return true;
  // The press that starts the tutorial's fight finds the player ready.
  if (tutor->stageNo == 2000) PrepareStage();
  const int64_t coins = game::StaticHelper::GetUserProfile()->getUserCoins();
  tutor->PressNext();
  tutorCoinsSpent_ += coins - game::StaticHelper::GetUserProfile()->getUserCoins();
  ++tutorPresses_;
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
  if (PlayerInput::PressButton(*exit)) bonusPressedAt_ = Now();
  return true;
}

void ShooterPlayer::VisitBase() {
  auto* room = game::RealRoomScript::GetInstance().get();
  if (!room) {
    phase_ = Phase::SetUp;  // no base room in the scene: straight to the stage
    return;
  }
  if (CloseLoginBonus()) return;
  if (Now() - phaseSince_ < kBaseStep) return;
  phaseSince_ = Now();
  // The medicine shop every other visit, once the tutorial has lit it.
  auto* base = game::TheBaseScript::GetInstance().get();
  const bool medicine = baseVisits_ % 2 == 1 && (!base || base->GetShopLight(game::UserKey::Shop::Medicine));
  const int32_t shop = medicine ? game::UserKey::Shop::Medicine : game::UserKey::Shop::Weapon;
  switch (baseStep_++) {
    case 0:
      // The first visit sets the screen up: header, shop clock, boosts, fuel recovery.
      if (baseVisits_ == 0) room->Setup();
      room->Switch(true);
      break;
    case 1:
      if (room->PressShop(shop)) ++shopsOpened_;
      break;
    case 2: ShopAction(shop); break;
    case 3:
      if (room->ZoomedInId >= 0) room->PressShopInUIExit();
      break;
    case 4:
      if (kind_ == Kind::Map) {
        room->PressWorld();
        break;
      }
      // Challenges and the arena are set up as asked.
      ++baseVisits_;
      room->Switch(false);
      if (base) base->Switch(false);
      ++directStarts_;
      phase_ = Phase::SetUp;
      break;
    default: {
      // Too little fuel for the stage: the base waits for the recovery.
      auto* map = game::WorldMapScript::GetInstance().get();
      game::MapPointScript* point = nullptr;
      if (map)
        for (auto& region : map->pointLists)
          for (auto& [k, ref] : region)
            if (ref && ref->object().name() == std::to_string(stage_)) point = ref.get();
      if (map && point && point->object().activeInHierarchy()) {
        // Once chosen, the stage stays chosen while the fuel recovers: a
        // player waits instead of pressing its point again and again.
        if (!waitingFuel_) {
          map->PressStage(point->object());
          map->SetDiff(difficulty_);
        }
        if (game::StaticHelper::GetPlayerFuel() < map->PlayCost()) {
          if (!waitingFuel_) ++fuelWaits_;
          waitingFuel_ = true;  // and looks again next step
          return;
        }
        waitingFuel_ = false;
        ++baseVisits_;
        if (StartFromMap()) return;
      } else {
        ++baseVisits_;
      }
      // The map does not offer this stage yet: it is set up as asked.
      if (map) map->PressBase();
      room->Switch(false);
      if (base) base->Switch(false);
      ++directStarts_;
      phase_ = Phase::SetUp;
      break;
    }
  }
}

void ShooterPlayer::ShopAction(int32_t shop) {
  auto* room = game::RealRoomScript::GetInstance().get();
  auto* list = room ? room->itemListController.get() : nullptr;
  auto* panel = room ? room->displayPanelScript.get() : nullptr;
  if (!list || !panel) return;
  auto profile = game::StaticHelper::GetUserProfile();
  game::UserShop& record = *profile->getUserShopMap()->at(shop);
  const int64_t coins = profile->getUserCoins();
  const size_t jobs = record.getProduceQueue()->size();
  if (shop == game::UserKey::Shop::Weapon) {
    // The first owned gun of the list, shown in the panel, then its upgrade.
    for (auto& w : list->theList) {
      if (w->getLevel() < 1) continue;
      panel->Setup(shop, w);
      panel->PressUpgrade();
      break;
    }
    if (record.getProduceQueue()->size() > jobs) ++upgradesQueued_;
  } else {
    panel->PressProduce();
    if (record.getProduceQueue()->size() > jobs) ++medkitsQueued_;
  }
  baseCoinsSpent_ += coins - profile->getUserCoins();
}

bool ShooterPlayer::StartFromMap() {
  auto* map = game::WorldMapScript::GetInstance().get();
  game::FPSGameCanter* run = Run();
  if (!map || !run || !Player()) return false;
  const int32_t fuel = game::StaticHelper::GetPlayerFuel();
  PrepareStage();
  if (!map->PressPlay()) return false;
  fuelSpent_ += fuel - game::StaticHelper::GetPlayerFuel();
  map->PressBase();
  ++mapStarts_;
  StageSetUp();
  return true;
}

void ShooterPlayer::PrepareStage() {
  game::PlayerController* player = Player();
  if (auto* map = game::WorldMapScript::GetInstance().get()) map->SetDiff(difficulty_);
  auto profile = game::StaticHelper::GetUserProfile();
  coinsBefore_ = profile ? profile->getUserCoins() : 0;
  expBefore_ = profile ? profile->getUserExp() : 0;
  player->Setup();
  player->SetHP(game::StaticHelper::GetCurrentMaxHp());
  player->ResetCharacter();
  player->SetWalkMode(true);
  player->SwitchCamera(true);
  Body(*player).SetPosition({0, 0, 0});
  Body(*player).SetRotation(platform::Quat::identity());
  // The HUD the last exit closed.
  if (auto* hud = game::BattleUIManager::GetInstance().get()) hud->SwitchOn();
}

void ShooterPlayer::StageSetUp() {
  game::FPSGameCanter* run = Run();
  idleSince_ = -1;
  current_ = {.stage = stage_, .result = "playing", .target = run->CurrentTarget};
  phase_ = Phase::Cover;
  phaseSince_ = Now();
  // A stage whose target is already met ends in its set-up.
  if (run->isWin) {
    phase_ = Phase::Fight;
    EndStage(true);
  }
}

void ShooterPlayer::SetUpStage() {
  PrepareStage();
  if (kind_ == Kind::Arena)
    Run()->Setup_Arena(difficulty_);
  else
    Run()->Setup(stage_, difficulty_, kind_ == Kind::Challenge);
  StageSetUp();
}

void ShooterPlayer::Fight() {
  game::FPSGameCanter* run = Run();
  game::PlayerController& p = *Player();
  auto* stick = game::JoyStickScript::GetInstance().get();
  if (!run->IsGameStarted()) return;
  // In the tutorial's fight the player holds fire while the tutorial talks
  // (its press shows); between talks it waits for the player to down the
  // gangster it has sent, so the player fights then.
  if (current_.stage == game::FPSGameCanter::kTutorStage) {
    auto* room = game::RealRoomScript::GetInstance().get();
    game::TutorScript* tutor = room ? room->tutor.get() : nullptr;
    auto* press = tutor ? tutor->ScreenPress.get() : nullptr;
    if (tutor && tutor->object().activeInHierarchy() && tutor->stageNo < 4100 && press &&
        press->object().activeInHierarchy()) {
      if (stick) stick->inputVector = {};
      p.autoShoot = p.IsPressingToShot = false;
      return;
    }
  }
  if (!p.IsAlive) {
    // The dying cover: no revive, the stage is given up.
    if (stick) stick->inputVector = {};
    p.autoShoot = p.IsPressingToShot = false;
    run->StageLose();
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
    if (stick) stick->inputVector = {};
    p.autoShoot = p.IsPressingToShot = false;
    ++givenUp_;
    stallSince_ = -1;
    run->StageLose();
    return;
  }
  // A medkit from the first slot that holds one. Seated, the car's shield
  // takes the hits and the medkit's healing, so the shield is watched.
  const bool shielded = p.IsCarSeated() || p.IsTankCart;
  const float& guard = shielded ? p.Shield : p.Health;
  const float guardMax = shielded ? p.MaxShield : p.MaxHealth;
  if (guard < kLowHealth * guardMax) {
    for (size_t slot = 0; slot < p.supItem.size(); ++slot) {
      auto& item = p.supItem[slot];
      if (item && item->getType() == game::UserKey::ItemType::Medicine && item->getAmount() > 0) {
        const float before = guard;
        if (slot == 0) p.PressItem1();
        if (slot == 1) p.PressItem2();
        if (slot == 2) p.PressItem3();
        if (guard > before) ++medkitsUsed_;
        break;
      }
    }
  }
  // A reset leaves the close-combat weapon in hand: a gun with rounds is
  // taken back (the switch passes over an empty one on its way).
  if (p.currentWeaponNumber == -1 && !p.IsSwitchingWeapon && p.reloading == 0 && !p.IsRPGShown() &&
      ((p.theWeapon1 && p.weapon1_frontCap + p.weapon1_MaxCap > 0) ||
       (p.theWeapon2 && p.weapon2_frontCap + p.weapon2_MaxCap > 0))) {
    p.PressSwitchGun();
    ++gunSwitches_;
    reloadTried_ = false;
  }
  // A car or helicopter the stage offers is boarded through the HUD's button.
  if (auto* hud = game::BattleUIManager::GetInstance().get())
    if (auto* enter = hud->EnterCarBtn.get(); enter && enter->activeInHierarchy()) {
      hud->PressEnterCar();
      ++boardings_;
    }
  // The nearest live enemy: soldiers anywhere on the stage, enemy vehicles
  // and bosses; without one in reach, the guide arrow's point to stand in.
  platform::Transform& body = Body(p);
  const platform::Vec3 at = body.position();
  platform::SceneObject* target = nullptr;
  float best = 0;
  auto consider = [&](platform::SceneObject* o) {
    if (!o || !o->activeInHierarchy()) return;
    const float d = (o->transform().position() - at).magnitude();
    if ((!target || d < best) && InSight(p, *o)) {
      target = o;
      best = d;
    }
  };
  auto* frame = game::StageDramaScript::GetInstance().get();
  const bool villagersCount =
      frame && frame->GetProgressType() == game::UserKey::StageProgressType::KillVillager;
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
  // The tutorial's two gangsters stand in no list; it sends them one at a time.
  if (current_.stage == game::FPSGameCanter::kTutorStage)
    if (auto* room = game::RealRoomScript::GetInstance().get(); room && room->tutor.get())
      for (auto* ref : {&room->tutor->npc1, &room->tutor->npc2})
        if (auto* o = ref->get())
          if (auto* n = o->Get<game::NPCScript>(); n && n->isAlive) consider(o);
  const bool walking = p.playerMode == game::PlayerController::Mode::Walking && !p.IsCarSeated();
  platform::SceneObject* point = walking ? StandPoint(at) : nullptr;
  if (point && (!target || best > kEngageDistance)) {
    // Walk into the point and stand there; the sight stays level. A walk
    // that gets nowhere (a wall in the way) and brings no progress is
    // given up after the long wait.
    if ((at - walkFrom_).magnitude() > kStandDistance) {
      walkFrom_ = at;
      idleSince_ = -1;
    } else {
      GiveUpWhenIdle(kIdleGiveUpLong);
    }
    const platform::Vec3 to = point->transform().position() - at;
    const float yaw = platform::Math::Atan2(to.x, to.z) * platform::Math::Rad2Deg;
    if (auto* turn = p.RotateBody.get())
      turn->transform().SetRotation(platform::Quat::Euler({0, yaw, 0}));
    else
      body.SetEulerAngles({0, yaw, 0});
    if (auto* cam = p.TheCam.get()) cam->transform().SetRotation(platform::Quat::Euler({0, yaw, 0}));
    if (stick) stick->inputVector = to.magnitude() > kStandDistance ? platform::Vec3{0, 0, 1} : platform::Vec3{};
    if (p.IsPressingToShot) p.ReleaseFire(), p.IsPressingToShot = false;
    return;
  }
  if (!target) {
    if (stick) stick->inputVector = {};
    p.autoShoot = p.IsPressingToShot = false;
    // Seated, the car or helicopter still has its route to go, and hidden
    // soldiers still wait at their points: those get the longer wait.
    GiveUpWhenIdle(walking && !AnyEnemyLeft() ? kIdleGiveUp : kIdleGiveUpLong);
    return;
  }
  idleSince_ = -1;
  const platform::Vec3 to = target->transform().position() - at;
  // Turn the body toward it and the sight onto its chest.
  const float yaw = platform::Math::Atan2(to.x, to.z) * platform::Math::Rad2Deg;
  // The turning body walks where it faces, whatever its parents' turns.
  if (auto* turn = p.RotateBody.get())
    turn->transform().SetRotation(platform::Quat::Euler({0, yaw, 0}));
  else
    body.SetEulerAngles({0, yaw, 0});
  if (auto* cam = p.TheCam.get()) {
    // Whatever the sway and shake did to the sight, it is put back on the chest.
    const platform::Vec3 chest = AimPoint(*target);
    const platform::Vec3 look = chest - cam->transform().position();
    if (look.magnitude() > 1e-3f) cam->transform().SetRotation(platform::Quat::LookRotation(look.normalized()));
  }
  const float range = p.getCurrentGunDistance();
  // Close enough to hit with the weapon in hand.
  const bool closeCombat = p.currentWeaponNumber == -1;
  const float keep = closeCombat ? kCloseCombatDistance : range > 0 ? std::min(kKeepDistance, range * 0.8f) : kKeepDistance;
  // On foot or flying, it closes in; at the wheel it steers at the target; a
  // gunner's seat leaves the driving to the car.
  const bool flying = p.GetIsDrivingHeli();
  if (stick) stick->inputVector = (walking || flying) && best > keep ? platform::Vec3{0, 0, 1} : platform::Vec3{};
  if (auto* car = game::CarController::GetInstance().get(); stick && p.IsDrivingCar && car) {
    const platform::Vec3 ahead = car->transform().forward();
    const float turn = platform::Math::Atan2(ahead.x * to.z - ahead.z * to.x, ahead.x * to.x + ahead.z * to.z);
    // Positive: the target lies to the left of the bonnet.
    const float steer = std::clamp(-turn * platform::Math::Rad2Deg / 45.0f, -1.0f, 1.0f);
    stick->inputVector = {steer, 0, best > kKeepDistance ? 1.0f : 0.3f};
  }
  const bool inRange = range <= 0 || best <= range;
  if (p.bullet >= 1) {
    reloadTried_ = false;
  } else if (!p.CheckReloading()) {
    // A reload that brought nothing means the reserve is spent: next weapon.
    if (reloadTried_) {
      p.PressSwitchGun();
      ++gunSwitches_;
      reloadTried_ = false;
    } else {
      p.PressReload();
      ++reloads_;
      reloadTried_ = true;
    }
  }
  // Held fire: the gun shoots whenever its sight finds the target in reach.
  if (inRange && !p.IsPressingToShot) p.PressFire();
  // The gun's skill, through its button, whenever it is ready and the sight
  // is on a target in reach.
  if (inRange && p.aimTarget.get() && p.bullet >= 1) PressGunSkill(p);
  if (!inRange && p.IsPressingToShot) p.ReleaseFire(), p.IsPressingToShot = false;
}

int32_t ShooterPlayer::TutorStep() const {
  if (current_.stage != game::FPSGameCanter::kTutorStage) return 0;
  auto* room = game::RealRoomScript::GetInstance().get();
  game::TutorScript* tutor = room ? room->tutor.get() : nullptr;
  return tutor ? tutor->stageNo : 0;
}

void ShooterPlayer::PressGunSkill(game::PlayerController& p) {
  auto* hud = game::BattleUIManager::GetInstance().get();
  auto* button = hud ? hud->GunSkillBtn.get() : nullptr;
  if (!button || !button->activeInHierarchy()) return;
  // Ready: a gun in hand (not the close-combat weapon) with a skill left.
  if (p.currentWeaponNumber < 0 || p.reloading != 0 || p.IsSkilling || p.IsSwitchingWeapon) return;
  int32_t& left = p.currentWeaponNumber == 0 ? p.gunSkillLeft_1 : p.gunSkillLeft_2;
  if (left < 1) return;
  const int32_t before = left;
  hud->PressWeaponSkill();
  if (left < before) ++gunSkills_;
}

platform::Vec3 ShooterPlayer::AimPoint(const platform::SceneObject& o) {
  // The middle of its hit box (a helicopter's flies high above its object),
  // else a man's chest.
  if (const auto* box = o.Get<platform::Collider>(); box && box->enabled()) return box->bounds().center;
  return o.transform().position() + platform::Vec3{0, 1.0f, 0};
}

bool ShooterPlayer::InSight(const game::PlayerController& p, const platform::SceneObject& o) {
  // From the player's eye to the target's chest, nothing that stops a bullet.
  const platform::SceneObject* eye = p.TheCam.get() ? p.TheCam.get() : &p.object();
  const platform::Vec3 from = eye->transform().position();
  const platform::Vec3 to = AimPoint(o) - from;
  const float reach = to.magnitude();
  if (reach < 1e-3f) return true;
  for (const auto& hit : platform::Physics::RayCastAll(from, to / reach, reach))
    if (const auto* hitObject = hit.object(); hitObject && hitObject->name().find("_block") != std::string::npos)
      return false;
  return true;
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
  ++givenUp_;
  idleSince_ = -1;
  run->StageLose();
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
  if (auto* stick = game::JoyStickScript::GetInstance().get()) stick->inputVector = {};
  if (auto* p = Player()) p->autoShoot = p->IsPressingToShot = false;
  auto profile = game::StaticHelper::GetUserProfile();
  current_.result = won ? "won" : "lost";
  current_.progress = run ? run->CurrentProgress : 0;
  current_.coinsPaid = (profile ? profile->getUserCoins() : 0) - coinsBefore_;
  // A level reached starts the experience over, so a won stage's pay is
  // read from the rule the run pays by (the car with gun type 1 adds a tenth).
  current_.expPaid = 0;
  if (won && run) {
    int32_t gun = -1;
    try {
      gun = game::StaticHelper::GetUserCurentCar()->getGunType();
    } catch (const std::out_of_range&) {
    }
    const float e = static_cast<float>(run->isTutorStage ? game::StaticHelper::GetStageExp_T(run->stage)
                                                         : game::StaticHelper::GetStageExp(run->stage));
    current_.expPaid = static_cast<int64_t>(std::trunc(gun == 1 ? e * 1.1f : e));
  }
  current_.seconds = phase_ == Phase::Fight ? Now() - phaseSince_ : 0;
  totalCoins_ += current_.coinsPaid;
  if (current_.stage != game::FPSGameCanter::kTutorStage)
    results_ += (results_.empty() ? "" : " ") + std::to_string(current_.stage) + ":" + current_.result;
  totalExp_ += current_.expPaid;
  if (current_.stage == game::FPSGameCanter::kTutorStage) {
    ++tutorFights_;
  } else {
    ++played_;
    (won ? won_ : lost_)++;
  }
  stallSince_ = -1;
  phase_ = Phase::Result;
  phaseSince_ = Now();
}

std::vector<WorldPlayer::SummaryLine> ShooterPlayer::SummaryLines() const {
  std::vector<SummaryLine> lines = {
      {"stagesPlayed", int64_t{played_}},
      {"stagesWon", int64_t{won_}},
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
      {"boardings", boardings_},
      {"gunSkills", gunSkills_},
      {"baseVisits", baseVisits_},
      {"shopsOpened", shopsOpened_},
      {"upgradesQueued", upgradesQueued_},
      {"medkitsQueued", medkitsQueued_},
      {"baseCoinsSpent", baseCoinsSpent_},
      {"tutorPresses", tutorPresses_},
      {"tutorFights", tutorFights_},
      {"tutorCoinsSpent", tutorCoinsSpent_},
      {"mapStarts", mapStarts_},
      {"directStarts", directStarts_},
      {"fuelWaits", fuelWaits_},
      {"fuelSpent", fuelSpent_},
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

}  // namespace content
