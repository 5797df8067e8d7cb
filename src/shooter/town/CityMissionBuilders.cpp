// The town mission builders: the frame, the point missions, the fight
// missions and the map boss fights. Everything is built at full black; the
// actors wait for the start and the opening tour is queued, not played.
#include <cstdio>
#include <optional>
#include <string>

#include "fx/SoundHandler.h"
#include "fx/texts/GameText.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/core/Assets.h"
#include "platform/core/SceneObject.h"
#include "platform/nav/NavAgent.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "profile/UserShop.h"
#include "rules/NpcStrength.h"
#include "rules/StaticHelper.h"
#include "shooter/actors/EnemyCenter.h"
#include "shooter/actors/MissionPointScript.h"
#include "shooter/actors/NPCScript.h"
#include "shooter/actors/NPCorder.h"
#include "shooter/actors/SamllBossController.h"
#include "shooter/actors/TriggerPointScript.h"
#include "shooter/actors/VehicleScript.h"
#include "shooter/run/BattleUIManager.h"
#include "shooter/run/BetterCameraManager.h"
#include "shooter/run/CarController.h"
#include "shooter/run/FPSGameCanter.h"
#include "shooter/run/HeliController.h"
#include "shooter/run/PlayerController.h"
#include "shooter/scenarios/RandomMissionScript.h"
#include "shooter/town/BigMapCenter.h"
#include "shooter/town/CityMissionScript.h"
#include "shooter/town/CityObjectScript.h"
#include "shooter/town/MapDataHolder.h"
#include "shooter/worldmap/WorldMapScript.h"

namespace game {
namespace {

using K = UserKey::StageProgressType;
using platform::Vec3;

// These three return null when the object is not in the scene, so callers test the result before
// use.
PlayerController* Player() { return PlayerController::GetInstance().get(); }
BetterCameraManager* Cam() { return BetterCameraManager::GetInstance().get(); }
MapDataHolder* Holder() { return MapDataHolder::GetInstance().get(); }

// The player is moved and turned through MoveBody; the player's own object stands in when there is
// none.
platform::SceneObject* Body(PlayerController& p) { return p.MoveBody.get() ? p.MoveBody.get() : &p.object(); }

void Music(int32_t id) { SoundHandler::PlayBackgroundMusic(id, 0.5f); }

template <typename F>
void Sky(F&& set) {
  if (auto* map = WorldMapScript::GetInstance().get()) set(*map);
}

// Without a map data holder these four yield the origin, so a mission is still built but its
// actors start at 0, 0, 0.
Vec3 EdgeNoFar() { return Holder() ? Holder()->GetRandomEdgeStartPoint_NoFar() : Vec3{}; }
Vec3 Edge() { return Holder() ? Holder()->GetRandomEdgeStartPoint() : Vec3{}; }
Vec3 Middle() { return Holder() ? Holder()->GetRandomMiddleStartPoint() : Vec3{}; }
Vec3 GenPoint() { return Holder() ? Holder()->GetRandomGenPoint() : Vec3{}; }

// Moves the object and, if it has one, its nav agent, so that both agree on where it stands.
void Warp(platform::SceneObject& o, Vec3 at) {
  o.transform().SetPosition(at);
  if (auto* a = o.Get<platform::NavAgent>()) a->Warp(at);
}

// The agent is warped to the position read back from the body, which keeps the player's agent and
// body together.
void MoveBodyTo(PlayerController& p, Vec3 at) {
  Body(p)->transform().SetPosition(at);
  if (auto* nma = p.nma.get()) nma->Warp(Body(p)->transform().position());
}

// Turns `o` to look at `at` on the ground plane.
void LookFlat(platform::SceneObject& o, Vec3 at) {
  // The target is put at the object's own height, so it turns without tilting. A target closer
  // than 1e-4 gives no direction to look in and leaves the object as it is.
  Vec3 target{at.x, o.transform().position().y, at.z};
  if (Vec3::Distance(target, o.transform().position()) > 1e-4f) o.transform().LookAt(target);
}

void ZeroRotations(PlayerController& p) {
  Body(p)->transform().SetLocalEulerAngles({});
  if (auto* rb = p.RotateBody.get()) rb->transform().SetLocalEulerAngles({});
}

void ArrowAt(platform::SceneObject* target) {
  if (auto* p = Player()) p->SetArrowTarget(target);
}

// Null for a missing mission, an index out of range or an empty entry, so recipes can ask for
// point 0 without checking the length first.
TriggerPointScript* PointAt(MissionPointScript* mp, int32_t i) {
  if (!mp || i < 0 || i >= mp->GetPointLength()) return nullptr;
  return mp->triggerPoint[static_cast<size_t>(i)].get();
}

}  // namespace

// The number is padded to three digits: map 7 gives "Prefabs/Mission/MissionPoint_R007".
std::string CityMissionScript::MissionTemplatePath(int32_t map) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%03d", static_cast<int>(map));
  return std::string("Prefabs/Mission/MissionPoint_R") + digits;
}

std::string CityMissionScript::BossArenaPath(int32_t town) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%03d", static_cast<int>(town));
  return std::string("Prefabs/Mission/MissionPoint_MapBoss") + digits;
}

// ---- recipes -------------------------------------------------------------------------------

int32_t CityMissionScript::CountFromRange() const { return platform::Random::IntRange(rangeLow, rangeHigh); }

