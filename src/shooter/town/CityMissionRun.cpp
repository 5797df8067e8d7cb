// The town mission run: from the popup's play button to the result panel or
// the player's death.
#include <cmath>
#include <string>

#include "app/AdsManager.h"
#include "data/UserSetting.h"
#include "fx/SoundHandler.h"
#include "fx/texts/GameText.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/nav/NavAgent.h"
#include "profile/StageAnalyticsManager.h"
#include "profile/UserKey.h"
#include "rules/StaticHelper.h"
#include "rules/VelkFormula.h"
#include "shooter/actors/EnemyCenter.h"
#include "shooter/actors/MissionPointScript.h"
#include "shooter/actors/NPCScript.h"
#include "shooter/actors/NPCStandScript.h"
#include "shooter/actors/NPCorder.h"
#include "shooter/actors/VehicleScript.h"
#include "shooter/run/BattleUIManager.h"
#include "shooter/run/BetterCameraManager.h"
#include "shooter/run/CarController.h"
#include "shooter/run/FPSGameCanter.h"
#include "shooter/run/HeliController.h"
#include "shooter/run/PlayerController.h"
#include "shooter/town/BigMapCenter.h"
#include "shooter/town/BigMapViewScript.h"
#include "shooter/town/CityMissionScript.h"
#include "shooter/town/CityObjectScript.h"
#include "shooter/town/CutSceneScript.h"
#include "shooter/town/MapDataHolder.h"
#include "shooter/town/MapGuideLine.h"
#include "shooter/town/Map1TutorScript.h"

