/*
 * Runs one mission point from set-up through play to its end. A set-up call picks poinType and
 * stores the data; StartGame then starts the spawn schedule and the team, and the overlap events
 * start a timer or wake a checkpoint's team. OnUpdate counts the timer down to TimeOut, while
 * NpcDie checks whether a checkpoint is cleared and hands over to the next point. The type steers
 * nearly every step, so it has to be set before StartGame.
 */
#include "shooter/actors/TriggerPointScript.h"

#include <algorithm>

#include "fx/SoundHandler.h"
#include "platform/base/Random.h"
#include "platform/core/Time.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/Collider.h"
#include "platform/tweens/Tweens.h"
#include "shooter/actors/MissionPointScript.h"
#include "shooter/run/BattleUIManager.h"
#include "shooter/run/CarController.h"
#include "shooter/run/PlayerController.h"
#include "shooter/scenarios/StageDramaScript.h"
#include "shooter/town/CityMissionScript.h"

namespace game {

namespace {
void Show(const platform::Ref<platform::SceneObject>& o, bool on) {
  if (auto* p = o.get()) p->SetActive(on);
}
// An object with a nav agent has to be moved through the agent too, or the agent would still hold
// the old place. Objects without one are left alone.
void WarpAgent(platform::SceneObject& o, platform::Vec3 at) {
  if (auto* agent = o.Get<platform::NavAgent>()) agent->Warp(at);
}
}  // namespace

// ---- set-up --------------------------------------------------------------------------

void TriggerPointScript::SetTimeAction(std::function<void()> ac, const std::string& actionText, float time) {
  poinType = PointType::timer;
  callback_Finish = std::move(ac);
  timmingText = actionText;
  // GetPeriod keeps the full length; getTimer is filled from it when the player steps in.
  GetPeriod = time;
  timming = false;
  isAlive = true;
}

void TriggerPointScript::SetSpwanMan(NPCScript& npc, float _spwanTime, int32_t _spwanLimit, platform::Vec3 spwanPoint) {
  poinType = PointType::spwanPoint_Man;
  SpwanNPC = npc;
  // The soldier passed in is the template that SpawnManTick clones; the point takes it under its
  // own transform and destroys it in OnDestroyed.
  npc.transform().SetParent(&transform());
  setLoopSpwan(_spwanTime, _spwanLimit, spwanPoint);
}

void TriggerPointScript::SetSpwanCar(VehicleScript& veh, float _spwanTime, int32_t _spwanLimit, platform::Vec3 spwanPoint) {
  poinType = PointType::spwanPoint_Car;
  SpwanVehicle = veh;
  veh.transform().SetParent(&transform());
  setLoopSpwan(_spwanTime, _spwanLimit, spwanPoint);
}

void TriggerPointScript::setLoopSpwan(float _spwanTime, int32_t _spwanLimit, platform::Vec3 spwanPoint) {
  theSpwanPoint = spwanPoint;
  spwanLimit = _spwanLimit;
  spwanTime = _spwanTime;
}

void TriggerPointScript::SetCheckPointClearMan(TriggerPointScript* nextPoint, const std::vector<platform::Ref<NPCScript>>& list,
                                               bool lastPoint) {
  poinType = PointType::checkPoint_ClearMan;
  if (nextPoint) NextPoint = *nextPoint;
  npcTeam = list;
  for (auto& n : npcTeam) {
    auto* npc = n.get();
    if (!npc) continue;
    // The team stays hidden until the previous point of the chain calls SpwanReadyNPC, and its
    // soldiers only start once BoxTrigger runs.
    npc->object().SetActive(false);
    npc->transform().SetParent(&transform());
    npc->transform().SetPosition(GetRandomGenPoint());
  }
  isLastPoint = lastPoint;
}

void TriggerPointScript::InputNPC(const std::vector<platform::Ref<NPCScript>>& list, bool active) {
  npcTeam = list;
  for (auto& n : npcTeam) {
    auto* npc = n.get();
    if (!npc) continue;
    npc->object().SetActive(active);
    npc->transform().SetParent(&transform());
    platform::Vec3 at = GetRandomGenPoint();
    npc->transform().SetPosition(at);
    // The same random point goes to transform and agent; a second draw would put them in different
    // places.
    WarpAgent(npc->object(), at);
    npc->SetPointBelong(*this);
  }
}

platform::Vec3 TriggerPointScript::RandomIn(const platform::Collider& box) {
  platform::Bounds b = box.bounds();
  platform::Vec3 lo = b.min(), hi = b.max();
  // Each axis is drawn on its own between the bounds' corners, so the height varies as well as the
  // ground position.
  float x = platform::Random::FloatRange(lo.x, hi.x);
  float y = platform::Random::FloatRange(lo.y, hi.y);
  float z = platform::Random::FloatRange(lo.z, hi.z);
  return {x, y, z};
}

void TriggerPointScript::RandomCarStopPoint() {
  auto* stop = CarStopPoint.get();
  if (!stop) return;
  const platform::Collider* box = nullptr;
  if (!carStopBox.empty()) {
    // The index relies on IntRange leaving out its upper end: with 3 boxes it has to give 0, 1 or
    // 2.
    box = carStopBox[static_cast<size_t>(platform::Random::IntRange(0, static_cast<int32_t>(carStopBox.size())))].get();
  } else {
    box = object().Get<platform::BoxCollider>();
  }
  if (box) stop->transform().SetPosition(RandomIn(*box));
}

void TriggerPointScript::PickOneBox() {
  // Hiding all of them first leaves one box showing, whatever was visible before.
  for (auto& b : TheBox) Show(b, false);
  if (TheBox.empty()) return;
  Show(TheBox[static_cast<size_t>(platform::Random::IntRange(0, static_cast<int32_t>(TheBox.size())))], true);
}

platform::SceneObject* TriggerPointScript::GetDummyItem(int32_t id) const {
  if (id < 0 || id >= static_cast<int32_t>(DummyItem.size())) return nullptr;
  return DummyItem[static_cast<size_t>(id)].get();
}

platform::Vec3 TriggerPointScript::GetRandomGenPoint() const {
  // Without a spawn box the point itself is the area.
  if (auto* box = spwanBox.get()) return RandomIn(*box);
  return transform().position();
}

// ---- play ------------------------------------------------------------------------------

void TriggerPointScript::StartGame() {
  isStarted = true;
  if (SpwanAtStart) StartSpwan();
  if (poinType == PointType::timer)
    for (auto& n : npcTeam)
      if (auto* p = n.get()) p->StartGame();
  // A checkpoint's team is left out here, because it waits for the player to enter the box.
  if (poinType != PointType::checkPoint_ClearMan)
    for (auto& n : npcTeam)
      if (auto* p = n.get(); p && p->object().activeSelf()) p->StartGame();
}

void TriggerPointScript::StopSpwan() {
  Unschedule(kSpawnMan);
  Unschedule(kSpawnCar);
}

void TriggerPointScript::StartSpwan() {
  // Dropping any running schedule first keeps a repeated start from spawning at double rate.
  StopSpwan();
  if (poinType == PointType::spwanPoint_Car)
    ScheduleRepeating(kSpawnCar, spwanTime, spwanTime, [this] { SpawnCarTick(); });
  else if (poinType == PointType::spwanPoint_Man)
    ScheduleRepeating(kSpawnMan, spwanTime, spwanTime, [this] { SpawnManTick(); });
}

void TriggerPointScript::EndGame() {
  isStarted = false;
  StopSpwan();
  for (auto& n : npcTeam)
    if (auto* p = n.get()) p->Stop();
  for (auto& v : vehTeam)
    if (auto* p = v.get()) p->Stop();
}

void TriggerPointScript::Clear() { StopSpwan(); }

void TriggerPointScript::SpwanReadyNPC() { SwitchAllNpc(true); }

void TriggerPointScript::SwitchAllNpc(bool b) {
  for (auto& n : npcTeam)
    if (auto* p = n.get()) p->object().SetActive(b);
}

void TriggerPointScript::SwitchWallSquare(bool b) { Show(WallSquare, b); }

// Adds up to numberOfSpwan soldiers per tick while the count is below spwanLimit. With a limit of
// 5, two per tick and no losses, the ticks add 2, 2 and 1, then nothing. ReduceSpwan lowers the
// count and so makes room again.
void TriggerPointScript::SpawnManTick() {
  auto* tpl = SpwanNPC.get();
  if (!tpl) return;
  for (int32_t i = 0; i < numberOfSpwan; ++i) {
    if (spwanedAmount >= spwanLimit) return;
    ++spwanedAmount;
    auto& copy = platform::Clone(tpl->object(), &transform());
    copy.transform().SetLocalScale({1, 1, 1});
    platform::Vec3 at = theSpwanPoint;
    copy.transform().SetPosition(at);
    at = copy.transform().position();
    // Soldiers are put at height 0; only x and z of the spawn point count.
    at.y = 0;
    copy.transform().SetPosition(at);
    WarpAgent(copy, at);
    auto* npc = copy.Get<NPCScript>();
    npcTeam.emplace_back(npc);
    // The copy is set up while the template's state still applies, then switched on, then started,
    // so StartGame meets an active soldier that is ready.
    npc->Just_Setup();
    copy.SetActive(true);
    npc->StartGame();
    npc->SetSpwanPoint(*this);
  }
}

// Adds one vehicle per tick at most; numberOfSpwan has no effect here.
void TriggerPointScript::SpawnCarTick() {
  auto* tpl = SpwanVehicle.get();
  if (!tpl || spwanedAmount >= spwanLimit) return;
  ++spwanedAmount;
  // The template is switched on just for the cloning and off again at the end, so that it takes no
  // part in play itself.
  tpl->object().SetActive(true);
  if (willUpgradeCar) {
    ++arena_upgradeTime;
    // Each upgraded car is 20 HP stronger than the one before: the first gets (0.1 + 1) * 200 =
    // 220, the second 240, the tenth 400.
    tpl->SetStatus((static_cast<float>(arena_upgradeTime) * 0.1f + 1.0f) * 200.0f, 0);
  }
  auto& copy = platform::Clone(tpl->object(), &transform());
  copy.transform().SetLocalScale({1, 1, 1});
  platform::Vec3 at = theSpwanPoint;
  at.y = 0;
  copy.transform().SetPosition(at);
  WarpAgent(copy, at);
  auto* veh = copy.Get<VehicleScript>();
  vehTeam.emplace_back(veh);
  veh->Setup_Enemy();
  copy.SetActive(true);
  veh->StartGame();
  veh->SetHome(*this);
  if (isSetCarArrowTarget)
    if (auto* player = PlayerController::GetInstance().get()) player->SetArrowTarget(&copy);
  tpl->object().SetActive(false);
}

// Asks the whole team on each death, so the caller must have marked its soldier dead already.
// References that are gone count as dead, and an empty team counts as cleared.
void TriggerPointScript::NpcDie(NPCScript& /*npc*/) {
  if (poinType != PointType::checkPoint_ClearMan) return;
  bool allDead = std::none_of(npcTeam.begin(), npcTeam.end(), [](const platform::Ref<NPCScript>& n) {
    auto* p = n.get();
    return p && p->GetIsAlive();
  });
  if (!allDead) return;
  if (isLastPoint) {
    StageDramaScript::ReportActor(UserKey::StageProgressType::ClearTriggerPoint, 1);
    return;
  }
  auto* next = NextPoint.get();
  if (!next) return;
  // The next team and its walls appear at once; progress, car, arrow and the lowering of this
  // point's walls follow after kNextPointDelay.
  next->SpwanReadyNPC();
  next->SwitchWallSquare(true);
  // Either point may be destroyed during the delay. Without this one nothing more happens; without
  // the next one the progress still counts and the walls still drop.
  platform::Ref<TriggerPointScript> self(*this), nextRef(*next);
  platform::Tweens::DelayedCall(kNextPointDelay, [self, nextRef] {
    auto* me = self.get();
    if (!me) return;
    // Outside a town mission the chain belongs to the stage's mission point.
    if (auto* town = CityMissionScript::GetInstance().get(); town && town->IsPlayingMission()) {
      if (auto* mp = town->GetMissionPoint()) mp->addSubProgress(1);
    } else if (auto* frame = StageDramaScript::GetInstance().get()) {
      if (auto* mp = frame->GetMissionPoint()) mp->addSubProgress(1);
    }
    auto* nxt = nextRef.get();
    if (nxt) {
      if (auto* car = CarController::GetInstance().get())
        if (auto* stop = nxt->CarStopPoint.get()) car->DriveTo(stop->transform().position());
      if (auto* player = PlayerController::GetInstance().get()) player->SetArrowTarget(&nxt->object());
    }
    me->SwitchWallSquare(false);
  });
}

void TriggerPointScript::BoxTrigger() {
  if (!isAlive) return;
  if (poinType == PointType::timer) {
    // Every entry starts from the full period: leaving a 5 second point after 2 seconds and coming
    // back means waiting 5 again.
    getTimer = GetPeriod;
    timming = true;
    if (auto* hud = BattleUIManager::GetInstance().get()) {
      hud->SwitchInfoBar(true);
      hud->SetInfoBarWord(timmingText);
    }
    SoundHandler::EquipSound();
  } else if (poinType == PointType::checkPoint_ClearMan) {
    for (auto& n : npcTeam)
      if (auto* p = n.get()) p->StartGame();
  }
}

void TriggerPointScript::BoxExit() {
  if (!isAlive) return;
  if (poinType != PointType::timer) return;
  timming = false;
  if (auto* hud = BattleUIManager::GetInstance().get()) hud->SwitchInfoBar(false);
}

// Ends the point for good unless SetTimeAction arms it again. The callback runs first, while
// isAlive is still true; after that BoxTrigger and BoxExit return at once. The arrow is retargeted
// only when isAlive is already false.
void TriggerPointScript::TimeOut() {
  if (callback_Finish) callback_Finish();
  isAlive = false;
  timming = false;
  if (auto* hud = BattleUIManager::GetInstance().get()) hud->SwitchInfoBar(false);
  if (poinType == PointType::timer) {
    if (auto* town = CityMissionScript::GetInstance().get(); town && town->IsPlayingMission())
      town->MissionCloestArrowTarget();
    else if (auto* frame = StageDramaScript::GetInstance().get(); frame && frame->GetMissionPoint())
      frame->MissionCloestArrowTarget();
  }
  SoundHandler::NoticeMessageSound();
  Show(MissionTips, false);
  Show(WallSquare, false);
  for (auto& b : TheBox) Show(b, false);
}

void TriggerPointScript::OnUpdate() {
  if (timming && isAlive) {
    getTimer -= platform::Time::delta;
    // The bar runs from full to empty: with 1 of 4 seconds gone it shows 0.75.
    if (auto* hud = BattleUIManager::GetInstance().get()) hud->SetBarPercent(getTimer / GetPeriod);
    if (getTimer <= 0) TimeOut();
  }
  auto* tips = MissionTips.get();
  auto* player = PlayerController::GetInstance().get();
  if (tips && tips->activeSelf() && player)
    if (auto* body = player->RotateBody.get())
      tips->transform().SetEulerAngles({0, body->transform().localEulerAngles().y, 0});
}

void TriggerPointScript::OnOverlapBegin(platform::Collider& other) {
  // The name test accepts "Player" anywhere in the collider's object name, so renaming that object
  // can cut the point off from it.
  if (other.object().name().find("Player") != std::string::npos) BoxTrigger();
}

void TriggerPointScript::OnOverlapEnd(platform::Collider& other) {
  if (other.object().name().find("Player") != std::string::npos) BoxExit();
}

void TriggerPointScript::OnDestroyed() {
  // The templates live as long as the point does.
  if (auto* n = SpwanNPC.get()) platform::Destroy(n->object());
  if (auto* v = SpwanVehicle.get()) platform::Destroy(v->object());
}

}  // namespace game