// Copies this script's own enemy template, or the enemy centre's when none is set here. Recipes
// pass MissionObject as the parent, so the copies belong to the mission and go when it is
// destroyed. The result is null when there is no template or it has no NPCScript, and callers must
// test for that.
NPCScript* CityMissionScript::CopyEnemy(platform::SceneObject* parent) {
  platform::SceneObject* tpl = EnemyChar_NPC.get();
  if (!tpl)
    if (auto* spawner = EnemyCenter::GetInstance().get()) tpl = spawner->EnemyChar_NPC.get();
  if (!tpl) {
    platform::Log::Error("CityMissionScript: no enemy template to copy");
    return nullptr;
  }
  auto& copy = platform::Clone(*tpl, parent ? &parent->transform() : nullptr);
  auto* npc = copy.Get<NPCScript>();
  if (!npc) platform::Log::Error("CityMissionScript: the enemy template has no NPCScript");
  return npc;
}

// Returns a new order in every case: a copy of the order paper if this script or the enemy centre
// has one, otherwise an empty order object. It is placed under the mission, like the enemies that
// receive it.
NPCorder& CityMissionScript::FreshOrder() {
  platform::SceneObject* parent = MissionObject.get();
  NPCorder* paper = OrderPaper.get();
  if (!paper)
    if (auto* spawner = EnemyCenter::GetInstance().get()) paper = spawner->OrderPaper.get();
  if (paper) {
    auto& copy = platform::Clone(paper->object(), parent ? &parent->transform() : nullptr);
    return *copy.Get<NPCorder>();
  }
  return platform::SceneObject::Create("Order", parent).Add<NPCorder>();
}

// Each enemy gets an order object of its own, so a later change to one order does not reach the
// others.
void CityMissionScript::OrderTower(NPCScript& npc) {
  NPCorder& order = FreshOrder();
  order.Tower();
  npc.RunOrder(order);
}

void CityMissionScript::OrderChase(NPCScript& npc, platform::SceneObject& target, bool copyOfPaper) {
  // A new order is a plain one, not a copy of the paper.
  NPCorder& order =
      copyOfPaper ? FreshOrder() : platform::SceneObject::Create("Order", MissionObject.get()).Add<NPCorder>();
  order.Chasing(target);
  npc.RunOrder(order);
}

// Makes an enemy through the enemy centre, not as a copy under the mission, and puts it at a
// random generation point. It needs a centre that has an enemy template; without one it logs and
// returns null.
NPCScript* CityMissionScript::StreetEnemy() {
  auto* spawner = EnemyCenter::GetInstance().get();
  if (!spawner || !spawner->EnemyChar_NPC.get()) {
    platform::Log::Error("CityMissionScript: no registry to make street enemies");
    return nullptr;
  }
  NPCScript* npc = spawner->GetNPC(spawner->CreateNPC());
  npc->SetStatus(25, 0, NpcStrength::Normal);
  Warp(npc->object(), GenPoint());
  npc->SetDamgedToChase();
  npc->SetOutLook(1, 1);
  npc->SetDropCoin(false);
  OrderTower(*npc);
  return npc;
}

// Makes the friendly character of a mission at the given place. It is created through the run,
// which addresses characters by index, so the place and the order are given by index before the
// script itself is fetched. Place the player first: the ally is turned towards where the player
// stands at this moment.
NPCScript* CityMissionScript::ProtectedAlly(Vec3 at) {
  auto* run = FPSGameCanter::GetInstance().get();
  if (!run) return nullptr;
  const int32_t index = run->CreateNPC();
  run->LocalNPC(index, at.x, at.y, at.z);
  auto& card = platform::SceneObject::Create("Order", MissionObject.get()).Add<NPCorder>();
  card.Tower();
  run->OrderNPC(index, card);
  NPCScript* npc = run->GetNPC(index);
  npc->SetStatus(500, 0, 0, 99, 0);
  npc->Setup_Freind();
  npc->SetProtectTarget(true);
  npc->SetCannotBeTargeted();
  if (auto* p = Player()) LookFlat(npc->object(), Body(*p)->transform().position());
  return npc;
}

std::vector<platform::Ref<NPCScript>> CityMissionScript::PointGuards(int32_t n, bool route) {
  std::vector<platform::Ref<NPCScript>> guards;
  // The look is drawn once for the group, from 1 to 8, so the guards of one point match each
  // other.
  const int32_t look = platform::Random::IntRange(1, 9);
  for (int32_t i = 0; i < n; ++i) {
    NPCScript* npc = CopyEnemy(MissionObject.get());
    // A failed copy means there is no usable template, so the loop ends and the group may be
    // smaller than n.
    if (!npc) break;
    npc->Setup_Enemy();
    // Guards on a driving route get the defender strength, may drop coins and are set to time
    // crisis mode. Those at a walking point get normal strength, a random direction and the chase
    // when damaged.
    if (route) {
      npc->SetStatus(30, 0, NpcStrength::Defender);
      npc->SetOutLook(2, look);
      npc->SetDropCoin(true);
      OrderTower(*npc);
      npc->SetTimeCrsis();
    } else {
      npc->SetStatus(25, 0, NpcStrength::Normal);
      npc->SetDamgedToChase();
      npc->SetRandomDirection();
      npc->SetOutLook(2, look);
      npc->SetDropCoin(false);
      OrderTower(*npc);
    }
    guards.emplace_back(*npc);
  }
  return guards;
}

// Gives a point its timed action and its text. With counts false the action is empty: the point
// behaves the same for the player but adds no progress, which is how the search missions hide the
// right one among the others.
void CityMissionScript::WayPointAction(TriggerPointScript& point, int32_t textId, bool counts) {
  std::function<void()> action;
  if (counts)
    action = [] {
      // The mission script is looked up when the action fires, not when it is made, so nothing
      // happens if it is gone by then.
      if (auto* d = instance.get()) d->AddProgress(K::ClearWayPoint, 1);
    };
  else
    action = [] {};
  point.SetTimeAction(std::move(action), GameText::LangMap(textId), triggerBoxTime);
}