namespace game {
namespace {

using K = UserKey::StageProgressType;

// These three lookups can return null, so callers test the pointer each time and skip the step
// when the screen piece is missing.
BattleUIManager* Hud() { return BattleUIManager::GetInstance().get(); }
PlayerController* Player() { return PlayerController::GetInstance().get(); }
CutSceneScript* Cut() { return CutSceneScript::GetInstance().get(); }

// The black cover's fade, or the step at once without a HUD.
void Black(std::function<void()> step) {
  // With a HUD the step is handed over and may run after the caller has returned, so steps that
  // need the director capture a Ref and test it. Without a HUD the step has already run by the
  // time this returns.
  if (auto* hud = Hud())
    hud->OpenBlack(std::move(step), CityMissionScript::kBlackTime);
  else
    step();
}

// The walk UI and the screen lock are opposites: switching the controls on shows the UI and
// unlocks the player, switching them off does both in reverse.
void StreetControls(bool on) {
  if (auto* hud = Hud()) hud->SwitchStreetWalkUI(on);
  if (auto* p = Player()) p->SetLockScreen(!on);
}

void NextMissionTarget() {
  if (auto* view = BigMapViewScript::GetInstance().get()) view->GetNextMissionTarget();
}

// Runs f on the city's object manager, or does nothing when there is none, so callers need no null
// check.
template <typename F>
void Objects(F&& f) {
  if (auto* objects = CityObjectScript::GetInstance().get()) f(*objects);
}

int32_t TutorCounter() { return StaticHelper::GetUserSetting(UserKey::TutorStatus)->getIntValue(); }

// Falls back to city 1 when the map center is absent, so a mission can still be built and named.
int32_t CurrentCity() {
  auto* center = BigMapCenter::GetInstance().get();
  return center ? center->GetCurrentCityId() : 1;
}

}  // namespace

// The result tells whether a mission was in play to receive the report, not whether it counted: a
// type the mission does not track still returns true.
bool CityMissionScript::ReportTownProgress(ProgressType type, float value) {
  auto* director = instance.get();
  if (!director || !director->missionInPlay) return false;
  director->AddProgress(type, value);
  return true;
}

void CityMissionScript::MakeMission(const std::shared_ptr<UserSetting>& us) {
  if (!us) {
    platform::Log::Error("CityMissionScript: no mission row to play");
    return;
  }
  MakeMission(*us);
}

// Starts a mission in two parts. The state below is reset at once, while the world is built and
// the camera tour started inside the black cover. The starter panel comes from a separate delayed
// call, so it may open before or after the tour ends.
void CityMissionScript::MakeMission(const UserSetting& us) {
  if (auto* line = MapGuideLine::GetInstance().get()) line->ClearPath();
  // The row is copied, so later changes to the caller's row don't affect this mission.
  // ClearMission and FinishMission read the mission type back from this copy.
  playingMission = std::make_shared<UserSetting>();
  playingMission->copyFrom(&us);
  // Re-arms getReward, which pays once and then sets this flag again.
  isMissionOver = false;
  currentProgress = 0;
  missionInPlay = true;
  tourDone = false;
  // The closures below can outlive this call, so they hold a Ref and test it before touching the
  // director.
  platform::Ref<CityMissionScript> self(*this);
  const int32_t type = GetMissionTypeById(us.getIntValue());
  playingType = type;
  Black([self, type] {
    auto* d = self.get();
    if (!d) return;
    d->makeMissionReal(CurrentCity(), type);
    // Locked before the tour plays: an empty tour ends at once and unlocks.
    StreetControls(false);
    if (auto* cam = BetterCameraManager::GetInstance().get()) {
      // Copied after makeMissionReal has run, so the end action keeps the step as it stood then,
      // even if the member changes during the tour.
      auto step = d->builderEndStep;
      cam->SetEndAction([self, step] {
        // The builder's step comes before TourDone, so it has finished when the player gets the
        // controls back.
        if (step) step();
        if (auto* dd = self.get()) dd->TourDone();
      });
      cam->Play();
    } else {
      // With no camera there is no tour, so both end steps run right here in the same order.
      // Leaving out TourDone would keep the screen locked.
      if (d->builderEndStep) d->builderEndStep();
      d->TourDone();
    }
  });
  Schedule("OpenMissionStarter", kStarterDelay, [self, type] {
    auto* cut = Cut();
    if (!cut) return;
    cut->OpenMissionStarter(GameText::GetCityMissionName(type));
    // Opening the starter takes the start button's permission away until the
    // tour ends; a tour shorter than the starter's delay has already ended,
    // and without this the mission could never be started.
    if (auto* d = self.get(); d && d->tourDone) cut->SetCanStartMission(true);
  });
  // This runs right away, not under the black cover. ClearMission, ClearMission_AutoCar and
  // FailMission turn it back with true.
  Objects([](CityObjectScript& o) { o.SwitchOutMission(false); });
  if (TutorCounter() == 20)
    if (auto* tour = Map1TutorScript::GetInstance().get()) tour->UnlockThingForMission();
}

// Handles both orders of tour and starter. If the starter is already open, the permission is given
// here. If not, the flag tells the delayed starter call to give it.
void CityMissionScript::TourDone() {
  tourDone = true;
  if (auto* cut = Cut()) cut->SetCanStartMission(true);
  StreetControls(true);
}

void CityMissionScript::StartGame() {
  if (auto* mp = missionPoint.get()) mp->StartGame();
}

// An old clock is removed first, so a second call doesn't leave two of them counting. One tick is
// counted at once, then the repeating call takes over until Result_GetResult stops it.
void CityMissionScript::StartTimer() {
  if (IsScheduled(kClockCall)) Unschedule(kClockCall);
  Result_Add_MissionTime();
  ScheduleRepeating(kClockCall, 1, 1, [this] { Result_Add_MissionTime(); });
}

void CityMissionScript::AddProgress(ProgressType type, float value) {
  // Outside a mission in play (none made, or this one already won or lost)
  // a report changes nothing: no second clear, reward or floor.
  if (!missionInPlay) return;
  // Only reports of the mission's own type count. With a maximum of 5 and progress 2, a matching
  // report of 1 gives 3, and the next line then shows 2 remaining.
  if (type == currentProgressType) currentProgress += value;
  if (type == K::Enemy || type == K::Car) SetUpTargetSpeech(static_cast<int32_t>(std::trunc(maxProgress - currentProgress)));
  if (currentProgress < maxProgress) return;
  CompleteMission();
}

// Runs once per mission, because the flag is cleared before anything else and AddProgress then
// ignores reports raised by the steps below. The reward is paid last.
void CityMissionScript::CompleteMission() {
  missionInPlay = false;
  // FinishMission cleans up behind the black cover and opens the result panel later, while
  // ClearMission does everything at once.
  if (NeedBlackBeforeFinish)
    FinishMission();
  else
    ClearMission();
  ClearLastMission();
  // The first-run check for a town without missions comes again after each
  // clear: the director lives as long as the scene, and a clear that issues
  // nothing (a floor of 3 mod 4) could leave the town empty for good.
  if (BossUnlock) {
    // Moved out and nulled before the call, so this unlock can't run again on the next clear, and
    // a new one set during the call isn't wiped afterwards.
    auto unlock = std::move(BossUnlock);
    BossUnlock = nullptr;
    unlock();
    CheckBossMission();
    CheckZeroMission();
    Objects([](CityObjectScript& o) {
      o.CheckUp();
      o.CheckMission();
    });
    if (auto* hud = Hud()) hud->CloseBossHp();
  } else {
    IssueAfterClear();
    CheckZeroMission();
    Objects([](CityObjectScript& o) { o.CheckMission(); });
  }
  if (auto* hud = Hud()) hud->SetProgress("");
  getReward();
}

// Writes the remaining count to the HUD. The text depends on the mission's own type, not on the
// report's, so an enemy killed during a boss mission leaves the line as it is.
void CityMissionScript::SetUpTargetSpeech(int32_t remain) {
  // A report can overshoot the goal: a maximum of 5 with progress 6 gives -1, which is shown as 0.
  if (remain < 0) remain = 0;
  auto* hud = Hud();
  if (!hud) return;
  auto replaced = [remain](int32_t textId) {
    std::string text = GameText::LangMap(textId);
    static constexpr std::string_view kMark = "<Target>";
    const std::string v = std::to_string(remain);
    // Replaces every mark in the text. The search resumes after the inserted number: with 12 put
    // in at position 7, it goes on from 9.
    for (size_t at = text.find(kMark); at != std::string::npos; at = text.find(kMark, at + v.size()))
      text.replace(at, kMark.size(), v);
    return text;
  };
  switch (currentProgressType) {
    case K::Enemy: hud->SetProgress(replaced(13000001)); break;
    case K::Car: hud->SetProgress(replaced(13000002)); break;
    // These types leave the HUD line untouched, while the default case empties it.
    case K::Timer: case K::Boss: case K::ClearTriggerPoint: case K::KillVillager: case K::ClearWayPoint: break;
    default: hud->SetProgress(""); break;
  }
}

MissionPointScript* CityMissionScript::GetMissionPoint() const { return missionPoint.get(); }

void CityMissionScript::MissionCloestArrowTarget() {
  auto* mp = missionPoint.get();
  auto* player = Player();
  if (!mp || !player) return;
  // Distance is measured from the moving body when there is one, otherwise from the player object
  // itself.
  auto* body = player->MoveBody.get();
  platform::Vec3 at = body ? body->transform().position() : player->transform().position();
  player->SetArrowTarget(mp->GetClosestPoint(at));
}

// Returns mission time, shots per head and whole coins, in that order. It also stops the mission
// clock, so calling it ends the timing.
std::array<float, 3> CityMissionScript::Result_GetResult() {
  if (IsScheduled(kClockCall)) Unschedule(kClockCall);
  // Counts at least one head, so the division below can't be by zero.
  const int32_t heads = _enemyHead > 0 ? _enemyHead : 1;
  return {_misisonTime, static_cast<float>(_roundShot / heads), std::trunc(VelkFormula::GetCurrentStageCoin())};
}

void CityMissionScript::clearResult() {
  _misisonTime = 0;
  _roundShot = 0;
  _enemyHead = 1;
}

// Destroys the stand NPCs of the map being left, then records the new one. The value -999 means no
// map has been entered yet, so there is nothing to remove.
void CityMissionScript::ChangeMap(int32_t next) {
  if (lastMap != -999) {
    auto it = StandNPC_List.find(lastMap);
    if (it != StandNPC_List.end()) {
      for (auto& stand : it->second)
        if (auto* o = stand.get()) platform::Destroy(*o);
      it->second.clear();
    }
  }
  lastMap = next;
}

void CityMissionScript::addStandNPC(int32_t zone, platform::SceneObject& npc) {
  auto& list = StandNPC_List[zone];
  // The same object is listed once per zone, so a repeated call adds nothing.
  for (auto& s : list)
    if (s.get() == &npc) return;
  list.emplace_back(npc);
}

// Clones the stand template, sets it up and registers it under the zone, so that ChangeMap can
// destroy it later. Returns null when the template or its script is missing, so callers must test
// the result.
NPCStandScript* CityMissionScript::PutStand(int32_t zone, UserKey::StandNPCType::Value kind, platform::Vec3 at,
                                            const char* name) {
  platform::SceneObject* tpl = EnemyChar_NPC_Stand.get();
  if (!tpl || !tpl->Get<NPCStandScript>()) {
    platform::Log::Errorf("CityMissionScript: no stand template for zone {}", zone);
    return nullptr;
  }
  platform::SceneObject& copy = platform::Clone(*tpl);
  if (name) copy.SetName(name);
  copy.SetActive(true);
  auto* stand = copy.Get<NPCStandScript>();
  stand->Setup_Stand(kind);
  copy.transform().SetPosition(at);
  // The agent is moved to the same point as the transform, so the two agree on where the NPC
  // stands.
  if (auto* a = stand->agent.get()) a->Warp(at);
  addStandNPC(zone, copy);
  return stand;
}

NPCStandScript* CityMissionScript::PutMissionNPC(int32_t zone) {
  return PutStand(zone, UserKey::StandNPCType::MissionNPC, {5.3f, 0, 6.3f}, nullptr);
}

NPCStandScript* CityMissionScript::PutMeatNPC(int32_t zone) {
  return PutStand(zone, UserKey::StandNPCType::MeatNPC, {18.7f, 0, 6.3f}, "_meat_guy");
}

NPCStandScript* CityMissionScript::PutShopNPC(int32_t zone) {
  return PutStand(zone, UserKey::StandNPCType::WeaponShop, {12, 0, 7.4f}, "_meat_guy");
}

// ---- the end ---------------------------------------------------------------------------------

namespace {

// Clears the reference after destroying the object, so a repeated call finds null and does
// nothing.
void DropMissionObject(platform::Ref<platform::SceneObject>& mission) {
  if (auto* o = mission.get()) platform::Destroy(*o);
  mission = nullptr;
}

}  // namespace

void CityMissionScript::ClearMission() {
  DropMissionObject(MissionObject);
  SoundHandler::VictorySound();
  // Taken first, so the clock stops before the panel opens. CompleteMission pays the reward after
  // this, so the coin figure is read before the payment.
  const auto result = Result_GetResult();
  const int32_t type = playingMission ? GetMissionTypeById(playingMission->getIntValue()) : 0;
  if (auto* cut = Cut()) cut->OpenMissionEnder(GameText::GetCityMissionName(type), result);
  if (auto* p = Player()) p->SwitchArrow(false);
  Objects([](CityObjectScript& o) { o.SwitchOutMission(true); });
  if (auto* run = FPSGameCanter::GetInstance().get()) run->ClearGameII();
  SoundHandler::TowerBackgroundMusic();
  if (auto* ads = AdsManager::GetInstance().get())
    ads->ShowAds_Mission([] { StageAnalyticsManager::AdvertisementEvent(AdsAnDataType::MissionAds); });
}

// The same clean-up as ClearMission without the sound, the result and the ender panel, which
// FinishMission supplies itself.
void CityMissionScript::ClearMission_AutoCar() {
  DropMissionObject(MissionObject);
  if (auto* p = Player()) p->SwitchArrow(false);
  Objects([](CityObjectScript& o) { o.SwitchOutMission(true); });
  if (auto* run = FPSGameCanter::GetInstance().get()) run->ClearGameII();
  SoundHandler::TowerBackgroundMusic();
  if (auto* ads = AdsManager::GetInstance().get())
    ads->ShowAds_Mission([] { StageAnalyticsManager::AdvertisementEvent(AdsAnDataType::MissionAds); });
}

// Splits the ending in two: the clean-up goes through the black cover, and the result panel
// follows from a call delayed by kStarterDelay.
void CityMissionScript::FinishMission() {
  platform::Ref<CityMissionScript> self(*this);
  Black([self] {
    SoundHandler::VictorySound();
    if (auto* d = self.get()) d->ClearMission_AutoCar();
  });
  Schedule("FinishMission", kStarterDelay, [this] {
    const auto result = Result_GetResult();
    const int32_t type = playingMission ? GetMissionTypeById(playingMission->getIntValue()) : 0;
    if (auto* cut = Cut()) cut->OpenMissionEnder(GameText::GetCityMissionName(type), result);
  });
}

void CityMissionScript::getReward() {
  // A second call for the same mission pays nothing. MakeMission lowers the flag again.
  if (isMissionOver) return;
  StaticHelper::AddExpValue(VelkFormula::GetCurrentStageExp());
  StaticHelper::AddCoinValue_NoDisplay(VelkFormula::GetCurrentStageCoin());
  StaticHelper::AddUserSettingInt(UserKey::Profile_Fame, 20);
  isMissionOver = true;
}

void CityMissionScript::FailMission() {
  // Cleared before the fade starts, so a kill reported while the screen darkens can't turn the
  // loss into a win.
  missionInPlay = false;
  platform::Ref<CityMissionScript> self(*this);
  Black([self] {
    auto* d = self.get();
    if (!d) return;
    auto* player = Player();
    // The player leaves the vehicle before being respawned below. GetDownCar is called only if the
    // player is still driving, but the flag is reset either way so it doesn't carry over to the
    // next death. The helicopter branch works the same way.
    if (d->DieOnCar) {
      if (player) player->SwitchOutlookBody(true);
      if (auto* car = CarController::GetInstance().get(); car && player && player->GetIsDrivingCar()) car->GetDownCar();
      d->DieOnCar = false;
    }
    if (d->DieOnHeli) {
      if (player) player->SwitchOutlookBody(true);
      if (auto* heli = HeliController::GetInstance().get(); heli && player && player->GetIsDrivingHeli())
        heli->ExitHeliNow();
      d->DieOnHeli = false;
    }
    DropMissionObject(d->MissionObject);
    if (player) player->SwitchArrow(false);
    if (auto* run = FPSGameCanter::GetInstance().get()) run->ClearGameII();
    Objects([](CityObjectScript& o) { o.SwitchOutMission(true); });
    if (auto* hud = Hud()) hud->CloseDyingCover();
    if (auto* cut = Cut()) cut->OpenMapRunner(GameText::GetCityName(CurrentCity()));
    d->ReveiePlayerLocal();
    // Captures nothing and looks up each object when it runs, because the camera may call it well
    // after this step has ended.
    auto back = [] {
      if (auto* p = Player()) p->SwitchOutlookBody(false);
      StreetControls(true);
      if (auto* cut = Cut()) cut->CloseMapRunner();
      if (auto* hud = Hud()) hud->CloseBossHp();
      NextMissionTarget();
    };
    if (auto* cam = BetterCameraManager::GetInstance().get()) {
      // Any tour still playing is stopped and its steps dropped, so the return to the player is
      // the only move left to play.
      cam->Stop();
      cam->Clear();
      cam->AddReturnToPlayer(5);
      cam->SetEndAction(back);
      cam->Play();
    } else {
      back();
    }
    if (auto* center = BigMapCenter::GetInstance().get()) center->SetupTheCar();
    SoundHandler::TowerBackgroundMusic();
  });
}

// Resets the player and puts the body at a random middle start point. Without a map holder the
// point stays at the origin.
void CityMissionScript::ReveiePlayerLocal() {
  auto* player = Player();
  if (!player) return;
  player->Setup();
  player->ResetCharacter();
  platform::Vec3 at{};
  if (auto* holder = MapDataHolder::GetInstance().get()) at = holder->GetRandomMiddleStartPoint();
  if (auto* body = player->MoveBody.get()) {
    body->transform().SetPosition(at);
    // The navigation agent is warped along with the body, so both start from the same place.
    if (auto* nma = player->nma.get()) nma->Warp(at);
    body->transform().SetLocalEulerAngles({});
  }
  if (auto* rb = player->RotateBody.get()) rb->transform().SetLocalEulerAngles({});
}

// ---- police on the street ----------------------------------------------------------------------

void CityMissionScript::CallPolice() {
  auto* spawner = EnemyCenter::GetInstance().get();
  auto* player = Player();
  // Everything the call depends on is checked before the car is created, so a failure here leaves
  // no empty vehicle on the street.
  if (!spawner || !spawner->Vehicle_pf.get() || !player) {
    platform::Log::Error("CityMissionScript: no registry or vehicle template to call the police");
    return;
  }
  VehicleScript* car = spawner->GetVehicle(spawner->CreateVehicle());
  car->SetStatus(VehicleStrength::PoliceCar);
  platform::Vec3 at{};
  // The car enters from an edge point, unlike PutPoliceNPC, which uses a middle one.
  if (auto* holder = MapDataHolder::GetInstance().get()) at = holder->GetRandomEdgeStartPoint();
  car->transform().SetPosition(at);
  if (auto* a = car->agent.get()) a->Warp(at);
  car->Setup_Enemy();
  car->SetFloorHP();
  car->SwitchCar(9);
  // The chase follows the moving body when there is one, otherwise the player object.
  platform::SceneObject& target = player->MoveBody.get() ? *player->MoveBody.get() : player->object();
  // Driver and gunner are created independently, so if one copy fails the other still gets its
  // place in the car. Only the driver receives the chase order.
  if (auto* driver = CopyEnemy(nullptr)) {
    driver->Setup_Enemy();
    driver->SetCanRideShoot(true);
    driver->SetVehicleDriverMode(*car);
    OrderChase(*driver, target, false);
    driver->SetStatus(30, 0, NpcStrength::SuperRider);
    driver->object().SetActive(true);
    driver->SetWillDownCar();
    driver->SetOutLook(1, 1);
    driver->StartGame();
  }
  if (auto* gunner = CopyEnemy(nullptr)) {
    gunner->Setup_Enemy();
    gunner->SetVehicleTurrntMode(*car);
    gunner->SetStatus(30, 0, NpcStrength::Normal);
    gunner->object().SetActive(true);
    gunner->SetOutLook(1, 1);
    gunner->StartGame();
  }
}

// The argument is unused: the officer is placed at a random middle point of the current map.
void CityMissionScript::PutPoliceNPC(int32_t) {
  auto* spawner = EnemyCenter::GetInstance().get();
  if (!spawner || !spawner->EnemyChar_NPC.get()) return;
  NPCScript* npc = spawner->GetNPC(spawner->CreateNPC());
  npc->object().SetActive(true);
  npc->Setup_Police();
  platform::Vec3 at{};
  if (auto* holder = MapDataHolder::GetInstance().get()) at = holder->GetRandomMiddleStartPoint();
  npc->transform().SetPosition(at);
  if (auto* a = npc->agent.get()) a->Warp(at);
  NPCorder& order = FreshOrder();
  // The order is filled in before it is handed to the NPC, and the NPC is started last, once it
  // has a position and an order.
  order.RandomMove();
  npc->RunOrder(order);
  npc->StartGame();
}

}  // namespace game
