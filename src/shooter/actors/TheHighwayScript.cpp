/*
 * Runs the highway by moving the world around a player car that holds still along x. Init lays the
 * road, then Setup or Setup_Boss seats the car and sets isStart, which lets OnUpdate scroll the
 * segments and the traffic. StartGame then starts either the boss or the traffic and police. Lane
 * changes begin when a collider reaches the player's trigger relay: CutLine picks a lane from
 * Player_RoadSide and the positions in DumpCar, and TurnTo carries it out with tweens. PoliceCar
 * maps slot numbers to cars, and PoliceCarDie and PokiceCarReborn keep each column of that map in
 * order.
 */
#include "shooter/actors/TheHighwayScript.h"

#include <algorithm>
#include <string>

#include "platform/base/Bounds.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/tweens/Tweens.h"
#include "shooter/actors/BossHighwayController.h"
#include "shooter/actors/PoliceCarController.h"
#include "shooter/run/CarController.h"
#include "shooter/run/CollisionReflector_V.h"

namespace game {

namespace {

using platform::Ease;
using platform::SceneObject;
using platform::Vec3;

// Ids are counted up before they are returned, so the start value itself is not handed out and 0
// stays free to mean "no tween" in shake_tweenId.
int32_t NewTweenId() {
  static int32_t next = 0x48570000;
  return ++next;
}

// A child copy of a template at local zero with scale 1.
SceneObject& Child(SceneObject& tpl, SceneObject& parent) {
  SceneObject& copy = platform::Clone(tpl, &parent.transform());
  copy.transform().SetLocalScale({1, 1, 1});
  return copy;
}

}  // namespace

// Lane numbers run -2, -1, 1, 2 with no lane 0, and the offset falls as the number rises. An
// unknown lane gets 0, the same as lane -1.
float TheHighwayScript::LaneOffset(int32_t lane) {
  switch (lane) {
    case -2: return 4;
    case -1: return 0;
    case 1: return -7;
    case 2: return -12;
    default: return 0;
  }
}

void TheHighwayScript::OnCreate() {
  instance = platform::Ref<TheHighwayScript>(*this);
  if (auto* boss = RoadBoss_pf.get()) boss->SetActive(false);
}

void TheHighwayScript::OnDestroyed() {
  // The slot moves made in Wobble are not bound to this component, so they have to be stopped by
  // id here. Entries left at 0 belong to slots that had no object.
  for (int32_t id : shake_tweenId)
    if (platform::Tweens::IsTweening(id)) platform::Tweens::Kill(id);
  // Cleared only if it still points here, so a highway created in the meantime keeps its
  // registration.
  if (instance.get() == this) instance = nullptr;
}

// Gives null when there are no models, so callers must check. The index relies on IntRange leaving
// out its upper bound.
SceneObject* TheHighwayScript::RandomCarModel() const {
  if (TheCar.empty()) return nullptr;
  return TheCar[static_cast<size_t>(platform::Random::IntRange(0, static_cast<int32_t>(TheCar.size())))].get();
}

// ---- the road ---------------------------------------------------------------------------------------

void TheHighwayScript::Init() {
  SceneObject* segment = PF_SetOfRoad.get();
  SceneObject* holder = RoadHolder.get();
  if (!segment || !holder) {
    platform::Log::Error("highway: the road segment or its holder is missing");
    return;
  }
  // The rails go onto the template before it is cloned, so each segment copied below carries them:
  // 41 steps from x -100 to 100, on both sides, makes 82 pieces.
  if (SceneObject* rail = PF_Bridge.get()) {
    for (int x = -100; x <= 100; x += 5) {
      for (float z : {10.0f, -10.0f}) {
        SceneObject& piece = Child(*rail, *segment);
        piece.transform().SetLocalPosition({static_cast<float>(x), 0, z});
        piece.SetActive(true);
      }
    }
  }
  // The template is active only while it is being copied, so the copies start out active, and it
  // is hidden again at the end.
  segment->SetActive(true);
  for (int32_t i = 0; i < kSegments; ++i) {
    if (static_cast<int32_t>(RoadList.size()) <= i) {
      SceneObject& copy = Child(*segment, *holder);
      // Parked cars are put on the copy and not on the template, so each segment gets its own
      // random mix and later copies do not inherit earlier cars.
      ParkCars(copy);
      RoadList.emplace_back(copy);
    }
    // Placement also covers segments that already exist, so a repeated Init lays them out afresh.
    // Segment 0 sits at x -600, segment 3 at 0 and segment 7 at 800.
    if (SceneObject* s = RoadList[static_cast<size_t>(i)].get())
      s->transform().SetLocalPosition({static_cast<float>(i) * 200 - 600, 0, 0});
  }
  segment->SetActive(false);
}

// Parks up to six cars: one in each of two rows for each of three 50-unit stretches. For i = 1, r
// lies in 50 to 100, so the car's local x is between -50 and 0. Both rows start at z 5, outside
// the outermost lane offset of 4.
void TheHighwayScript::ParkCars(SceneObject& segment) {
  for (int i = 0; i < 3; ++i) {
    const float lo = 50.0f * static_cast<float>(i), hi = 50.0f * static_cast<float>(i + 1);
    for (auto [near, far] : {std::pair{5.0f, 8.0f}, std::pair{12.0f, 15.0f}}) {
      SceneObject* model = RandomCarModel();
      if (!model) return;
      SceneObject& car = Child(*model, segment);
      car.transform().SetLocalEulerAngles({0, 90, 0});
      const float r = platform::Random::FloatRange(lo, hi);
      const float s = platform::Random::FloatRange(near, far);
      car.transform().SetLocalPosition({r - 100, 10, s});
      car.SetActive(true);
    }
  }
}

void TheHighwayScript::OnUpdate() {
  if (!isStart) return;
  // Per frame, not per second: the road moves in fixed steps.
  for (auto& ref : RoadList) {
    SceneObject* s = ref.get();
    if (!s) continue;
    platform::Transform& t = s->transform();
    Vec3 p = t.localPosition();
    p.x -= 0.6f;
    // Adding 1000 instead of setting a fixed x keeps the overshoot: a segment at -600.3 goes to
    // 399.7.
    if (p.x <= -600) p.x += 1000;
    t.SetLocalPosition(p);
  }
  // With carSpeed at 0.4 a car moves -0.3 a frame, half the road's 0.6. The predicate moves,
  // destroys and drops cars in one pass, and also drops references whose object is already gone.
  std::erase_if(DumpCar, [this](const platform::Ref<SceneObject>& ref) {
    SceneObject* car = ref.get();
    if (!car) return true;
    platform::Transform& t = car->transform();
    Vec3 p = t.localPosition();
    p.x += carSpeed * -0.75f;
    t.SetLocalPosition(p);
    if (p.x < -600) {
      platform::Destroy(*car);
      return true;
    }
    return false;
  });
}

// ---- set-up -----------------------------------------------------------------------------------------

void TheHighwayScript::PlacePlayerCar() {
  // Lane -1 has offset 0, which matches the local zero position given to the car below; the two
  // must change together.
  Player_RoadSide = -1;
  CarController* car = CarController::GetInstance().get();
  if (!car) {
    platform::Log::Error("highway: there is no player car to seat");
    return;
  }
  if (SceneObject* holder = GameHolder.get()) car->transform().SetParent(&holder->transform(), false);
  car->transform().SetLocalEulerAngles({0, 90, 0});
  car->transform().SetLocalPosition({});
  // The nav agent and the physics body are kept from moving the car, because the lane tweens set
  // its position and rotation directly.
  if (auto* agent = car->navMeshAgent()) {
    agent->SetUpdatePosition(false);
    agent->SetUpdateRotation(false);
  }
  if (auto* body = car->RigBody.get()) body->SetKinematic(true);
  car->TakePlayer();
  if (auto* relay = Player_CR.get()) relay->AddTrigEnter([this](platform::Collider& c) { playerCutLine(c); });
  // The detector rides on the car so that it follows each lane change. Exit takes it back.
  if (SceneObject* d = Player_Detector.get()) {
    d->transform().SetParent(&car->transform(), false);
    d->transform().SetLocalPosition({});
  }
}

void TheHighwayScript::Setup(SceneObject& vehicle) {
  vehicle_pf = vehicle;
  Setup();
}

void TheHighwayScript::Setup() {
  isStart = true;
  PlacePlayerCar();
  PoliceCarPosCenter.assign(PoliceCarPos.size(), Vec3{});
  PoliceCarController* police = PoliceCarController::GetInstance().get();
  SceneObject* vehicle = vehicle_pf.get();
  if (!police || !vehicle) {
    platform::Log::Error("highway: no police car or vehicle template; the chase has no police");
  } else {
    // The template is switched on just long enough to clone it into the slots. Slots 0 to 2 are
    // set up with side -1 and slots 3 to 5 with side 1.
    police->object().SetActive(true);
    for (size_t k = 0; k < PoliceCarPos.size() && k < kSlots; ++k) {
      SceneObject* slot = PoliceCarPos[k].get();
      if (!slot) continue;
      SceneObject& copy = platform::Clone(police->object(), &slot->transform());
      copy.transform().SetLocalScale({1, 1, 1});
      copy.transform().SetLocalEulerAngles({});
      copy.transform().SetLocalPosition({});
      const auto slotId = static_cast<int32_t>(k);
      PoliceCar[slotId] = copy;
      if (auto* car = copy.Get<PoliceCarController>()) car->SetupCarrier(slotId <= 2 ? -1 : 1, slotId, *vehicle);
    }
    police->object().SetActive(false);
  }
  // Rest positions are recorded before the first Wobble. Each later wobble aims around these fixed
  // points and not around the current position, so the slots cannot drift away.
  for (size_t k = 0; k < PoliceCarPos.size(); ++k)
    if (SceneObject* slot = PoliceCarPos[k].get()) PoliceCarPosCenter[k] = slot->transform().localPosition();
  Wobble();
}

// Moves the slots, and the cars follow as their children. Delay plus time is at most 2 seconds, so
// a round ends before the next begins: a delay of 0.5 allows a time of 0.8 to 1.5, and a delay of
// 1.2 leaves just 0.8. The extra last entry of shake_tweenId holds the timer that starts the next
// round.
void TheHighwayScript::Wobble() {
  shake_tweenId.assign(PoliceCarPos.size() + 1, 0);
  for (size_t i = 0; i < PoliceCarPos.size(); ++i) {
    SceneObject* slot = PoliceCarPos[i].get();
    if (!slot) continue;
    const float delay = platform::Random::FloatRange(0, 1.2f);
    const float time = platform::Random::FloatRange(0.8f, 2 - delay);
    const float dx = platform::Random::FloatRange(-0.5f, 0.5f);
    const float dz = platform::Random::FloatRange(-0.5f, 0.5f);
    shake_tweenId[i] = NewTweenId();
    platform::Tweens::MoveLocal(slot->transform(), PoliceCarPosCenter[i] + Vec3{dx, 0, dz}, time)
        .SetDelay(delay)
        .SetEase(Ease::InOutCubic)
        .SetId(shake_tweenId[i]);
  }
  shake_tweenId.back() = NewTweenId();
  platform::Tweens::DelayedCall(2.0f, [this] { Wobble(); }).SetId(shake_tweenId.back()).BindTo(*this);
}

void TheHighwayScript::Setup_Boss() {
  if (!RoadBoss.get()) {
    if (SceneObject* tpl = RoadBoss_pf.get()) {
      tpl->SetActive(true);
      SceneObject& copy = platform::Clone(*tpl, &transform());
      copy.transform().SetLocalPosition({-12.5f, 10, -10});
      copy.transform().SetLocalScale({1.2f, 1.2f, 1.2f});
      tpl->SetActive(false);
      RoadBoss = copy.Get<BossHighwayController>();
    } else {
      platform::Log::Error("highway: the road boss template is missing");
    }
  }
  isStart = true;
  PlacePlayerCar();
  // Has to follow PlacePlayerCar, which puts the car at local zero.
  if (CarController* car = CarController::GetInstance().get()) car->transform().SetLocalPosition({0, 0, -3});
}

// ---- start and end ----------------------------------------------------------------------------------

void TheHighwayScript::StartGame() {
  // With a road boss present only its AI starts; neither traffic nor police is set going.
  if (BossHighwayController* boss = RoadBoss.get()) {
    boss->StartAI();
    return;
  }
  Schedule("autoSpwnaCar", 0, [this] { autoSpwnaCar(); });
  for (auto& [slot, ref] : PoliceCar)
    if (SceneObject* o = ref.get())
      if (auto* car = o->Get<PoliceCarController>()) car->GameStart();
}

// Only the police are told. isStart and the traffic schedule are left alone, so the road keeps
// scrolling until Exit.
void TheHighwayScript::EndGame() {
  for (auto& [slot, ref] : PoliceCar)
    if (SceneObject* o = ref.get())
      if (auto* car = o->Get<PoliceCarController>()) car->GameEnd();
}

void TheHighwayScript::StartRoadBoss() {
  if (BossHighwayController* boss = RoadBoss.get()) boss->StartAI();
}

SceneObject* TheHighwayScript::GetBoss() const { return RoadBoss.get() ? &RoadBoss->object() : nullptr; }

void TheHighwayScript::Exit() {
  // The detector must come off the car before the car is handed back, or it would leave with it.
  if (SceneObject* d = Player_Detector.get()) {
    d->transform().SetParent(&transform(), false);
    d->transform().SetLocalPosition({});
  }
  if (auto* car = CarController::GetInstance().get()) car->ReturnCar();
  isStart = false;
  platform::Destroy(object());
}

// ---- traffic ----------------------------------------------------------------------------------------

void TheHighwayScript::autoSpwnaCar() {
  SceneObject* holderTpl = DumpCar_PF.get();
  SceneObject* holder = GameHolder.get();
  if (holderTpl && holder) {
    SceneObject& car = Child(*holderTpl, *holder);
    car.transform().SetLocalEulerAngles({0, -90, 0});
    // n is 0 or 1, giving z 0 or -7, the offsets of lanes -1 and 1. These values must stay in step
    // with LaneOffset.
    const int32_t n = platform::Random::IntRange(0, 2);
    car.transform().SetLocalPosition({200, 0, -7.0f * static_cast<float>(n)});
    car.SetActive(true);
    DumpCar.emplace_back(car);
    // The model is a child of the moving holder, so OnUpdate has to shift only the holder. Without
    // a model the bare holder still counts as traffic in SideClear.
    if (SceneObject* model = RandomCarModel()) {
      SceneObject& body = Child(*model, car);
      body.transform().SetLocalPosition({});
      body.transform().SetLocalEulerAngles({});
      body.SetActive(true);
    }
  }
  Schedule("autoSpwnaCar", platform::Random::FloatRange(1, 2.5f), [this] { autoSpwnaCar(); });
}

// ---- the player's lane changes ----------------------------------------------------------------------

void TheHighwayScript::playerCutLine(platform::Collider& other) {
  // The match is case-sensitive and looks for "Car" anywhere in the name.
  if (other.object().name().find("Car") != std::string::npos) CutLine();
}

void TheHighwayScript::RetryLater() {
  Schedule("timeToCut", platform::Random::FloatRange(1, 3), [this] { CutLine(); });
}

// A side counts as taken when the position of a traffic car lies inside the collider's bounds. A
// side with no collider counts as clear.
bool TheHighwayScript::SideClear(const platform::Collider* side) const {
  if (!side) return true;
  const platform::Bounds area = side->bounds();
  for (const auto& ref : DumpCar)
    if (const SceneObject* car = ref.get(); car && area.Contains(car->transform().position())) return false;
  return true;
}

void TheHighwayScript::CutLine() {
  if (isCarTurning) return;
  // The inner lanes -1 and 1 swap with each other when the way is clear. If it is blocked, the car
  // moves to the outer lane on its own side and a retry brings it back: from lane 1 with the left
  // taken it goes to 2, and 1 to 3 seconds later case 2 returns it to 1, or waits again. A turn
  // takes 0.6 seconds, so it is over before the earliest retry.
  switch (Player_RoadSide) {
    case -2:
      if (SideClear(Player_Right.get())) TurnTo(-1);
      else RetryLater();
      break;
    case -1:
      if (SideClear(Player_Right.get())) {
        TurnTo(1);
      } else {
        RetryLater();
        TurnTo(-2);
      }
      break;
    case 1:
      if (SideClear(Player_Left.get())) {
        TurnTo(-1);
      } else {
        RetryLater();
        TurnTo(2);
      }
      break;
    case 2:
      if (SideClear(Player_Left.get())) TurnTo(1);
      else RetryLater();
      break;
    default: break;
  }
}

void TheHighwayScript::TurnTo(int32_t lane) {
  CarController* car = CarController::GetInstance().get();
  // Leaving before the flag is set matters: only the finished move clears isCarTurning, and
  // without a car there is no move.
  if (!car) return;
  isCarTurning = true;
  // Straight ahead is 90 degrees. Going from -1 to 1 swings to 100 while z runs from 0 to -7;
  // going back swings to 80. Both swings of 0.3 seconds fill the 0.6-second move.
  const float angle = lane < Player_RoadSide ? 80.0f : 100.0f;
  platform::Transform& t = car->transform();
  platform::Tweens::RotateEuler(t, {0, angle, 0}, 0.3f).SetEase(Ease::InOutCubic).BindTo(*this);
  platform::Tweens::RotateEuler(t, {0, 90, 0}, 0.3f).SetDelay(0.3f).SetEase(Ease::InOutCubic).BindTo(*this);
  platform::Tweens::MoveLocalZ(t, LaneOffset(lane), 0.6f).SetEase(Ease::InOutCubic).BindTo(*this).OnComplete([this, lane] {
    isCarTurning = false;
    // The lane changes only on arrival, so until then Player_RoadSide names the lane being left.
    Player_RoadSide = lane;
  });
}

// ---- police slots -----------------------------------------------------------------------------------

void TheHighwayScript::MoveUp(int32_t from, int32_t to) {
  auto it = PoliceCar.find(from);
  if (it == PoliceCar.end()) return;
  // The reference is copied first because erasing the entry invalidates the iterator.
  platform::Ref<SceneObject> ref = it->second;
  PoliceCar.erase(it);
  SceneObject* car = ref.get();
  SceneObject* slot = to < static_cast<int32_t>(PoliceCarPos.size()) ? PoliceCarPos[static_cast<size_t>(to)].get() : nullptr;
  if (!car || !slot) return;
  car->transform().SetParent(&slot->transform(), true);
  PoliceCar[to] = ref;
  if (auto* c = car->Get<PoliceCarController>()) {
    c->ChaseUp();
    c->ChangeHighWayId(to);
  }
}

void TheHighwayScript::PoliceCarDie(int32_t slot) {
  PoliceCar.erase(slot);
  // Each column closes up towards its lowest slot. If 3 dies with 4 and 5 alive, 4 moves to 3 and
  // then 5 to 4; if 4 was already empty, 5 goes straight to 3. The middle car must move first to
  // free its slot, and its presence is remembered because the move changes the map. Losing the
  // last place moves nobody.
  const int32_t base = slot <= 2 ? 0 : 3;
  const int32_t place = slot - base;
  auto has = [this](int32_t s) { return PoliceCar.count(s) != 0; };
  if (place == 0) {
    const bool second = has(base + 1);
    if (second) MoveUp(base + 1, base);
    if (has(base + 2)) MoveUp(base + 2, second ? base + 1 : base);
  } else if (place == 1) {
    if (has(base + 2)) MoveUp(base + 2, base + 1);
  }
}

void TheHighwayScript::PokiceCarReborn(int32_t slot, SceneObject& car) {
  // The old slot number only selects the column; the car takes the lowest free place in it. A car
  // that died in 3 returns to 5 if the others have moved up to 3 and 4. A full column leaves the
  // car as it is.
  const int32_t base = slot <= 2 ? 0 : 3;
  for (int32_t s = base; s < base + 3; ++s) {
    if (PoliceCar.count(s)) continue;
    SceneObject* node = s < static_cast<int32_t>(PoliceCarPos.size()) ? PoliceCarPos[static_cast<size_t>(s)].get() : nullptr;
    if (!node) return;
    car.transform().SetParent(&node->transform(), true);
    PoliceCar[s] = car;
    if (auto* c = car.Get<PoliceCarController>()) c->ChangeHighWayId(s);
    return;
  }
}

}  // namespace game