// Queues a camera shot of one point. A single point gets the longer shot, 5 against 3 when there
// are several.
void CityMissionScript::PointShot(TriggerPointScript& point, int32_t points) {
  if (auto* cam = Cam()) cam->DoRandomMoive(point.transform().position(), 1, points == 1 ? 5.0f : 3.0f);
}

// Maps lie 1000 units apart along x, starting with map 1 at 0, so map 3 is toured around x = 2000.
// builtMap must be set before this runs.
void CityMissionScript::CityTour(float seconds) {
  if (auto* cam = Cam()) cam->DoCityMoive({1000.0f * static_cast<float>(builtMap - 1), 0, 0}, 20, 2, seconds);
}

// Queues the camera's way back to the player. Recipes call it after their other shots, because the
// tour plays in the order it was queued.
void CityMissionScript::ReturnTour() {
  if (auto* cam = Cam()) cam->AddReturnToPlayer(3);
}

// Shared start for the player: set up, move the body, turn it to the face point that belongs to
// that place, then reset the character and switch on its nav mesh and arrow. The move comes before
// the turn since the direction is worked out from the new position. Null means there is no player,
// and callers stop there.
PlayerController* CityMissionScript::PlacePlayerFacingEdge(Vec3 at, bool onFoot) {
  auto* p = Player();
  if (!p) return nullptr;
  p->Setup();
  MoveBodyTo(*p, at);
  if (auto* rb = p->RotateBody.get())
    if (auto* holder = Holder())
      if (auto* face = holder->GetEdgeFacePoint(at).get()) LookFlat(*rb, face->transform().position());
  if (onFoot) p->SetWalkMode(true);
  p->ResetCharacter();
  p->SwitchNavMesh(true);
  p->SwitchArrow(true);
  return p;
}

void CityMissionScript::PlaceOnFootAtEdge() { PlacePlayerFacingEdge(EdgeNoFar(), true); }

void CityMissionScript::PlaceSeatedInCar() {
  if (!PlacePlayerFacingEdge(Middle(), false)) return;
  auto* car = CarController::GetInstance().get();
  if (!car) return;
  car->object().SetActive(true);
  car->Setup();
  car->carMode = VehicleMode::Driving;
  // The car's goal is the stop place of the first point, so the recipe has to make its points
  // before calling this.
  if (auto* first = PointAt(missionPoint.get(), 0))
    if (auto* stop = first->CarStopPoint.get()) car->StartAndGoPos = stop->transform().position();
  if (auto* hud = BattleUIManager::GetInstance().get()) hud->OpenCarHp();
}

// Puts the player at a random edge place and the self-driving car at a random middle one. The flag
// decides whether the player's nav agent is warped along with the body.
void CityMissionScript::PlaceSelfDrivingCar(bool warpAfterFirstMove) {
  auto* p = Player();
  if (!p) return;
  p->Setup();
  Body(*p)->transform().SetPosition(Edge());
  if (warpAfterFirstMove)
    if (auto* nma = p->nma.get()) nma->Warp(Body(*p)->transform().position());
  ZeroRotations(*p);
  p->ResetCharacter();
  p->SwitchNavMesh(true);
  p->SwitchArrow(true);
  auto* car = CarController::GetInstance().get();
  if (!car) return;
  car->object().SetActive(true);
  car->Setup();
  car->carMode = VehicleMode::AutoMapRun_Smooth;
  if (auto* hud = BattleUIManager::GetInstance().get()) hud->OpenCarHp();
  const Vec3 at = Middle();
  car->transform().SetPosition(at);
  if (auto* a = car->navMeshAgent()) {
    a->Warp(at);
    // The destination is the car's own place, so the agent begins with a goal it has already
    // reached.
    a->SetDestination(at);
  }
}

void CityMissionScript::PlaceWaitingHeli() {
  auto* heli = HeliController::GetInstance().get();
  if (!heli) return;
  heli->Setup();
  heli->transform().SetLocalEulerAngles({});
  Vec3 at{};
  if (auto* holder = Holder())
    if (auto* centre = holder->MapCenter.get()) at = centre->transform().position();
  // The helicopter waits 15 units above the map centre, or above the origin when no centre is
  // known.
  heli->transform().SetPosition(at + Vec3{0, 15, 0});
}

// Puts a driver and a gunner into an enemy vehicle. The type is the mission type and changes the
// pair: in 6 the driver gets a tower order instead of chasing the player and both get random
// looks, and in 4 the gunner has normal strength and both may drop coins.
void CityMissionScript::RiderPair(VehicleScript& car, int32_t type) {
  NPCScript* driver = CopyEnemy(MissionObject.get());
  NPCScript* gunner = driver ? CopyEnemy(MissionObject.get()) : nullptr;
  // Both riders are needed; without the second the vehicle gets no crew.
  if (!driver || !gunner) return;
  for (NPCScript* n : {driver, gunner}) {
    n->Setup_Enemy();
    n->object().SetActive(true);
    n->SetHp(99999);
    n->SetTimeCrsis();
    n->SetDontDisplayHP();
  }
  auto* p = Player();
  driver->SetCanRideShoot(true);
  driver->SetVehicleDriverMode(car);
  if (type == 6) {
    auto& card = platform::SceneObject::Create("Order", MissionObject.get()).Add<NPCorder>();
    card.Tower();
    driver->RunOrder(card);
  } else if (p) {
    OrderChase(*driver, *Body(*p), false);
  }
  driver->SetStatus(30, 0, NpcStrength::SuperRider);
  gunner->SetVehicleTurrntMode(car);
  gunner->SetStatus(30, 0, type == 4 ? NpcStrength::Normal : NpcStrength::SuperRider);
  if (type == 6) {
    driver->SetOutLook(2, platform::Random::IntRange(1, 7));
    gunner->SetOutLook(2, platform::Random::IntRange(1, 7));
  } else {
    driver->SetOutLook(1, 1);
    gunner->SetOutLook(1, 1);
  }
  if (type == 4) {
    driver->SetDropCoin(true);
    gunner->SetDropCoin(true);
  }
}

