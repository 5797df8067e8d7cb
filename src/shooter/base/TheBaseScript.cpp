/*
 * Runs the living scenery of the base: the clerks in their shops, the parked car, and the cars and
 * villagers passing on the street. Each street lane and walkway is a chain that makes one
 * traveller, moves it with a tween and schedules its own next call. While the base is hidden the
 * chains keep ticking but make nobody. Clerks walk between random points inside their shop's
 * collider, and whether a clerk is active also serves as the record of the shop's light. The
 * random bodies of the street cars and villagers are chosen at the end.
 */
#include "shooter/base/TheBaseScript.h"

#include <algorithm>
#include <string>

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/core/Assets.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/tweens/Tweens.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "profile/UserWeapon.h"
#include "rules/StaticHelper.h"
#include "rules/VelkUtils.h"
#include "shooter/base/BaseCarScript.h"
#include "shooter/base/BaseVillagerScript.h"

namespace game {
namespace {

// Inclusive at both ends, as every street draw is.
int32_t Draw(int32_t lo, int32_t hi) { return platform::Random::IntRange(lo, hi + 1); }

// Gives null for an index outside the list as well as for an empty reference, so callers need just
// one check.
template <class T>
T* At(const std::vector<platform::Ref<T>>& v, int32_t i) {
  return i >= 0 && static_cast<size_t>(i) < v.size() ? v[static_cast<size_t>(i)].get() : nullptr;
}

}  // namespace

void TheBaseScript::Setup() {
  SetupStaff();
  SetupCar();
  MakeLeftCar();
  MakeRightCar();
  MakeVill1();
  MakeVill2();
  MakeVill3();
}

void TheBaseScript::Switch(bool on) {
  isShown = on;
  if (auto* m = baseModel.get()) m->SetActive(on);
  // Clerks could not be sent anywhere while hidden, so they get new destinations here, after the
  // model has been switched on.
  if (on) SetupStaff();
}

void TheBaseScript::SwitchCar(bool b) {
  if (auto* c = TheCar.get()) c->SetActive(b);
}

void TheBaseScript::SetupCar() {
  const auto& slots = *StaticHelper::GetUserProfile()->getUserEquiped();
  auto it = slots.find(UserKey::Car_EquipPos_Id);
  if (it == slots.end() || !it->second) return;  // no car driven: the park keeps its model
  const int32_t index = it->second->getIndex();
  if (index == currentCarIndex) return;
  // Stored before the template is loaded, so a car whose template is missing is not tried again
  // until another index is equipped.
  currentCarIndex = index;
  auto pf = platform::Assets::LoadTemplate("Prefabs/Car/car_" + std::to_string(index));
  if (!pf.get()) return;  // logged by Assets; the old model stays
  platform::SceneObject* park = CarPark.get();
  platform::SceneObject& copy = platform::Clone(*pf, park ? &park->transform() : nullptr);
  // The new model takes over the old one's local placement and its visibility, so a car switched
  // off by SwitchCar stays off after a swap. The old model must be read before it is destroyed.
  if (platform::SceneObject* old = TheCar.get()) {
    copy.transform().SetLocalPosition(old->transform().localPosition());
    copy.transform().SetLocalRotation(old->transform().localRotation());
    copy.transform().SetLocalScale(old->transform().localScale());
    copy.SetActive(old->activeSelf());
    platform::Destroy(*old);
  }
  TheCar = copy;
}

platform::SceneObject* TheBaseScript::Clerk(int32_t id) const {
  platform::NavAgent* a = At(StaffAgent, id);
  return a ? &a->object() : nullptr;
}

// The light has no flag of its own and is read from the clerk's active state. Id 5 always counts
// as lit, and other ids outside the shops count as dark.
bool TheBaseScript::GetShopLight(int32_t id) const {
  if (id == 5) return true;
  if (id < 0 || id >= kShops) return false;
  // A shop without a clerk of its own has nothing to darken.
  platform::SceneObject* c = Clerk(id);
  return !c || c->activeSelf();
}

void TheBaseScript::SetPanel(int32_t id, platform::Color c) {
  platform::Renderer* r = At(ShopLight, id);
  if (auto m = r ? r->material() : nullptr) m->SetColor("_MainColor", c);
}

void TheBaseScript::OpenShopLight(int32_t id) {
  SetPanel(id, VelkUtils::MakeColor(255, 255, 255, 1));
  if (auto* c = Clerk(id)) {
    // The clerk has to be active before MoveStaff, which ignores a clerk that is not active in the
    // scene.
    c->SetActive(true);
    MoveStaff(id);
    PlayStaff(id, "walk");
  }
}

void TheBaseScript::CloseShopLight(int32_t id) {
  SetPanel(id, VelkUtils::MakeColor(122, 122, 122, 1));
  // Hiding the clerk is also what makes GetShopLight report this shop as dark.
  if (auto* c = Clerk(id)) c->SetActive(false);
}

void TheBaseScript::PlayStaff(int32_t id, std::string_view state) {
  if (auto* a = At(StaffAni, id)) a->Play(state);
}

// Stops the clerk and turns it to zero rotation over 0.4 seconds. The agent's own rotation is
// switched off first so that it does not work against the tween; StaffWalkingMode switches it back
// on.
void TheBaseScript::StaffSellingMode(int32_t id) {
  if (id < 0 || id >= clerks()) return;
  PlayStaff(id, "idle");
  platform::NavAgent* agent = At(StaffAgent, id);
  if (!agent) return;
  agent->Stop();
  agent->SetUpdateRotation(false);
  platform::Tweens::RotateEuler(agent->transform(), {0, 0, 0}, 0.4f);
}

void TheBaseScript::StaffWalkingMode(int32_t id) {
  if (id < 0) return;
  platform::NavAgent* agent = At(StaffAgent, id);
  if (agent) agent->SetUpdateRotation(true);
  PlayStaff(id, "walk");
  if (agent) agent->Resume();
}

void TheBaseScript::MoveStaff(int32_t id) {
  // A hidden clerk is sent off when the base shows again (SetupStaff).
  platform::NavAgent* a = At(StaffAgent, id);
  if (a && a->object().activeInHierarchy()) a->SetDestination(GetARandomPoint(id));
}

// Draws each axis separately between centre minus extents and centre plus extents: a centre x of 2
// with an extent of 3 gives an x from -1 to 5. A shop without a collider gets the default point.
platform::Vec3 TheBaseScript::GetARandomPoint(int32_t shopId) const {
  platform::Collider* c = At(ShopCollider, shopId);
  if (!c) return {};
  const platform::Bounds b = c->bounds();
  const platform::Vec3 lo = b.center - b.extents, hi = b.center + b.extents;
  const float x = platform::Random::FloatRange(lo.x, hi.x);
  const float y = platform::Random::FloatRange(lo.y, hi.y);
  const float z = platform::Random::FloatRange(lo.z, hi.z);
  return {x, y, z};
}

void TheBaseScript::SetupStaff() {
  for (int32_t i = 0; i < clerks(); ++i) {
    MoveStaff(i);
    PlayStaff(i, "walk");
  }
}

// Sends a clerk on once it is within 0.5 of its destination. One in selling mode plays "idle"
// instead of "walk" and so is left standing, as is one without an animation controller.
void TheBaseScript::checkStaffMove() {
  for (int32_t i = 0; i < clerks(); ++i) {
    platform::NavAgent* agent = At(StaffAgent, i);
    if (!agent || !agent->object().activeInHierarchy()) continue;
    // A clerk still waiting for its path is not sent elsewhere.
    if (agent->pathPending() || agent->remainingDistance() > 0.5f) continue;
    platform::AnimationController* ani = At(StaffAni, i);
    if (ani && ani->GetCurrentAnimatorStateInfo(0).IsName("walk")) MoveStaff(i);
  }
}

// Does nothing when the object is no longer in the list.
void TheBaseScript::Forget(std::vector<platform::Ref<platform::SceneObject>>& list,
                           const platform::Ref<platform::SceneObject>& o) {
  auto it = std::find(list.begin(), list.end(), o);
  if (it != list.end()) list.erase(it);
}

// Lane 0 drives from point 0 to point 1, and lane 1 from point 2 to point 3 with the car mirrored.
// The call is counted and the next one scheduled even when no car could be made.
void TheBaseScript::MakeCar(int32_t lane) {
  ++streetCalls;
  platform::SceneObject* pf = HappyCar_pf.get();
  platform::SceneObject* from = HappyCar_Point[lane == 0 ? 0 : 2].get();
  platform::SceneObject* to = HappyCar_Point[lane == 0 ? 1 : 3].get();
  if (isShown && pf && from && to) {
    platform::SceneObject* parent = HappyCar_Parent.get();
    platform::SceneObject& car = platform::Clone(*pf, parent ? &parent->transform() : nullptr);
    car.transform().SetLocalScale(pf->transform().localScale());
    car.transform().SetPosition(from->transform().position());
    car.SetActive(true);
    platform::Ref<platform::SceneObject> ref(car);
    CatList.push_back(ref);
    if (auto* s = car.Get<BaseCarScript>()) {
      s->SetRandomCar();
      s->PlaySmoke();
      if (lane == 1) s->SetToLeft();
    }
    platform::Ref<TheBaseScript> self(*this);
    // The callback holds references instead of pointers, because the base or the car may be gone
    // by the time the drive ends. The car leaves the list before it is destroyed.
    platform::Tweens::Move(car.transform(), to->transform().position(), kCarSeconds).OnComplete([self, ref] {
      if (auto* me = self.get()) Forget(me->CatList, ref);
      if (auto* o = ref.get()) platform::Destroy(*o);
    });
  }
  platform::Ref<TheBaseScript> self(*this);
  // The wait is a whole number of seconds from 3 to 11, both included, and the chain goes on only
  // while the base still exists.
  Schedule(lane == 0 ? "MakeLeftCar" : "MakeRightCar", static_cast<float>(Draw(3, 11)), [self, lane] {
    if (auto* me = self.get()) me->MakeCar(lane);
  });
}

// Walkway n uses points 2n and 2n + 1, and a coin toss decides which of them is the start. As with
// the cars, the next call is scheduled whether or not a villager was made.
void TheBaseScript::MakeVill(int32_t walkway) {
  ++streetCalls;
  static constexpr const char* kNames[] = {"MakeVill1", "MakeVill2", "MakeVill3"};
  platform::SceneObject* pf = HappyVill_pf.get();
  bool made = false;
  if (isShown && pf) {
    platform::SceneObject* parent = HappyCar_Parent.get();
    platform::SceneObject& man = platform::Clone(*pf, parent ? &parent->transform() : nullptr);
    man.transform().SetLocalScale(pf->transform().localScale());
    man.SetActive(true);
    platform::Ref<platform::SceneObject> ref(man);
    VillList.push_back(ref);
    made = true;
    BaseVillagerScript* v = man.Get<BaseVillagerScript>();
    if (v) {
      v->SetRandomMan();
      v->PlayWalk();
    }
    const bool one = Draw(0, 1) == 1;
    const int32_t a = walkway * 2, b = a + 1;
    // Walkway 2 faces the other way round.
    const bool left = walkway == 1 ? !one : one;
    if (v) (left ? v->ToLeft() : v->ToRight());
    platform::SceneObject* start = HappyVill_Point[one ? b : a].get();
    platform::SceneObject* end = HappyVill_Point[one ? a : b].get();
    const int32_t seconds = walkway == 2 ? Draw(17, 22) : Draw(25, 34);
    if (start) man.transform().SetPosition(start->transform().position());
    platform::Ref<TheBaseScript> self(*this);
    auto arrive = [self, ref] {
      if (auto* me = self.get()) Forget(me->VillList, ref);
      if (auto* o = ref.get()) platform::Destroy(*o);
    };
    // Without an end point the villager is removed at once, since no tween would ever finish to do
    // it.
    if (end)
      platform::Tweens::Move(man.transform(), end->transform().position(), static_cast<float>(seconds)).OnComplete(arrive);
    else
      arrive();
  }
  // Walkway 2 waits 4 to 15 seconds after making a villager; otherwise the wait is 4 to 19.
  const int32_t next = walkway == 2 && made ? Draw(4, 15) : Draw(4, 19);
  platform::Ref<TheBaseScript> self(*this);
  Schedule(kNames[walkway], static_cast<float>(next), [self, walkway] {
    if (auto* me = self.get()) me->MakeVill(walkway);
  });
}

void BaseCarScript::SetRandomCar() {
  if (Car.empty()) return;
  // The upper bound is exclusive, so the draw is a valid index, and the loop leaves only that body
  // switched on.
  shownBody = platform::Random::IntRange(0, static_cast<int32_t>(Car.size()));
  for (size_t i = 0; i < Car.size(); ++i)
    if (auto* o = Car[i].get()) o->SetActive(static_cast<int32_t>(i) == shownBody);
}

// Mirrors the car along its z axis by flipping the sign of the scale, so a second call would turn
// it back.
void BaseCarScript::SetToLeft() {
  platform::Vec3 s = transform().localScale();
  transform().SetLocalScale({s.x, s.y, -s.z});
}

// Draws Staff_1 to Staff_8, as the upper bound 9 is exclusive. Only children whose names start
// with "Staff_" are switched, and the chosen body's Hand_Gun is hidden if it has one.
void BaseVillagerScript::SetRandomMan() {
  const int32_t n = platform::Random::IntRange(1, 9);
  bodyName = "Staff_" + std::to_string(n);
  platform::Transform& t = transform();
  for (int i = 0; i < t.childCount(); ++i) {
    platform::SceneObject& child = t.GetChild(i).object();
    if (child.name().starts_with("Staff_")) {
      child.SetActive(child.name() == bodyName);
      if (child.name() == bodyName)
        if (platform::Transform* gun = child.transform().Find("Hand_Gun")) gun->object().SetActive(false);
    }
  }
  for (int i = 0; i < t.childCount(); ++i)
    if (auto* a = t.GetChild(i).object().Get<platform::AnimationController>()) animator = *a;
}

void BaseVillagerScript::ToLeft() { transform().SetLocalEulerAngles({0, 90, 0}); }
void BaseVillagerScript::ToRight() { transform().SetLocalEulerAngles({0, -90, 0}); }

}  // namespace game