// ---- the frame -------------------------------------------------------------------------------

void CityMissionScript::makeMissionReal(int32_t map, int32_t type) {
  // Results and steps of the mission before are cleared first, because the builders below set
  // BossUnlock and builderEndStep only for the types that need them.
  clearResult();
  BossUnlock = nullptr;
  builderEndStep = nullptr;
  builtMap = map;
  auto* p = Player();
  // Types from 10000 up are boss fights with the boss id added: 10073 builds fight 73. They skip
  // the template and the range below but keep the same two preparing calls around the build.
  if (type > 9999) {
    if (p) p->PrepareForMission();
    BuildBossFight(type - 10000);
    if (p) p->PrepareForMissionII();
    return;
  }
  if (p) p->PrepareForMission();
  RandomMissionScript* points = nullptr;
  // A mission built over one still standing: the old one's points, guards
  // and their delayed calls go with it.
  if (auto* old = MissionObject.get()) platform::Destroy(*old);
  // Cleared before loading, so when the template is missing the recipes find no mission object and
  // parent their copies to nothing, not to the destroyed one.
  MissionObject = nullptr;
  if (auto pf = platform::Assets::LoadTemplate(MissionTemplatePath(map)); pf.get()) {
    auto& copy = platform::Clone(*pf);
    copy.SetActive(true);
    MissionObject = copy;
    points = copy.Get<RandomMissionScript>();
    if (!points) platform::Log::Errorf("CityMissionScript: '{}' holds no point builder", MissionTemplatePath(map));
  }
  // -1 asks for a random mission, 0 to 13. It is resolved here because the range below depends on
  // the type.
  if (type == -1) type = platform::Random::IntRange(0, 14);
  const int32_t floor = StaticHelper::GetUserProfile()->getUserCurrentFloor();
  NeedBlackBeforeFinish = false;
  // CountFromRange draws from these two values, so they must be set before any recipe runs.
  const auto range = getMinMaxByStage(type, floor);
  rangeLow = range[0];
  rangeHigh = range[1];
  if (auto* cam = Cam()) cam->Clear();
  // The default mode; the recipes with another kind of ride overwrite it afterwards.
  if (auto* car = CarController::GetInstance().get()) car->carMode = VehicleMode::PlayerDriving;
  // Emptied so that a recipe whose points cannot be made does not go on with those of the mission
  // before.
  missionPoint = nullptr;
  BuildType(type, points);
  if (p) p->PrepareForMissionII();
}

void CityMissionScript::BuildType(int32_t type, RandomMissionScript* points) {
  auto* p = Player();
  // Stores the new points, or an empty reference when none were made. everyPoint reads
  // missionPoint when it is called, so this has to come first.
  auto usePoints = [this](MissionPointScript* mp) { missionPoint = mp ? platform::Ref<MissionPointScript>(*mp) : nullptr; };
  auto everyPoint = [this](auto&& f) {
    auto* mp = missionPoint.get();
    if (!mp) return;
    const int32_t n = mp->GetPointLength();
    for (int32_t i = 0; i < n; ++i)
      if (auto* t = PointAt(mp, i)) f(i, *t, n);
  };
  // A template without a point builder is logged and the recipe goes on: the player, music and
  // camera are still set up, and the steps that need points pass over them.
  auto needPoints = [&points]() {
    if (!points) platform::Log::Error("CityMissionScript: the mission has no point builder; no points are made");
    return points != nullptr;
  };
  switch (type) {
    case 0:
    case 2: {
      currentProgressType = K::ClearWayPoint;
      // The count is drawn once and kept, since the same number serves as the target and as the
      // number of points asked for. A second draw could differ.
      maxProgress = static_cast<float>(CountFromRange());
      if (needPoints())
        usePoints(type == 0 ? points->MakeRandomShopWalk(static_cast<int32_t>(maxProgress))
                            : points->MakeRandomPickUpWalk(static_cast<int32_t>(maxProgress)));
      // A template with fewer walk shops than the drawn count makes every shop
      // a point; each counts once, so the target is what can be reached.
      if (auto* mp = missionPoint.get(); mp && mp->GetPointLength() < static_cast<int32_t>(maxProgress)) {
        platform::Log::Warningf("CityMissionScript: {} points for a target of {}; the target is lowered",
                                mp->GetPointLength(), static_cast<int32_t>(maxProgress));
        maxProgress = static_cast<float>(mp->GetPointLength());
      }
      PlaceOnFootAtEdge();
      Music(5000);
      everyPoint([&](int32_t i, TriggerPointScript& t, int32_t n) {
        // Type 0 draws 3 to 5 guards for a point and type 2 draws 2 to 4.
        const int32_t guards = type == 0 ? platform::Random::IntRange(3, 6) : platform::Random::IntRange(2, 5);
        missionPoint->InputNpc(i, PointGuards(guards, false), true);
        if (type == 0) missionPoint->SetAllSquareWall(true);
        WayPointAction(t, 12000010, true);
        PointShot(t, n);
      });
      ReturnTour();
      // The arrow is aimed after the points exist and the player has been placed.
      MissionCloestArrowTarget();
      break;
    }
    case 1:
    case 3: {
      currentProgressType = K::ClearTriggerPoint;
      // The target is one however long the route is; the drawn count only goes to the maker of the
      // points.
      maxProgress = 1;
      if (needPoints()) usePoints(type == 1 ? points->MakeRandomShopCar(CountFromRange()) : points->MakeRandomPickUpCar(CountFromRange()));
      // Comes after the points, because the car takes its goal from the first of them.
      PlaceSeatedInCar();
      if (type == 3) NeedBlackBeforeFinish = true;
      Music(5000);
      everyPoint([&](int32_t i, TriggerPointScript& t, int32_t n) {
        missionPoint->InputNpc(i, PointGuards(platform::Random::IntRange(3, 6), true), false);
        PointShot(t, n);
      });
      if (auto* mp = missionPoint.get(); mp && type == 1) {
        // All walls are switched off and then the first point's alone is switched on again.
        mp->SetAllSquareWall(false);
        mp->SetSquareWall(0, true);
      }
      if (auto* mp = missionPoint.get(); mp && type == 3) {
        mp->SwitcheAllNpc(true);
        platform::Ref<MissionPointScript> shown(*mp);
        // The guards are shown from the start, and the step that hides them is stored for later.
        // It holds a Ref, so it does nothing if the points are gone by then.
        builderEndStep = [shown] {
          if (auto* m = shown.get()) m->SwitcheAllNpc(false);
        };
      }
      ReturnTour();
      if (auto* first = PointAt(missionPoint.get(), 0)) ArrowAt(&first->object());
      if (type == 1) NeedBlackBeforeFinish = true;
      break;
    }
    case 7: {
      Sky([](WorldMapScript& w) { w.SetSkyNight(); });
      currentProgressType = K::ClearWayPoint;
      maxProgress = 1;
      if (needPoints()) usePoints(points->MakeRandomSercetGuy());
      if (auto* first = PointAt(missionPoint.get(), 0)) WayPointAction(*first, 12000000, true);
      for (int32_t i = 0, n = CountFromRange(); i < n; ++i) StreetEnemy();
      PlaceOnFootAtEdge();
      // The ally is made after the player has been placed, since ProtectedAlly turns it towards
      // the player; the player is then turned back towards the ally.
      Music(10000);
      NPCScript* ally = nullptr;
      if (auto* first = PointAt(missionPoint.get(), 0)) ally = ProtectedAlly(first->transform().position());
      if (ally && p) {
        // The arrow leads to the ally, who stands on the point that counts.
        ArrowAt(&ally->object());
        LookFlat(*Body(*p), ally->transform().position());
      }
      CityTour(6);
      if (ally)
        if (auto* cam = Cam()) cam->DoRandomMoive(ally->transform().position(), 1, 3);
      ReturnTour();
      break;
    }
    case 11:
    case 12: {
      Sky([](WorldMapScript& w) { w.SetSkyNight(); });
      currentProgressType = K::ClearWayPoint;
      maxProgress = 1;
      const int32_t text = type == 11 ? 12000006 : 12000007;
      if (needPoints()) usePoints(type == 11 ? points->MakeResearchShop() : points->MakeResearchCar());
      // Every point first gets the same text and an action that adds nothing. One of them, drawn
      // at random, is then given the counting action in its place: with 4 points the index is 0 to
      // 3. The text does not give it away.
      everyPoint([&](int32_t, TriggerPointScript& t, int32_t) { WayPointAction(t, text, false); });
      if (auto* mp = missionPoint.get(); mp && mp->GetPointLength() > 0)
        if (auto* lucky = PointAt(mp, platform::Random::IntRange(0, mp->GetPointLength()))) WayPointAction(*lucky, text, true);
      if (type == 11) {
        for (int32_t i = 0, n = CountFromRange(); i < n; ++i) StreetEnemy();
        // In type 11 the player starts with all rotations at zero, while type 12 uses the shared
        // start that faces the edge's face point.
        if (p) {
          p->Setup();
          p->SetWalkMode(true);
          MoveBodyTo(*p, EdgeNoFar());
          ZeroRotations(*p);
          p->ResetCharacter();
          p->SwitchNavMesh(true);
          p->SwitchArrow(true);
        }
        MissionCloestArrowTarget();
        Music(10000);
        if (auto* first = PointAt(missionPoint.get(), 0))
          if (NPCScript* ally = ProtectedAlly(first->transform().position()); ally && p)
            LookFlat(*Body(*p), ally->transform().position());
      } else {
        PlaceOnFootAtEdge();
        MissionCloestArrowTarget();
        Music(5000);
        if (NPCScript* chaser = CopyEnemy(MissionObject.get())) {
          chaser->Setup_Enemy();
          chaser->SetStatus(25, 0, NpcStrength::Mob);
          chaser->SetOutLook(1, 1);
          chaser->SetChaseType(0, 0);
          chaser->SetSpeed(8);
          chaser->SetDropCoin(false);
          chaser->SetDropCoinAmount(0.34f);
          if (p) OrderChase(*chaser, *Body(*p), true);
          // The chaser is set up completely, switched off and then handed to the enemy centre's
          // spawner, so it does not act on its own before that.
          chaser->object().SetActive(false);
          if (auto* spawner = EnemyCenter::GetInstance().get()) spawner->SetSpwanNPC(chaser->object(), 4, 100);
        }
      }
      CityTour(9);
      ReturnTour();
      break;
    }
    case 13: {
      Sky([](WorldMapScript& w) { w.SetSkyBox(1); });
      currentProgressType = K::ClearWayPoint;
      maxProgress = 1;
      if (auto* hud = BattleUIManager::GetInstance().get()) hud->OpenBossHp(GameText::LangMap(12000016));
      if (needPoints()) usePoints(points->MakeRescueMan());
      TriggerPointScript* rescue = PointAt(missionPoint.get(), 0);
      if (rescue) WayPointAction(*rescue, 12000011, true);
      PlaceOnFootAtEdge();
      if (rescue) ArrowAt(&rescue->object());
      NPCScript* man = nullptr;
      if (rescue) {
        // The rescue point's place 0 is for the man and places 1 to 5 are for his attackers.
        if (auto* spot = rescue->GetDummyItem(0))
          man = ProtectedAlly(spot->transform().position());
        else
          platform::Log::Error("CityMissionScript: the rescue point has no place for the man");
      }
      auto* spawner = EnemyCenter::GetInstance().get();
      // The man is only made when there is a rescue point, so rescue needs no second test inside
      // the loop.
      if (man && spawner && spawner->EnemyChar_NPC.get()) {
        for (int32_t i = 1; i <= 5; ++i) {
          platform::SceneObject* spot = rescue->GetDummyItem(i);
          if (!spot) {
            platform::Log::Errorf("CityMissionScript: the rescue point has no attacker place {}", i);
            break;
          }
          NPCScript* npc = spawner->GetNPC(spawner->CreateNPC());
          npc->Setup_Enemy();
          npc->SetStatus(25, 0, NpcStrength::Normal);
          npc->SetAttack(5);
          npc->SetOutLook(2, 4);
          npc->SetDropCoin(false);
          Warp(npc->object(), spot->transform().position());
          LookFlat(npc->object(), man->transform().position());
          // These five go after the man and not the player, each with a copy of the order paper.
          // They are warped before they are turned, as the direction depends on where they stand.
          OrderChase(*npc, man->object(), true);
        }
      }
      if (spawner && spawner->EnemyChar_NPC.get())
        for (int32_t i = 0, n = CountFromRange(); i < n; ++i) {
          NPCScript* npc = spawner->GetNPC(spawner->CreateNPC());
          npc->Setup_Enemy();
          npc->SetStatus(25, 0, NpcStrength::Normal);
          npc->SetOutLook(2, 4);
          npc->SetDropCoin(false);
          npc->SetRandomDirection();
          Warp(npc->object(), GenPoint());
          npc->SetDamgedToChasePlayer();
          OrderTower(*npc);
        }
      CityTour(3);
      if (man)
        if (auto* cam = Cam()) cam->DoRandomMoive(man->transform().position(), 1, 3);
      ReturnTour();
      break;
    }
    case 4:
    case 8: {
      if (type == 8) Sky([](WorldMapScript& w) { w.SetSkyNight(); });
      maxProgress = static_cast<float>(CountFromRange());
      platform::SceneObject* vtpl = Vehicle_pf.get();
      // This script's own vehicle template comes first and the enemy centre's is the fallback, as
      // with the enemies.
      if (!vtpl)
        if (auto* spawner = EnemyCenter::GetInstance().get()) vtpl = spawner->Vehicle_pf.get();
      VehicleScript* chase = nullptr;
      if (vtpl) {
        auto& copy = platform::Clone(*vtpl, MissionObject.get() ? &MissionObject->transform() : nullptr);
        copy.SetActive(true);
        chase = copy.Get<VehicleScript>();
      }
      if (!chase) platform::Log::Error("CityMissionScript: no enemy vehicle template to copy");
      if (chase) {
        chase->SetStatus(VehicleStrength::PoliceCar);
        chase->Setup_Enemy();
        chase->SetFloorHP();
        if (type == 4)
          chase->SwitchCar(9);
        else
          chase->SetupHeli();
        // The riders come last, after the vehicle has been given its final form as car 9 or as a
        // helicopter.
        RiderPair(*chase, type);
      }
      auto* run = FPSGameCanter::GetInstance().get();
      if (chase && run) {
        const int32_t index = run->CreateTriggerPoint();
        TriggerPointScript* spawn = run->GetTrigger(index);
        Vec3 at{};
        // In type 8 the trigger and the vehicle both go to one random edge place. In type 4 the
        // trigger stays at the origin.
        if (type == 8) {
          at = Edge();
          Warp(chase->object(), at);
        }
        run->LocalTrigger(index, at.x, at.y, at.z);
        // The vehicle's arrival is left to a trigger point that is told to spawn at the start. The
        // place passed here is a fresh draw and need not be the one used above.
        spawn->SetSpwanCar(*chase, 3, 1, Edge());
        spawn->SetSpwawnAtStart(true);
        spawn->SetCarArrowTarget();
      }
      PlaceSelfDrivingCar(type == 8);
      if (type == 4) NeedBlackBeforeFinish = true;
      Music(10000);
      auto* car = CarController::GetInstance().get();
      if (auto* cam = Cam()) {
        Vec3 carAt = car ? car->transform().position() : Vec3{};
        // For the helicopter mission the camera aims 10 units above the car.
        if (type == 8) carAt.y += 10;
        cam->DoRandomMoive(carAt, 1, 3);
        if (chase) cam->DoRandomMoive(chase->transform().position(), 1, 3);
      }
      ReturnTour();
      currentProgressType = K::Car;
      // Called with 0 once the type and the target are set, so no kill is counted here.
      AddProgress(K::Car, 0);
      break;
    }
    case 5: {
      currentProgressType = K::Enemy;
      maxProgress = static_cast<float>(CountFromRange());
      // One enemy is made for each kill the target asks for.
      for (int32_t i = 0; i < static_cast<int32_t>(maxProgress); ++i) StreetEnemy();
      if (p) {
        p->Setup();
        p->SetWalkMode(true);
        const Vec3 at = EdgeNoFar();
        MoveBodyTo(*p, at);
        if (auto* rb = p->RotateBody.get())
          if (auto* holder = Holder())
            if (auto* face = holder->GetEdgeFacePoint(at).get()) LookFlat(*rb, face->transform().position());
        p->ResetCharacter();
        p->SwitchNavMesh(true);
        // No arrow in this mission: the goal is a number of enemies, not a place.
        p->SwitchArrow(false);
      }
      CityTour(8);
      ReturnTour();
      AddProgress(K::Enemy, 0);
      Music(10000);
      break;
    }
    case 6: {
      currentProgressType = K::Car;
      maxProgress = 1;
      if (p) {
        p->Setup();
        MoveBodyTo(*p, Middle());
        ZeroRotations(*p);
        p->ResetCharacter();
        p->SwitchNavMesh(true);
        p->SwitchArrow(true);
      }
      auto* car = CarController::GetInstance().get();
      if (car) {
        car->object().SetActive(true);
        car->carMode = VehicleMode::PlayerDriving;
        // The player starts in the car and drives it, in contrast to the missions where it follows
        // its own route.
        car->GetIntoCar();
      }
      Music(5000);
      VehicleScript* prey = nullptr;
      if (auto* spawner = EnemyCenter::GetInstance().get(); spawner && spawner->Vehicle_pf.get()) {
        // The prey comes from the enemy centre's registry and is warped to the middle before it is
        // set up and switched to car 2. A missing registry is logged and the mission goes on
        // without prey.
        prey = spawner->GetVehicle(spawner->CreateVehicle());
        prey->SetStatus(VehicleStrength::PoliceCar);
        Warp(prey->object(), Middle());
        prey->Setup_Enemy();
        prey->SwitchCar(2);
        prey->SetSmoothRunMode();
        prey->SetFloorHP_ChaseCar();
        ArrowAt(&prey->object());
        // Type 6 gives the driver a tower order, so this vehicle does not chase the player.
        RiderPair(*prey, 6);
      } else {
        platform::Log::Error("CityMissionScript: no registry to make the fleeing vehicle");
      }
      if (auto* cam = Cam()) {
        cam->DoRandomMoive(car ? car->transform().position() : Vec3{}, 1, 3);
        if (prey) cam->DoRandomMoive(prey->transform().position(), 1, 3);
      }
      ReturnTour();
      break;
    }
    case 9:
    case 10: {
      currentProgressType = K::Enemy;
      // The target is drawn from the range in both types and does not depend on how many enemies
      // are put on the map below.
      maxProgress = static_cast<float>(CountFromRange());
      if (p) {
        p->Setup();
        MoveBodyTo(*p, Middle());
        if (type == 9)
          ZeroRotations(*p);
        else
          Body(*p)->transform().SetLocalEulerAngles({});
        p->ResetCharacter();
        p->SwitchNavMesh(true);
        p->SwitchArrow(false);
      }
      Music(5000);
      PlaceWaitingHeli();
      auto* heli = HeliController::GetInstance().get();
      if (type == 9) {
        // Type 9 readies a single chaser and hands it, switched off, to the spawner.
        if (NPCScript* chaser = CopyEnemy(MissionObject.get())) {
          chaser->Setup_Enemy();
          chaser->SetOutLook(1, 1);
          chaser->SetStatus(4, 3, 25, 3, 0);
          chaser->SetChaseType(0, 0);
          chaser->SetSpeed(4);
          if (p) OrderChase(*chaser, *Body(*p), true);
          chaser->object().SetActive(false);
          if (auto* spawner = EnemyCenter::GetInstance().get()) spawner->SetSpwanNPC(chaser->object(), 1, 40);
        }
        if (auto* cam = Cam()) cam->DoRandomMoive(heli ? heli->transform().position() : Vec3{}, 2, 6);
      } else {
        // Type 10 fills the map with 40 enemies at once. StreetEnemy gives them a strength first,
        // and the second SetStatus replaces its 25 with 35.
        for (int32_t i = 0; i < 40; ++i)
          if (NPCScript* npc = StreetEnemy()) npc->SetStatus(35, 0, NpcStrength::Normal);
        CityTour(6);
        if (auto* cam = Cam()) cam->DoRandomMoive(heli ? heli->transform().position() : Vec3{}, 1, 3);
      }
      ReturnTour();
      break;
    }
    default:
      // An unknown type builds nothing beyond the mission object, and makeMissionReal still
      // finishes its preparing calls.
      platform::Log::Errorf("CityMissionScript: mission type {} has no builder", type);
      break;
  }
}

// Builds a small walk mission with one requested point on map 1 while the town is already running.
// It queues no camera tour and does not place the player, and its guards are started as soon as
// they are made.
void CityMissionScript::MakeMissionII() {
  auto pf = platform::Assets::LoadTemplate(MissionTemplatePath(1));
  if (!pf.get()) return;  // logged by Assets
  auto& copy = platform::Clone(*pf);
  copy.SetActive(true);
  auto* points = copy.Get<RandomMissionScript>();
  MissionObject = copy;
  missionPoint = nullptr;
  if (points)
    if (auto* mp = points->MakeRandomShopWalk(1)) missionPoint = *mp;
  currentProgressType = K::ClearWayPoint;
  maxProgress = 1;
  // This path does not go through makeMissionReal, so the progress is reset here.
  currentProgress = 0;
  auto* mp = missionPoint.get();
  if (!mp) {
    platform::Log::Error("CityMissionScript: the walk mission has no points");
    return;
  }
  for (int32_t i = 0; i < mp->GetPointLength(); ++i) {
    // The group's size, 3 to 5, and its common look are drawn anew for each point.
    const int32_t n = platform::Random::IntRange(3, 6), look = platform::Random::IntRange(1, 9);
    std::vector<platform::Ref<NPCScript>> group;
    for (int32_t k = 0; k < n; ++k) {
      NPCScript* npc = CopyEnemy(MissionObject.get());
      if (!npc) break;
      npc->Setup_Enemy();
      npc->SetStatus(25, 0, NpcStrength::Normal);
      npc->SetDamgedToChase();
      npc->SetRandomDirection();
      npc->SetOutLook(2, look);
      npc->SetDropCoin(false);
      OrderTower(*npc);
      npc->StartGame();
      group.emplace_back(*npc);
    }
    mp->InputNpc(i, group, true);
    if (auto* t = PointAt(mp, i)) WayPointAction(*t, 12000010, true);
  }
  if (auto* p = Player()) p->SwitchArrow(true);
  MissionCloestArrowTarget();
  if (auto* objects = CityObjectScript::GetInstance().get()) objects->SwitchOutMission(false);
}

// ---- boss fights -------------------------------------------------------------------------------

void CityMissionScript::UnlockBoss(int32_t bossId) {
  // An id is the town times ten plus the boss number, 1 to 3: 73 is town 7, boss 3, and 102 is
  // town 10, boss 2. Other ids are ignored.
  const int32_t c = bossId / 10, j = bossId - 10 * c;
  if (c < 1 || c > kCities || j < 1 || j > 3) return;
  // The boss number is also the building slot it frees: level 0 puts that building up for sale.
  StaticHelper::GetCityBuilding(c, j)->setLevel(0);
  StaticHelper::AddUserSettingInt(UserKey::Profile_BossKilled, 1);
  // Fame grows with the boss number: 100, 150 and 200 for bosses 1, 2 and 3.
  StaticHelper::AddUserSettingInt(UserKey::Profile_Fame, 50 + 50 * j);
}

void CityMissionScript::BuildBossFight(int32_t id) {
  BossUnlock = nullptr;
  if (auto* cam = Cam()) cam->Clear();
  NeedBlackBeforeFinish = false;
  const int32_t c = id / 10, j = id - 10 * c;
  // The same test as in UnlockBoss, so a fight that gets built has a reward that can be given.
  if (c < 1 || c > kCities || j < 1 || j > 3) {
    platform::Log::Errorf("CityMissionScript: no boss fight {}", id);
    return;
  }
  maxProgress = 1;
  currentProgressType = K::Boss;
  missionPoint = nullptr;
  MissionObject = nullptr;
  if (auto pf = platform::Assets::LoadTemplate(BossArenaPath(c)); pf.get()) {
    auto& copy = platform::Clone(*pf);
    copy.SetActive(true);
    MissionObject = copy;
    if (auto* mp = copy.Get<MissionPointScript>()) missionPoint = *mp;
  }
  MissionPointScript* arena = missionPoint.get();
  // Point 0 of the arena is the boss's place and point 1 the player's. An empty result makes the
  // caller leave that actor where it is, not send it to the origin.
  auto spot = [arena](int32_t i) -> std::optional<Vec3> {
    if (auto* t = PointAt(arena, i)) return t->transform().position();
    return std::nullopt;
  };
  if (!arena || arena->GetPointLength() < 2)
    platform::Log::Errorf("CityMissionScript: boss arena {} lacks its two points", c);
  BossController* boss = nullptr;
  if (auto* spawner = EnemyCenter::GetInstance().get())
    if (auto* made = spawner->MakeBoss(kBossTemplate)) boss = made->Get<BossController>();
  if (boss) {
    if (auto* small = boss->object().Get<SamllBossController>()) small->NewSetup(id);
    if (auto at = spot(0)) boss->transform().SetPosition(*at);
    // The first boss's nav agent is warped to the place just set on the transform, so that both
    // agree. A boss only exists if the enemy centre does, so the centre is not tested again.
    auto& bosses = EnemyCenter::GetInstance()->GetTheBossList();
    if (!bosses.empty())
      if (auto* first = bosses.front().get())
        if (auto* a = first->agent.get()) a->Warp(boss->transform().position());
  }
  auto* p = Player();
  if (p) {
    p->Setup();
    p->SetWalkMode(true);
    // The player is moved after the boss has its place, and only then are the two turned to face
    // each other.
    if (auto at = spot(1)) MoveBodyTo(*p, *at);
    if (boss)
      if (auto* rb = p->RotateBody.get()) LookFlat(*rb, boss->transform().position());
    p->ResetCharacter();
    p->SwitchNavMesh(true);
    p->SwitchArrow(true);
    if (boss) {
      p->SetArrowTarget(&boss->object());
      LookFlat(boss->object(), Body(*p)->transform().position());
    }
  }
  Music(20000);
  // The unlock is only stored here, with the id copied into it, and is not run while the fight is
  // being built.
  BossUnlock = [id] { UnlockBoss(id); };
  if (auto* cam = Cam()) {
    cam->DoCityMoive({1000.0f * static_cast<float>(builtMap - 1), 0, 0}, 20, 2, 6);
    if (auto* spawner = EnemyCenter::GetInstance().get()) {
      auto list = spawner->GetBossList();
      // The shot of the boss's head needs a listed boss; without one the town tour is all that is
      // queued.
      if (!list.empty())
        if (auto* first = list.front().get()) cam->AddBossHead(*first, id, 2.5f);
    }
  }
}

}  // namespace game
