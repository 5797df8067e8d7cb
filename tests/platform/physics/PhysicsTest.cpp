#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/Math.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Contact.h"
#include "platform/physics/Physics.h"

using namespace platform;

namespace {

constexpr float kStep = 0.02f;

// Records the physics notices its object receives.
struct Probe : Component {
  std::vector<std::string> log;
  std::vector<Contact> contacts;
  void OnOverlapBegin(Collider& o) override { log.push_back("overlapBegin " + o.object().name()); }
  void OnOverlapStay(Collider& o) override { log.push_back("overlapStay " + o.object().name()); }
  void OnOverlapEnd(Collider& o) override { log.push_back("overlapEnd " + o.object().name()); }
  void OnContactBegin(const Contact& c) override {
    log.push_back("contactBegin " + c.object()->name());
    contacts.push_back(c);
  }
  void OnContactStay(const Contact& c) override { log.push_back("contactStay " + c.object()->name()); }
  void OnContactEnd(const Contact& c) override { log.push_back("contactEnd " + c.object()->name()); }
  int Count(const std::string& what) const {
    int n = 0;
    for (auto& l : log) n += l == what;
    return n;
  }
};

class PhysicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Engine::Reset();
    Time::fixedStep = kStep;
  }
  static void Steps(int n) {
    for (int i = 0; i < n; ++i) Engine::Step(kStep);
  }
  static SceneObject& Box(const std::string& name, Vec3 at, Vec3 size = {1, 1, 1}, bool trigger = false) {
    auto& o = SceneObject::Create(name);
    o.transform().SetPosition(at);
    Physics::AddBox(o, {.size = size, .isTrigger = trigger});
    return o;
  }
};

TEST_F(PhysicsTest, RayCastAllReturnsEveryBoxInDistanceOrderWithDistances) {
  // Created far to near, so the order must come from the distances.
  Box("far", {0, 0, 15});
  Box("mid", {0, 0, 10});
  Box("near", {0, 0, 5});
  auto hits = Physics::RayCastAll({0, 0, 0}, {0, 0, 1}, 100);
  ASSERT_EQ(hits.size(), 3u);
  const char* names[] = {"near", "mid", "far"};
  const float dist[] = {4.5f, 9.5f, 14.5f};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(hits[i].object()->name(), names[i]);
    EXPECT_NEAR(hits[i].distance, dist[i], 1e-3f);
    EXPECT_NEAR(hits[i].point.z, dist[i], 1e-3f);
    EXPECT_NEAR(hits[i].normal.z, -1.0f, 1e-3f);
    EXPECT_FALSE(hits[i].body);
  }
  auto nearest = Physics::RayCast({0, 0, 0}, {0, 0, 2}, 100);
  ASSERT_TRUE(nearest);
  EXPECT_EQ(nearest->object()->name(), "near");
  auto along = Physics::RayCastAll(Ray({0, 0, 20}, {0, 0, -3}), 100);
  ASSERT_EQ(along.size(), 3u);
  EXPECT_EQ(along[0].object()->name(), "far");
  EXPECT_NEAR(along[0].distance, 4.5f, 1e-3f);
  // Rays that are not rays find nothing.
  const float nan = std::nanf("");
  EXPECT_TRUE(Physics::RayCastAll({nan, 0, 0}, {0, 0, 1}, 100).empty());
  EXPECT_FALSE(Physics::RayCast({0, 0, 0}, {0, 0, 0}, 100));
  EXPECT_FALSE(Physics::RayCast({0, 0, 0}, {0, 0, 1}, -5));
  EXPECT_EQ(Physics::RayCastAll({0, 0, 0}, {0, 0, 1}, Math::Infinity).size(), 3u);
  // Too short to reach the second box.
  EXPECT_EQ(Physics::RayCastAll({0, 0, 0}, {0, 0, 1}, 9.0f).size(), 1u);
}

TEST_F(PhysicsTest, RayCastAllBreaksDistanceTiesByColliderId) {
  auto& a = Box("first", {0, 0, 5});
  auto& b = Box("second", {0, 0, 5});
  auto hits = Physics::RayCastAll({0, 0, 0}, {0, 0, 1}, 100);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].collider.get(), a.Get<Collider>());
  EXPECT_EQ(hits[1].collider.get(), b.Get<Collider>());
}

TEST_F(PhysicsTest, LayerMaskAndTriggerOptionFilterHits) {
  Box("near", {0, 0, 5});
  Box("mid", {0, 0, 10}).SetLayer(3);
  Box("zone", {0, 0, 15}, {1, 1, 1}, true);
  auto all = Physics::RayCastAll({0, 0, 0}, {0, 0, 1}, 100);
  ASSERT_EQ(all.size(), 3u);  // triggers are included by default
  auto masked = Physics::RayCastAll({0, 0, 0}, {0, 0, 1}, 100, {.layerMask = ~(1u << 3)});
  ASSERT_EQ(masked.size(), 2u);
  EXPECT_EQ(masked[0].object()->name(), "near");
  EXPECT_EQ(masked[1].object()->name(), "zone");
  auto solids = Physics::RayCastAll({0, 0, 0}, {0, 0, 1}, 100, {.includeTriggers = false});
  ASSERT_EQ(solids.size(), 2u);
  EXPECT_EQ(solids[1].object()->name(), "mid");
  // The nearest hit skips what the mask excludes.
  auto nearest = Physics::RayCast({0, 0, 20}, {0, 0, -1}, 100, {.includeTriggers = false});
  ASSERT_TRUE(nearest);
  EXPECT_EQ(nearest->object()->name(), "mid");
}

TEST_F(PhysicsTest, QueriesSeeAMoveAtOnceAndSkipDisabledColliders) {
  auto& box = Box("box", {0, 0, 5});
  box.transform().SetPosition({0, 0, 20});
  auto hit = Physics::RayCast({0, 0, 0}, {0, 0, 1}, 100);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 19.5f, 1e-3f);
  box.Get<Collider>()->SetEnabled(false);
  EXPECT_FALSE(Physics::RayCast({0, 0, 0}, {0, 0, 1}, 100));
  box.Get<Collider>()->SetEnabled(true);
  EXPECT_TRUE(Physics::RayCast({0, 0, 0}, {0, 0, 1}, 100));
  box.SetActive(false);
  EXPECT_FALSE(Physics::RayCast({0, 0, 0}, {0, 0, 1}, 100));
}

// Queries between which nothing moved reuse the last sync; every kind of
// change in between (a parent's move, a reparent, a layer) is still seen.
TEST_F(PhysicsTest, QueriesSeeParentMovesReparentsAndLayerChanges) {
  auto& holder = SceneObject::Create("holder");
  auto& box = Box("box", {0, 0, 5});
  box.transform().SetParent(&holder.transform());
  auto distance = [] {
    auto hit = Physics::RayCast({0, 0, 0}, {0, 0, 1}, 100);
    return hit ? hit->distance : -1.0f;
  };
  EXPECT_NEAR(distance(), 4.5f, 1e-3f);
  EXPECT_NEAR(distance(), 4.5f, 1e-3f);  // nothing moved
  holder.transform().SetPosition({0, 0, 10});
  EXPECT_NEAR(distance(), 14.5f, 1e-3f);
  auto& other = SceneObject::Create("other");
  other.transform().SetPosition({0, 0, -12});
  box.transform().SetParent(&other.transform(), false);  // keeps the local pose: z 5 - 12
  EXPECT_FALSE(Physics::RayCast({0, 0, 0}, {0, 0, 1}, 100));
  EXPECT_TRUE(Physics::RayCast({0, 0, 0}, {0, 0, -1}, 100));
  box.transform().SetParent(nullptr, true);
  box.transform().SetLocalPosition({0, 0, 3});
  box.SetLayer(4);
  EXPECT_FALSE(Physics::RayCast({0, 0, 0}, {0, 0, 1}, 100, {.layerMask = ~(1u << 4)}));
  box.SetLayer(0);
  EXPECT_NEAR(Physics::RayCast({0, 0, 0}, {0, 0, 1}, 100, {.layerMask = ~(1u << 4)})->distance, 2.5f, 1e-3f);
}

TEST_F(PhysicsTest, ShapeQueriesFindTouchingColliders) {
  auto& a = Box("a", {0, 0, 0});
  auto& b = SceneObject::Create("b");
  b.transform().SetPosition({3, 0, 0});
  Physics::AddSphere(b, {.radius = 0.5f});
  auto& c = SceneObject::Create("c");
  c.transform().SetPosition({0, 0, 6});
  c.transform().SetLocalScale({2, 2, 2});
  Physics::AddCapsule(c, {.radius = 0.5f, .height = 2});

  auto around = Physics::OverlapSphere({1.5f, 0, 0}, 1.2f);
  ASSERT_EQ(around.size(), 2u);
  EXPECT_EQ(&around[0]->object(), &a);
  EXPECT_EQ(&around[1]->object(), &b);
  EXPECT_TRUE(Physics::OverlapSphere({1.5f, 0, 0}, 0.9f).empty());
  // The capsule is scaled to radius 1: a box 0.9 from its surface misses.
  EXPECT_EQ(Physics::OverlapBox({0, 0, 4.5f}, {0.5f, 0.5f, 0.6f}).size(), 1u);
  EXPECT_TRUE(Physics::OverlapBox({0, 0, 3.5f}, {0.5f, 0.5f, 0.4f}).empty());

  auto cast = Physics::SphereCast({-5, 0, 0}, 0.5f, {1, 0, 0}, 20);
  ASSERT_TRUE(cast);
  EXPECT_EQ(cast->object(), &a);
  EXPECT_NEAR(cast->distance, 4.0f, 1e-2f);
  EXPECT_NEAR(a.Get<Collider>()->bounds().max().x, 0.5f, 1e-5f);
  EXPECT_TRUE(c.Get<Collider>()->bounds().Contains({0, 1.9f, 6}));
}

TEST_F(PhysicsTest, MeshColliderIsHitOnItsTriangles) {
  auto mesh = std::make_shared<TriangleMesh>();
  mesh->vertices = {{-10, 0, -10}, {10, 0, -10}, {10, 0, 10}, {-10, 0, 10}};
  mesh->indices = {0, 2, 1, 0, 3, 2};
  auto& ground = SceneObject::Create("ground");
  ground.transform().SetPosition({0, -1, 0});
  Physics::AddMesh(ground, {.mesh = mesh});
  auto hit = Physics::RayCast({2, 5, 2}, {0, -1, 0}, 50);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 6.0f, 1e-3f);
  EXPECT_NEAR(std::fabs(hit->normal.y), 1.0f, 1e-3f);
  EXPECT_FALSE(Physics::RayCast({20, 5, 2}, {0, -1, 0}, 50));

  // A broken mesh is reported and collides with nothing.
  auto bad = std::make_shared<TriangleMesh>();
  bad->vertices = {{0, 0, 0}};
  bad->indices = {0, 1, 2};
  auto& broken = SceneObject::Create("broken");
  Physics::AddMesh(broken, {.mesh = bad});
  EXPECT_TRUE(Physics::RayCast({2, 5, 2}, {0, -1, 0}, 50));
  EXPECT_TRUE(Log::Contains("MeshCollider on 'broken'"));
}

// How a kinematic ball's overlap with a trigger zone comes to an end.
enum class Ending { Leaves, ZoneDisabled, BallDestroyed, ZoneObjectDeactivated };

std::string EndingName(const ::testing::TestParamInfo<Ending>& info) {
  static const char* const names[] = {"Leaves", "ZoneDisabled", "BallDestroyed", "ZoneObjectDeactivated"};
  return names[int(info.param)];
}

class TriggerZoneTest : public PhysicsTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(TriggerZoneTest, BeginOnceThenStayThenOneEnd) {
  auto& zone = Box("zone", {0, 0, 0}, {4, 4, 4}, true);
  auto& zoneProbe = zone.Add<Probe>();
  auto& ball = SceneObject::Create("ball");
  ball.transform().SetPosition({-10, 0, 0});
  Physics::AddSphere(ball, {.radius = 0.5f});
  Physics::AddBody(ball, {.isKinematic = true});
  auto& ballProbe = ball.Add<Probe>();
  Steps(2);
  EXPECT_TRUE(zoneProbe.log.empty());

  ball.transform().SetPosition({0, 0, 0});
  Steps(5);
  EXPECT_EQ(zoneProbe.Count("overlapBegin ball"), 1);
  EXPECT_EQ(zoneProbe.Count("overlapStay ball"), 4);
  EXPECT_EQ(ballProbe.Count("overlapBegin zone"), 1);
  EXPECT_EQ(zoneProbe.log.front(), "overlapBegin ball");

  switch (GetParam()) {
    case Ending::Leaves: ball.transform().SetPosition({10, 0, 0}); break;
    case Ending::ZoneDisabled: zone.Get<Collider>()->SetEnabled(false); break;
    case Ending::BallDestroyed: Destroy(ball); break;
    case Ending::ZoneObjectDeactivated: zone.SetActive(false); break;
  }
  Steps(3);
  // An inactive object hears nothing, its own end included.
  if (GetParam() != Ending::ZoneObjectDeactivated) {
    EXPECT_EQ(zoneProbe.Count("overlapEnd ball"), 1);
    EXPECT_EQ(zoneProbe.log.back(), "overlapEnd ball");
  } else {
    EXPECT_EQ(zoneProbe.Count("overlapEnd ball"), 0);
  }
  if (GetParam() != Ending::BallDestroyed) {
    EXPECT_EQ(ballProbe.Count("overlapEnd zone"), 1);
    EXPECT_EQ(ballProbe.log.back(), "overlapEnd zone");
  }
  // Coming back after a disable starts a new overlap with a new begin.
  if (GetParam() == Ending::ZoneDisabled) {
    zone.Get<Collider>()->SetEnabled(true);
    Steps(1);
    EXPECT_EQ(zoneProbe.Count("overlapBegin ball"), 2);
  }
}

INSTANTIATE_TEST_SUITE_P(Endings, TriggerZoneTest,
                         ::testing::Values(Ending::Leaves, Ending::ZoneDisabled, Ending::BallDestroyed,
                                           Ending::ZoneObjectDeactivated),
                         EndingName);

// Notice hooks of a component's own or of a base class.
struct EndsOnly : Component {
  int ends = 0;
  void OnOverlapEnd(Collider&) override { ++ends; }
};
struct StaysOnly : Component {
  int stays = 0;
  void OnContactStay(const Contact&) override { ++stays; }
};
struct InheritedProbe : Probe {};
struct Hookless : Component {
  int updates = 0;
  void OnUpdate() override { ++updates; }
};

// Notices go to the components with a notice hook, however few of the six
// they have and wherever they come from: a component without one is left
// out of the receivers, and the others hear as before, in order.
TEST_F(PhysicsTest, NoticesReachEveryComponentWithAHookOfItsOwnOrOfItsBases) {
  EXPECT_FALSE(TraitsOf<Hookless>().contacts);
  EXPECT_FALSE(TraitsOf<Component>().contacts);
  EXPECT_TRUE(TraitsOf<EndsOnly>().contacts);
  EXPECT_TRUE(TraitsOf<StaysOnly>().contacts);
  EXPECT_TRUE(TraitsOf<InheritedProbe>().contacts);

  auto& zone = Box("zone", {0, 0, 0}, {4, 4, 4}, true);
  zone.Add<Hookless>();
  auto& ends = zone.Add<EndsOnly>();
  auto& inherited = zone.Add<InheritedProbe>();
  auto& ball = SceneObject::Create("ball");
  ball.transform().SetPosition({-10, 0, 0});
  Physics::AddSphere(ball, {.radius = 0.5f});
  Physics::AddBody(ball, {.isKinematic = true});
  auto& ballHookless = ball.Add<Hookless>();
  Steps(2);
  ball.transform().SetPosition({0, 0, 0});
  Steps(3);
  ball.transform().SetPosition({10, 0, 0});
  Steps(2);
  EXPECT_EQ(ends.ends, 1);
  EXPECT_EQ(inherited.Count("overlapBegin ball"), 1);
  EXPECT_EQ(inherited.Count("overlapStay ball"), 2);
  EXPECT_EQ(inherited.Count("overlapEnd ball"), 1);
  EXPECT_GT(ballHookless.updates, 0);

  // A solid contact: a dynamic box resting on a ground box.
  auto& ground = Box("ground", {0, -20, 0}, {20, 1, 20});
  auto& stays = ground.Add<StaysOnly>();
  ground.Add<Hookless>();
  auto& crate = Box("crate", {0, -19, 0});
  Physics::AddBody(crate, {});
  Steps(20);
  EXPECT_GT(stays.stays, 0);
}

TEST_F(PhysicsTest, TriggerWithoutAnyBodyHearsNothing) {
  auto& zone = Box("zone", {0, 0, 0}, {4, 4, 4}, true);
  auto& probe = zone.Add<Probe>();
  Box("wall", {0, 0, 0});
  Steps(3);
  EXPECT_TRUE(probe.log.empty());
}

// Removes a sibling probe and deactivates its own object in the first notice.
struct Destroyer : Component {
  Ref<Component> victim;
  int begins = 0;
  void OnOverlapBegin(Collider&) override {
    ++begins;
    if (Component* v = victim.get()) DestroyNow(*v);
  }
};

TEST_F(PhysicsTest, ComponentDestroyedDuringANoticeHearsNoMore) {
  auto& zone = Box("zone", {0, 0, 0}, {4, 4, 4}, true);
  auto& destroyer = zone.Add<Destroyer>();
  auto& victim = zone.Add<Probe>();
  destroyer.victim = Ref<Component>(&victim);
  auto& ball = SceneObject::Create("ball");
  Physics::AddSphere(ball, {.radius = 0.5f});
  Physics::AddBody(ball, {.isKinematic = true});
  Ref<Probe> victimRef(&victim);
  Steps(3);
  EXPECT_EQ(destroyer.begins, 1);
  EXPECT_FALSE(victimRef);
}

// Destroys the other side's object during its begin notice.
struct Killer : Component {
  std::vector<std::string> log;
  void OnOverlapBegin(Collider& o) override {
    log.push_back("begin " + o.object().name());
    DestroyNow(o.object());
  }
  void OnOverlapEnd(Collider& o) override { log.push_back("end " + o.object().name()); }
  void OnOverlapStay(Collider& o) override { log.push_back("stay " + o.object().name()); }
};

TEST_F(PhysicsTest, DestroyingTheOtherSideDuringBeginEndsThePairOnce) {
  auto& zone = Box("zone", {0, 0, 0}, {4, 4, 4}, true);
  auto& killer = zone.Add<Killer>();
  for (const char* name : {"coinA", "coinB"}) {
    auto& coin = SceneObject::Create(name);
    Physics::AddSphere(coin, {.radius = 0.2f});
    Physics::AddBody(coin, {.isKinematic = true});
  }
  Steps(3);
  EXPECT_EQ(killer.log, (std::vector<std::string>{"begin coinA", "end coinA", "begin coinB", "end coinB"}));
}

TEST_F(PhysicsTest, FallingBodyLandsOnTheGroundAndRests) {
  auto& ground = Box("ground", {0, -0.5f, 0}, {20, 1, 20});
  auto& crate = SceneObject::Create("crate");
  crate.transform().SetPosition({0, 5, 0});
  Physics::AddBox(crate, {.size = {1, 1, 1}});
  auto& body = Physics::AddBody(crate, {.mass = 2});
  auto& probe = crate.Add<Probe>();
  auto& groundProbe = ground.Add<Probe>();
  Steps(20);
  EXPECT_LT(crate.transform().position().y, 4.5f);
  EXPECT_LT(body.velocity().y, -3.0f);
  Steps(230);
  EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.03f);
  EXPECT_NEAR(crate.transform().position().x, 0.0f, 0.01f);
  EXPECT_LT(body.velocity().magnitude(), 0.05f);
  EXPECT_TRUE(body.IsSleeping());
  EXPECT_EQ(probe.Count("contactBegin ground"), 1);
  EXPECT_EQ(groundProbe.Count("contactBegin crate"), 1);
  EXPECT_EQ(probe.Count("contactEnd ground"), 0);
  ASSERT_FALSE(probe.contacts.empty());
  const Contact& c = probe.contacts.front();
  ASSERT_FALSE(c.points.empty());
  EXPECT_GT(c.points.front().normal.y, 0.9f);  // from the ground up towards the crate
  EXPECT_GT(c.relativeVelocity.y, 3.0f);  // the ground (still) minus the falling crate
  EXPECT_FALSE(c.body);
  EXPECT_GT(probe.Count("contactStay ground"), 100);

  // Lifted by game code: a teleport, the contact ends once and the crate falls again.
  crate.transform().SetPosition({0, 5, 0});
  Steps(2);
  EXPECT_EQ(probe.Count("contactEnd ground"), 1);
  EXPECT_EQ(groundProbe.Count("contactEnd crate"), 1);
  EXPECT_FALSE(body.IsSleeping());
  EXPECT_LT(crate.transform().position().y, 5.0f);
}

TEST_F(PhysicsTest, KinematicCarHitsDynamicBoxWithItsVelocity) {
  Box("ground", {0, -0.5f, 0}, {100, 1, 100});
  auto& car = SceneObject::Create("car");
  car.transform().SetPosition({-6, 0.75f, 0});
  Physics::AddBox(car, {.size = {2, 1.5f, 1}});
  auto& carBody = Physics::AddBody(car, {.isKinematic = true});
  auto& crate = SceneObject::Create("crate");
  crate.transform().SetPosition({0, 0.5f, 0});
  Physics::AddBox(crate, {.size = {1, 1, 1}});
  auto& crateBody = Physics::AddBody(crate, {.mass = 1});
  auto& probe = crate.Add<Probe>();
  auto& carProbe = car.Add<Probe>();
  Steps(10);  // the crate settles
  probe.log.clear();
  probe.contacts.clear();
  const float speed = 10.0f;
  for (int i = 0; i < 60; ++i) {
    car.transform().SetPosition(car.transform().position() + Vec3{speed * kStep, 0, 0});
    Engine::Step(kStep);
  }
  EXPECT_NEAR(carBody.velocity().x, speed, 1e-3f);
  ASSERT_EQ(probe.Count("contactBegin car"), 1);
  const Contact* hit = nullptr;
  for (auto& c : probe.contacts)
    if (c.object()->name() == "car") hit = &c;
  ASSERT_NE(hit, nullptr);
  EXPECT_NEAR(hit->relativeVelocity.x, speed, 0.05f);
  EXPECT_NEAR(hit->relativeVelocity.z, 0.0f, 0.05f);
  EXPECT_EQ(hit->body.get(), &carBody);
  ASSERT_FALSE(hit->points.empty());
  EXPECT_GT(hit->points.front().normal.x, 0.9f);  // pushing the crate along +x
  EXPECT_GT(crate.transform().position().x, 3.0f);
  EXPECT_GT(crateBody.velocity().x, 1.0f);
  EXPECT_EQ(carProbe.Count("contactBegin crate"), 1);
  // The car stays where it was driven: the crate does not push it.
  EXPECT_NEAR(car.transform().position().x, -6 + speed * kStep * 60, 1e-3f);
}

TEST_F(PhysicsTest, ChildCollidersMoveWithTheParentsBodyAndTellIt) {
  Box("ground", {0, -0.5f, 0}, {40, 1, 40});
  auto& zone = Box("zone", {10, 1, 0}, {2, 2, 2}, true);
  auto& zoneProbe = zone.Add<Probe>();
  auto& car = SceneObject::Create("car");
  car.transform().SetPosition({0, 1, 0});
  auto& carBody = Physics::AddBody(car, {.isKinematic = true});
  auto& carProbe = car.Add<Probe>();
  auto& hull = SceneObject::Create("hull", &car);
  Physics::AddBox(hull, {.size = {2, 1, 4}});
  auto& sensor = SceneObject::Create("CarEnterColl", &car);
  sensor.transform().SetLocalPosition({0, 0, 3});
  Physics::AddBox(sensor, {.size = {1, 1, 1}, .isTrigger = true});
  Steps(1);
  EXPECT_EQ(hull.Get<Collider>()->attachedBody(), &carBody);
  auto hit = Physics::RayCast({0, 5, 0}, {0, -1, 0}, 10);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object()->name(), "hull");
  EXPECT_EQ(hit->body.get(), &carBody);
  // The sensor at the front reaches the zone first; the car's own object hears it.
  car.transform().SetPosition({6, 1, 0});
  car.transform().SetEulerAngles({0, 90, 0});
  Steps(1);
  EXPECT_EQ(carProbe.Count("overlapBegin zone"), 1);
  EXPECT_EQ(zoneProbe.Count("overlapBegin CarEnterColl"), 1);
  EXPECT_EQ(zoneProbe.Count("overlapBegin hull"), 0);
  hit = Physics::RayCast({6, 5, 1.5f}, {0, -1, 0}, 10);  // turned, the hull is only 2 wide along z
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object()->name(), "ground");
  hit = Physics::RayCast({7.5f, 5, 0}, {0, -1, 0}, 10, {.includeTriggers = false});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object()->name(), "hull");
}

TEST_F(PhysicsTest, LayerMatrixLetsABodyFallThroughIgnoredGround) {
  Physics::SetLayerName(8, "Ghost");
  EXPECT_EQ(Physics::NameToLayer("Ghost"), 8);
  EXPECT_EQ(Physics::GetMask({"Ghost", "nope"}), 1u << 8);
  Physics::IgnoreLayerCollision(8, 0);
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(0, 8));
  Box("ground", {0, -0.5f, 0}, {20, 1, 20});
  auto& ghost = SceneObject::Create("ghost");
  ghost.SetLayer(8);
  ghost.transform().SetPosition({0, 2, 0});
  Physics::AddSphere(ghost, {.radius = 0.5f});
  Physics::AddBody(ghost);
  auto& solid = SceneObject::Create("solid");
  solid.transform().SetPosition({5, 2, 0});
  Physics::AddSphere(solid, {.radius = 0.5f});
  Physics::AddBody(solid);
  Steps(100);
  EXPECT_LT(ghost.transform().position().y, -5.0f);
  EXPECT_NEAR(solid.transform().position().y, 0.5f, 0.05f);
}

// Colliders that never move still follow their objects' layers from step to
// step: a resting overlap ends at the step after one side moves to a layer
// the other ignores, and begins again once it is back, whatever other
// collider moved meanwhile.
TEST_F(PhysicsTest, AStillColliderMovedToAnIgnoredLayerLeavesItsOverlapAtTheNextStep) {
  Physics::SetLayerName(8, "Ghost");
  Physics::IgnoreLayerCollision(8, 0);
  // A static zone (no body of its own) around a resting kinematic ball.
  auto& zone = Box("zone", {0, 0, 0}, {4, 4, 4}, true);
  auto& probe = zone.Add<Probe>();
  auto& ball = SceneObject::Create("ball");
  Physics::AddSphere(ball, {.radius = 0.5f});
  Physics::AddBody(ball, {.isKinematic = true});
  auto& mover = Box("mover", {10, 0, 0});
  Steps(3);
  ASSERT_EQ(probe.Count("overlapBegin ball"), 1);
  zone.SetLayer(8);
  Steps(1);
  EXPECT_EQ(probe.Count("overlapEnd ball"), 1) << "the step after the layer change";
  mover.transform().SetPosition({12, 0, 0});
  Steps(2);
  EXPECT_EQ(probe.Count("overlapBegin ball"), 1) << "still ignored while another collider moves";
  zone.SetLayer(0);
  Steps(1);
  EXPECT_EQ(probe.Count("overlapBegin ball"), 2) << "back on a layer the ball meets";
  EXPECT_EQ(probe.Count("overlapEnd ball"), 1);
}

TEST_F(PhysicsTest, BodySettingsShapeTheMotion) {
  Physics::SetGravity({0, 0, 0});
  auto make = [](const char* name, Body::Def def) -> Body& {
    auto& o = SceneObject::Create(name);
    Physics::AddSphere(o, {.radius = 0.5f});
    return Physics::AddBody(o, def);
  };
  Body& free = make("free", {});
  free.transform().SetPosition({0, 0, 0});
  Body& frozen = make("frozen", {.constraints = BodyConstraints::FreezePositionX});
  frozen.transform().SetPosition({0, 10, 0});
  Body& draggy = make("draggy", {.drag = 5});
  draggy.transform().SetPosition({0, 20, 0});
  for (Body* b : {&free, &frozen, &draggy}) b->AddForce({2, 0, 3}, ForceMode::VelocityChange);
  Steps(50);  // one second
  EXPECT_NEAR(free.transform().position().x, 2.0f, 0.01f);
  EXPECT_NEAR(free.transform().position().z, 3.0f, 0.01f);
  EXPECT_NEAR(frozen.transform().position().x, 0.0f, 1e-4f);
  EXPECT_NEAR(frozen.transform().position().z, 3.0f, 0.01f);
  EXPECT_LT(draggy.velocity().magnitude(), 0.1f);

  // A steady force accelerates by force / mass; an explosion pushes away.
  free.SetVelocity({});
  free.SetMass(2);
  Vec3 start = free.transform().position();
  for (int i = 0; i < 50; ++i) {
    free.AddForce({4, 0, 0});
    Engine::Step(kStep);
  }
  EXPECT_NEAR(free.velocity().x, 2.0f, 0.01f);
  EXPECT_NEAR(free.transform().position().x - start.x, 1.0f, 0.05f);
  draggy.SetDrag(0);
  draggy.SetVelocity({});
  draggy.AddExplosionForce(10, draggy.transform().position() + Vec3{-1, 0, 0}, 4, 0, ForceMode::VelocityChange);
  EXPECT_NEAR(draggy.velocity().x, 7.5f, 1e-4f);
}


// Steps sync the structure only when something changed since the last one;
// each change below happens between steps with no collider or body added.
TEST_F(PhysicsTest, StepsSeeParentScaleShapeAndBodyChangesMadeBetweenThem) {
  auto& carrier = SceneObject::Create("carrier");
  carrier.transform().SetPosition({0, 0, 0});
  auto& carrierBody = Physics::AddBody(carrier, {.isKinematic = true});
  auto& holder = SceneObject::Create("holder");
  holder.transform().SetPosition({20, 0, 0});
  auto& crate = SceneObject::Create("crate", &holder);
  BoxCollider& box = Physics::AddBox(crate, {.size = {1, 1, 1}});
  Steps(2);
  EXPECT_EQ(box.attachedBody(), nullptr);

  holder.transform().SetParent(&carrier.transform());
  Steps(1);
  EXPECT_EQ(box.attachedBody(), &carrierBody) << "a new parent chain leads to a body";
  auto hit = Physics::RayCast({20, 5, 0}, {0, -1, 0}, 10);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->body.get(), &carrierBody);

  holder.transform().SetLocalScale({6, 1, 1});  // the crate now spans x 17..23
  Steps(1);
  hit = Physics::RayCast({22.5f, 5, 0}, {0, -1, 0}, 10);
  ASSERT_TRUE(hit) << "an ancestor's scale resizes the shape";
  EXPECT_EQ(hit->object(), &crate);

  box.SetTrigger(true);
  Steps(1);
  EXPECT_FALSE(Physics::RayCast({20, 5, 0}, {0, -1, 0}, 10, {.includeTriggers = false}));
  EXPECT_TRUE(Physics::RayCast({20, 5, 0}, {0, -1, 0}, 10));
  box.SetTrigger(false);

  carrierBody.SetKinematic(false);  // a body setting: it falls from the next step on
  Steps(10);
  EXPECT_LT(carrier.transform().position().y, -0.01f);

  carrierBody.SetEnabled(false);
  Steps(1);
  EXPECT_EQ(box.attachedBody(), nullptr) << "a disabled body lets its colliders go";
  carrierBody.SetEnabled(true);
  Steps(1);
  EXPECT_EQ(box.attachedBody(), &carrierBody);

  holder.transform().SetParent(nullptr);
  Steps(1);
  EXPECT_EQ(box.attachedBody(), nullptr);
}

}  // namespace

// Steps refresh the bounds of dynamic bodies only: colliders without a body
// settle in the broadphase, and one the game moves after that must still be
// met where it now is, by a falling body, an overlapping kinematic ball and a ray.
TEST_F(PhysicsTest, CollidersMovedAfterStandingStillAreMetWhereTheyAre) {
  auto& ground = Box("ground", {100, -0.5f, 0}, {20, 1, 20});
  auto& zone = Box("zone", {-100, 0, 0}, {4, 4, 4}, true);
  auto& zoneProbe = zone.Add<Probe>();
  auto& ball = SceneObject::Create("ball");
  ball.transform().SetPosition({0, 20, 0});
  Physics::AddSphere(ball, {.radius = 0.5f});
  Physics::AddBody(ball, {.isKinematic = true});
  Steps(50);
  EXPECT_FALSE(Physics::RayCast({5, 5, 0}, {0, -1, 0}, 10).has_value());

  auto& crate = SceneObject::Create("crate");
  crate.transform().SetPosition({0, 3, 0});
  Physics::AddBox(crate, {.size = {1, 1, 1}});
  Physics::AddBody(crate, {.mass = 2});
  auto& crateProbe = crate.Add<Probe>();
  ground.transform().SetPosition({0, -0.5f, 0});
  zone.transform().SetPosition({0, 20, 0});
  auto hit = Physics::RayCast({5, 5, 0}, {0, -1, 0}, 10, {.includeTriggers = false});
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->collider->object().name(), "ground");
  EXPECT_NEAR(hit->distance, 5.0f, 1e-3f);
  Steps(150);
  EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.03f);
  EXPECT_EQ(crateProbe.Count("contactBegin ground"), 1);
  EXPECT_EQ(zoneProbe.Count("overlapBegin ball"), 1);
  EXPECT_GT(zoneProbe.Count("overlapStay ball"), 100);
}

namespace {

// A body with no solid collider of its own (an ejected shell casing) has
// nothing to collide: it falls through everything, yet its trigger still
// overlaps, and once it gets a solid collider it lands where it then is.
TEST_F(PhysicsTest, ABodyWithoutSolidCollidersFallsThroughAndLandsOnceItHasOne) {
  auto& ground = Box("ground", {0, -0.5f, 0}, {20, 1, 20});
  auto& groundProbe = ground.Add<Probe>();
  auto& zone = Box("zone", {0, -3, 0}, {4, 2, 4}, true);
  auto& zoneProbe = zone.Add<Probe>();
  auto& shell = SceneObject::Create("shell");
  shell.transform().SetPosition({0, 2, 0});
  auto& body = Physics::AddBody(shell, {.mass = 1});
  auto& sensor = SceneObject::Create("sensor", &shell);
  Physics::AddSphere(sensor, {.radius = 0.2f, .isTrigger = true});
  Steps(60);  // 1.2 s of free fall: about 7 m
  EXPECT_LT(shell.transform().position().y, -3.0f);
  EXPECT_EQ(groundProbe.Count("contactBegin shell"), 0);
  EXPECT_EQ(groundProbe.Count("overlapBegin sensor"), 1);
  EXPECT_EQ(zoneProbe.Count("overlapBegin sensor"), 1);
  auto hit = Physics::RayCast({0, 5, 0}, {0, -1, 0}, 20, {.includeTriggers = false});
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->collider->object().name(), "ground");

  // Put back above the ground with a solid box: it lands and rests there.
  shell.transform().SetPosition({3, 4, 0});
  Physics::AddBox(shell, {.size = {0.5f, 0.5f, 0.5f}});
  body.SetVelocity({});
  Steps(150);
  EXPECT_NEAR(shell.transform().position().y, 0.25f, 0.03f);
  EXPECT_EQ(groundProbe.Count("contactBegin shell"), 1);
}

// A dynamic body writes its turn back to the transform every step: a spin,
// a turn the game sets between steps, and a parent turned under it.
TEST_F(PhysicsTest, ADynamicBodysTurnIsWrittenBackThroughSpinsAndTurnsBetweenSteps) {
  Physics::SetGravity({0, 0, 0});
  auto& holder = SceneObject::Create("holder");
  auto& wheel = SceneObject::Create("wheel", &holder);
  Physics::AddSphere(wheel, {.radius = 0.5f});
  Body& body = Physics::AddBody(wheel, {.angularDrag = 0});
  body.SetAngularVelocity({0, Math::PI / 2, 0});  // a quarter turn a second
  Steps(50);
  EXPECT_NEAR(wheel.transform().eulerAngles().y, 90.0f, 0.5f);
  body.SetAngularVelocity({});
  Steps(5);
  const Quat resting = wheel.transform().rotation();
  Steps(5);
  EXPECT_NEAR(Quat::Angle(wheel.transform().rotation(), resting), 0.0f, 1e-3f);
  wheel.transform().SetRotation(Quat::Euler(0, 30, 0));
  Steps(3);
  EXPECT_NEAR(wheel.transform().eulerAngles().y, 30.0f, 0.01f) << "the game's turn is kept";
  holder.transform().SetRotation(Quat::Euler(0, 45, 0));
  Steps(3);
  EXPECT_NEAR(wheel.transform().eulerAngles().y, 75.0f, 0.01f) << "turned with its parent";
  EXPECT_NEAR(wheel.transform().localEulerAngles().y, 30.0f, 0.01f);
}

// The pose sync visits the colliders whose transforms moved since the last
// one: moves of their own, of an ancestor, of a collider sharing its object
// with one removed, and layer changes of resting ones, all met by rays.
TEST_F(PhysicsTest, CollidersMovedAmongManyStillOnesAreMetWhereTheyAre) {
  std::vector<SceneObject*> still;
  for (int i = 0; i < 40; ++i) still.push_back(&Box("still" + std::to_string(i), {float(i) * 3, -10, 0}));
  auto& rig = SceneObject::Create("rig");
  auto& mover = Box("mover", {0, 0, 50});
  mover.transform().SetParent(&rig.transform());
  auto& pair = Box("pair", {0, 0, 80});
  auto& second = Physics::AddSphere(pair, {.radius = 0.5f});
  Steps(2);
  auto hitAt = [](Vec3 from) -> std::string {
    auto hit = Physics::RayCast(from + Vec3{0, 5, 0}, {0, -1, 0}, 10);
    return hit ? hit->object()->name() : "";
  };
  EXPECT_EQ(hitAt({0, 0, 50}), "mover");
  mover.transform().SetPosition({0, 0, 60});
  EXPECT_EQ(hitAt({0, 0, 60}), "mover") << "its own move, before any step";
  EXPECT_EQ(hitAt({0, 0, 50}), "");
  Steps(1);
  rig.transform().SetPosition({5, 0, 0});
  Steps(1);
  EXPECT_EQ(hitAt({5, 0, 60}), "mover") << "the parent's move";
  second.SetEnabled(false);
  pair.transform().SetPosition({0, 0, 90});
  Steps(1);
  EXPECT_EQ(hitAt({0, 0, 90}), "pair") << "the box left after its sibling collider went";
  Physics::SetLayerName(8, "Hidden");
  still[7]->SetLayer(8);
  EXPECT_FALSE(Physics::RayCast({21, -5, 0}, {0, -1, 0}, 10, {.layerMask = ~(1u << 8)}).has_value())
      << "a resting collider's new layer";
  EXPECT_TRUE(Physics::RayCast({21, -5, 0}, {0, -1, 0}, 10, {.layerMask = 1u << 8}).has_value());
}

// A body's own settings changed between steps (nothing else) rebuild that
// body at the next step, each change once.
TEST_F(PhysicsTest, BodySettingsChangedAloneTakeEffectAtTheNextStep) {
  Box("ground", {0, -0.5f, 0}, {20, 1, 20});
  auto& crate = SceneObject::Create("crate");
  crate.transform().SetPosition({0, 3, 0});
  Physics::AddBox(crate, {.size = {1, 1, 1}});
  Body& body = Physics::AddBody(crate, {.isKinematic = true});
  Steps(5);
  EXPECT_EQ(crate.transform().position().y, 3.0f);
  const int64_t syncs = Physics::structureSyncCount();
  body.SetKinematic(false);
  Steps(1);
  EXPECT_EQ(Physics::structureSyncCount(), syncs + 1);
  EXPECT_LT(crate.transform().position().y, 3.0f);
  body.SetUseGravity(false);
  body.SetVelocity({});
  Steps(1);
  const float y = crate.transform().position().y;
  Steps(10);
  EXPECT_EQ(crate.transform().position().y, y) << "no gravity, no velocity";
  body.SetUseGravity(true);
  body.SetConstraints(BodyConstraints::FreezePositionY);
  Steps(10);
  EXPECT_EQ(crate.transform().position().y, y) << "frozen in height";
  body.SetConstraints(BodyConstraints::None);
  Steps(100);
  EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.03f) << "falls and lands";
  EXPECT_EQ(Physics::structureSyncCount(), syncs + 4);
}

// A body with nothing to collide is stepped outside Bullet's world; it must
// move exactly as a body Bullet steps alone in its island: here one whose
// only collider is on a layer that meets no layer. Gravity, forces, set
// velocities, spin, drag, sleeping and waking, and kinematic moves.
TEST_F(PhysicsTest, ABodyWithNothingToCollideMovesAsBulletMovesALoneBody) {
  Physics::SetLayerName(9, "Alone");
  for (int l = 0; l < Physics::kLayerCount; ++l) Physics::IgnoreLayerCollision(9, l);
  auto make = [](const char* name, bool collider, Body::Def def) -> Body& {
    auto& o = SceneObject::Create(name);
    o.SetLayer(9);
    o.transform().SetPosition({1, 5, -2});
    o.transform().SetEulerAngles({10, 20, 30});
    if (collider) Physics::AddSphere(o, {.radius = 0.3f});
    return Physics::AddBody(o, def);
  };
  const Body::Def def{.mass = 2, .drag = 0.5f, .angularDrag = 0.2f};
  Body& hollow = make("hollow", false, def);
  Body& ghost = make("ghost", true, def);
  auto same = [&](const char* when) {
    SCOPED_TRACE(when);
    const Transform& a = hollow.transform();
    const Transform& b = ghost.transform();
    EXPECT_EQ(a.position().x, b.position().x);
    EXPECT_EQ(a.position().y, b.position().y);
    EXPECT_EQ(a.position().z, b.position().z);
    EXPECT_EQ(a.rotation().x, b.rotation().x);
    EXPECT_EQ(a.rotation().w, b.rotation().w);
    EXPECT_EQ(hollow.velocity().y, ghost.velocity().y);
    EXPECT_EQ(hollow.angularVelocity().z, ghost.angularVelocity().z);
    EXPECT_EQ(hollow.IsSleeping(), ghost.IsSleeping());
  };
  for (Body* b : {&hollow, &ghost}) {
    b->AddForce({300, 850, -40});
    b->SetAngularVelocity({0.5f, 2, -1});
  }
  Steps(40);
  same("thrown and spinning");
  EXPECT_LT(hollow.transform().position().y, 5.0f + 30.0f);
  EXPECT_GT(hollow.transform().position().x, 2.0f);
  for (int i = 0; i < 20; ++i) {
    for (Body* b : {&hollow, &ghost}) b->AddForce({0, 5, 1});
    Engine::Step(kStep);
  }
  same("pushed step by step");

  // Flying without spin the alone body takes its turn and inertia from the
  // step before; a spin, a turn by hand and a new mass must each count.
  for (Body* b : {&hollow, &ghost}) {
    b->SetAngularVelocity({});
    b->SetVelocity({1, 4, 0});
  }
  Steps(20);
  same("flying without spin");
  const Quat unspun = hollow.transform().rotation();
  for (Body* b : {&hollow, &ghost}) b->SetAngularVelocity({0, 0, 3});
  Engine::Step(kStep);
  for (Body* b : {&hollow, &ghost}) b->SetAngularVelocity({});
  Steps(10);
  same("spun for one step");
  EXPECT_GT(std::fabs(hollow.transform().rotation().z - unspun.z), 1e-3f) << "the spin turned it";
  for (Body* b : {&hollow, &ghost}) b->transform().SetEulerAngles({0, 90, 0});
  Steps(10);
  same("turned by hand");
  EXPECT_NEAR(hollow.transform().eulerAngles().y, 90.0f, 1e-3f);
  for (Body* b : {&hollow, &ghost}) b->SetMass(5);
  Steps(2);
  for (Body* b : {&hollow, &ghost}) b->SetAngularVelocity({0, 2, 0});
  Steps(10);
  same("heavier and spinning");
  EXPECT_GT(std::fabs(hollow.angularVelocity().y), 1.0f);

  // Without gravity and at rest both fall asleep after Bullet's two seconds,
  // and a push wakes both.
  for (Body* b : {&hollow, &ghost}) {
    b->SetUseGravity(false);
    b->SetVelocity({});
    b->SetAngularVelocity({});
  }
  Steps(150);
  same("resting");
  EXPECT_TRUE(hollow.IsSleeping());
  for (Body* b : {&hollow, &ghost}) b->AddForce({0, 0, 50});
  Steps(10);
  same("woken");
  EXPECT_FALSE(hollow.IsSleeping());
  EXPECT_GT(hollow.velocity().z, 0.0f);

  // Kinematic: both measure the same velocities from their moves.
  for (Body* b : {&hollow, &ghost}) b->SetKinematic(true);
  for (int i = 0; i < 10; ++i) {
    for (Body* b : {&hollow, &ghost}) {
      b->MovePosition(b->transform().position() + Vec3{0.1f, 0, 0});
      b->MoveRotation(b->transform().rotation() * Quat::Euler(0, 3, 0));
    }
    Engine::Step(kStep);
  }
  same("moved kinematically");
  EXPECT_NEAR(hollow.velocity().x, 5.0f, 1e-3f);
  EXPECT_NEAR(hollow.angularVelocity().magnitude(), 3 * Math::Deg2Rad / kStep, 0.02f);
  Steps(5);
  same("standing kinematically");
  EXPECT_EQ(hollow.velocity().x, 0.0f);

  // Dynamic again and given a solid collider of its own, the hollow one joins
  // the world and meets the ground.
  hollow.SetKinematic(false);
  hollow.object().SetLayer(0);
  hollow.transform().SetPosition({0, 2, 0});
  hollow.SetVelocity({});
  hollow.SetUseGravity(true);
  Physics::AddBox(hollow.object(), {.size = {0.5f, 0.5f, 0.5f}});
  Box("ground", {0, -0.5f, 0}, {20, 1, 20});
  Steps(150);
  EXPECT_NEAR(hollow.transform().position().y, 0.25f, 0.03f);
}

}  // namespace

// Scale changes of objects without colliders (the UI's pulsing buttons) leave
// the structure alone, while a collider's own or an ancestor's scale change
// made in the same steps still resizes its shape at the next step.
TEST_F(PhysicsTest, ScaleChangesElsewhereLeaveTheStructureAndCollidersStillFollowTheirOwn) {
  auto& pulse = SceneObject::Create("pulse");
  auto& pulseChild = SceneObject::Create("pulseChild", &pulse);
  auto& holder = SceneObject::Create("holder");
  holder.transform().SetPosition({10, 0, 0});
  auto& crate = SceneObject::Create("crate", &holder);
  Physics::AddBox(crate, {.size = {1, 1, 1}});
  auto& other = Box("other", {-10, 0, 0});
  Steps(2);
  const int64_t synced = Physics::structureSyncCount();
  for (int i = 1; i <= 20; ++i) {
    pulse.transform().SetLocalScale({1 + 0.01f * i, 1, 1});
    pulseChild.transform().SetLocalScale({1, 1 + 0.01f * i, 1});
    Steps(1);
  }
  EXPECT_EQ(Physics::structureSyncCount(), synced) << "no collider's scale changed";
  // A scale set and set back before the step leaves the shape as built.
  holder.transform().SetLocalScale({3, 1, 1});
  holder.transform().SetLocalScale({1, 1, 1});
  pulse.transform().SetLocalScale({2, 2, 2});
  Steps(1);
  EXPECT_EQ(Physics::structureSyncCount(), synced);
  EXPECT_FALSE(Physics::RayCast({11.2f, 5, 0}, {0, -1, 0}, 10));

  struct Case {
    const char* what;
    Transform* scaled;
    Vec3 scale;
    Vec3 rayFrom;  // straight down, inside the new extent only
    SceneObject* expected;
  };
  const Case cases[] = {
      {"an ancestor's scale", &holder.transform(), {4, 1, 1}, {11.6f, 5, 0}, &crate},
      {"the collider's own scale", &crate.transform(), {1, 1, 6}, {10, 5, 2.5f}, &crate},
      {"a second collider's scale", &other.transform(), {5, 1, 1}, {-8, 5, 0}, &other},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(Physics::RayCast(c.rayFrom, {0, -1, 0}, 10));
    const int64_t before = Physics::structureSyncCount();
    pulse.transform().SetLocalScale({1.5f, 1, 1});
    c.scaled->SetLocalScale(c.scale);
    pulseChild.transform().SetLocalScale({1, 0.5f, 1});
    Steps(1);
    EXPECT_EQ(Physics::structureSyncCount(), before + 1);
    auto hit = Physics::RayCast(c.rayFrom, {0, -1, 0}, 10);
    ASSERT_TRUE(hit) << "the shape follows the new scale";
    EXPECT_EQ(hit->object(), c.expected);
    pulse.transform().SetLocalScale({1, 1, 1});
    Steps(1);
    EXPECT_EQ(Physics::structureSyncCount(), before + 1);
  }
}

namespace {

// A car's trigger box drives into a box, rests, turns a little, rests while
// the box grows and while it moves a hair, then creeps out a few millimetres
// a step: the box's notices step by step, and the box tests left out.
struct Creep {
  std::vector<std::string> notices;
  int64_t testsLeftOut = 0;
};

Creep CreepOutOfAZone(bool keepRestingContacts) {
  Engine::Reset();
  Time::fixedStep = kStep;
  struct Restore {
    ~Restore() { Physics::keepRestingBoxContacts = true; }
  } restore;
  Physics::keepRestingBoxContacts = keepRestingContacts;
  // The car's own box is its trigger (as the city's cars are); the zone is a
  // plain static box.
  auto& zone = SceneObject::Create("zone");
  zone.transform().SetPosition({0, 1, 0});
  Physics::AddBox(zone, {.size = {4, 2, 4}});
  auto& probe = zone.Add<Probe>();
  auto& car = SceneObject::Create("car");
  car.transform().SetPosition({-5, 1, 0});
  Physics::AddBody(car, {.isKinematic = true});
  Physics::AddBox(car, {.size = {2, 1, 1}, .isTrigger = true});
  Creep out;
  const int64_t before = Physics::restingBoxTestsLeftOut();
  int step = 0;
  // The car writes its pose every frame, standing or not, as a car's driver does.
  auto run = [&](int n) {
    for (int i = 0; i < n; ++i, ++step) {
      car.transform().SetPosition(car.transform().position());
      Engine::Step(kStep);
      for (auto& line : probe.log) out.notices.push_back(std::to_string(step) + " " + line);
      probe.log.clear();
    }
  };
  for (int i = 0; i <= 40; ++i) {
    car.transform().SetPosition({-5 + 0.1f * i, 1, 0});
    run(1);
  }
  run(30);
  car.transform().SetEulerAngles({0, 7, 0});
  run(30);
  zone.transform().SetLocalScale({1.2f, 1, 1});
  run(30);
  zone.transform().SetPosition({0.0001f, 1, 0});
  run(30);
  for (int i = 1; i <= 600; ++i) {
    car.transform().SetPosition({-1 - 0.005f * i, 1, 0.0003f * i});
    run(1);
  }
  out.testsLeftOut = Physics::restingBoxTestsLeftOut() - before;
  return out;
}

}  // namespace

// The resting pair's box tests left out, the same notices come on the same
// steps as with Bullet's test on every step.
TEST_F(PhysicsTest, ATriggerBoxRestingAgainstABoxKeepsItsContactsAndItsNoticesFrames) {
  const Creep full = CreepOutOfAZone(false);
  const Creep kept = CreepOutOfAZone(true);
  EXPECT_EQ(full.testsLeftOut, 0);
  EXPECT_GE(kept.testsLeftOut, 100) << "four rests of 30 steps, less the first test of each";
  EXPECT_EQ(kept.notices, full.notices);
  auto count = [&](const std::string& what) {
    int n = 0;
    for (auto& line : full.notices) n += line.ends_with(what);
    return n;
  };
  EXPECT_EQ(count("overlapBegin car"), 1);
  EXPECT_EQ(count("overlapEnd car"), 1);
  EXPECT_GT(count("overlapStay car"), 400);
}

namespace {

// Kinematic bodies only: a car with a trigger box drives through a static
// zone and a kinematic pusher with a solid ball sweeps past a trigger post;
// then a dynamic box joins and lands on the ground. The notices and the
// measured velocities step by step, and the solver steps left out.
struct StillWorld {
  std::vector<std::string> lines;
  int64_t leftOut = 0, leftOutWhileDynamic = 0;
};

StillWorld DriveThroughAStillWorld(bool skipSolver) {
  Engine::Reset();
  Time::fixedStep = kStep;
  struct Restore {
    ~Restore() { Physics::skipSolverWithoutDynamicBodies = true; }
  } restore;
  Physics::skipSolverWithoutDynamicBodies = skipSolver;
  auto& zone = SceneObject::Create("zone");
  zone.transform().SetPosition({0, 1, 0});
  Physics::AddBox(zone, {.size = {4, 2, 4}});
  auto& zoneProbe = zone.Add<Probe>();
  auto& post = SceneObject::Create("post");
  post.transform().SetPosition({0, 1, 6});
  Physics::AddBox(post, {.size = {1, 2, 1}, .isTrigger = true});
  auto& postProbe = post.Add<Probe>();
  auto& car = SceneObject::Create("car");
  car.transform().SetPosition({-6, 1, 0});
  Body& carBody = Physics::AddBody(car, {.isKinematic = true, .useGravity = false});
  Physics::AddBox(car, {.size = {2, 1, 1}, .isTrigger = true});
  auto& pusher = SceneObject::Create("pusher");
  pusher.transform().SetPosition({-6, 1, 6});
  Body& pusherBody = Physics::AddBody(pusher, {.isKinematic = true});
  Physics::AddSphere(pusher, {.radius = 0.5f});
  auto& pusherProbe = pusher.Add<Probe>();
  StillWorld out;
  const int64_t before = Physics::solverStepsLeftOut();
  auto record = [&](int step) {
    for (Probe* p : {&zoneProbe, &postProbe, &pusherProbe}) {
      for (auto& line : p->log) out.lines.push_back(std::to_string(step) + " " + p->object().name() + " " + line);
      p->log.clear();
    }
    for (Body* b : {&carBody, &pusherBody})
      out.lines.push_back(std::to_string(step) + " " + b->object().name() + " v " +
                          std::to_string(b->velocity().x) + " w " + std::to_string(b->angularVelocity().y));
  };
  for (int i = 0; i < 120; ++i) {
    carBody.MovePosition({-6 + 0.1f * i, 1, 0});
    pusherBody.MovePosition({-6 + 0.1f * i, 1, 6});
    pusherBody.MoveRotation(Quat::Euler(0, 2.0f * i, 0));
    Engine::Step(kStep);
    record(i);
  }
  out.leftOut = Physics::solverStepsLeftOut() - before;
  // A dynamic body in the world: every step solves again.
  auto& crate = SceneObject::Create("crate");
  crate.transform().SetPosition({12, 3, 0});
  Physics::AddBox(crate, {.size = {1, 1, 1}});
  Physics::AddBody(crate, {.mass = 1});
  auto& ground = SceneObject::Create("ground");
  ground.transform().SetPosition({12, -0.5f, 0});
  Physics::AddBox(ground, {.size = {10, 1, 10}});
  const int64_t beforeDynamic = Physics::solverStepsLeftOut();
  for (int i = 0; i < 150; ++i) Engine::Step(kStep);
  out.leftOutWhileDynamic = Physics::solverStepsLeftOut() - beforeDynamic;
  out.lines.push_back("crate at " + std::to_string(crate.transform().position().y));
  return out;
}

}  // namespace

// Without the solver's steps a world of static and kinematic objects gives
// the same notices and velocities on the same steps as Bullet's whole step.
TEST_F(PhysicsTest, AWorldWithoutDynamicBodiesStepsAsBulletsWholeStepWould) {
  const StillWorld full = DriveThroughAStillWorld(false);
  const StillWorld skipped = DriveThroughAStillWorld(true);
  EXPECT_EQ(full.leftOut, 0);
  EXPECT_EQ(skipped.leftOut, 120);
  EXPECT_EQ(skipped.leftOutWhileDynamic, 0);
  EXPECT_EQ(skipped.lines, full.lines);
  auto count = [&](const std::string& what) {
    int n = 0;
    for (auto& line : full.lines) n += line.ends_with(what);
    return n;
  };
  EXPECT_EQ(count("zone overlapBegin car"), 1);
  EXPECT_EQ(count("zone overlapEnd car"), 1);
  EXPECT_EQ(count("post overlapBegin pusher"), 1);
  EXPECT_EQ(count("post overlapEnd pusher"), 1);
  EXPECT_EQ(count("pusher overlapBegin post"), 1);
  ASSERT_FALSE(full.lines.empty());
  EXPECT_NEAR(std::stof(full.lines.back().substr(9)), 0.5f, 0.03f) << full.lines.back();
}

TEST_F(PhysicsTest, BodiesStillForStepsAreMetWhereTheirParentsOrMovesPutThem) {
  Box("ground", {0, -0.5f, 0}, {100, 1, 100});
  auto& rig = SceneObject::Create("rig");
  auto& cart = SceneObject::Create("cart", &rig);
  cart.transform().SetPosition({0, 2, 0});
  auto& cartBody = Physics::AddBody(cart, {.isKinematic = true});
  auto& hull = SceneObject::Create("hull", &cart);
  Physics::AddBox(hull, {.size = {2, 1, 2}});
  auto& crate = SceneObject::Create("crate");
  crate.transform().SetPosition({-20, 0.5f, 0});
  Physics::AddBox(crate, {.size = {1, 1, 1}});
  auto& crateBody = Physics::AddBody(crate, {.mass = 1});
  Steps(30);  // everything still, the crate asleep on the ground
  ASSERT_NEAR(cartBody.velocity().magnitude(), 0.0f, 1e-6f);

  // Only the parent moves: the cart's body follows for queries and the step.
  rig.transform().SetPosition({10, 0, 0});
  auto hit = Physics::RayCast({10, 5, 0}, {0, -1, 0}, 10);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object()->name(), "hull");
  EXPECT_EQ(hit->body.get(), &cartBody);
  Steps(1);
  EXPECT_NEAR(cartBody.velocity().x, 10 / kStep, 1e-2f);
  Steps(1);
  EXPECT_NEAR(cartBody.velocity().x, 0.0f, 1e-6f);

  // A kinematic move asked for after standing still is made by the step.
  cartBody.MovePosition({13, 2, 0});
  Steps(1);
  EXPECT_NEAR(cart.transform().position().x, 13.0f, 1e-4f);
  EXPECT_NEAR(cartBody.velocity().x, 3 / kStep, 1e-2f);
  hit = Physics::RayCast({13, 5, 0}, {0, -1, 0}, 10);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object()->name(), "hull");

  // A dynamic body written back by the steps, then lifted by game code, falls from there.
  const float rest = crate.transform().position().y;
  crate.transform().SetPosition({-20, 6, 0});
  Steps(5);
  EXPECT_LT(crate.transform().position().y, 6.0f);
  EXPECT_GT(crate.transform().position().y, rest + 4.0f);
  EXPECT_LT(crateBody.velocity().y, -0.5f);
}

TEST_F(PhysicsTest, ATriggerOverTwoSolidPartsOfOneBodyOverlapsEachPart) {
  auto& zone = Box("zone", {0, 0, 0}, {10, 2, 2}, true);
  auto& zoneProbe = zone.Add<Probe>();
  auto& truck = SceneObject::Create("truck");
  truck.transform().SetPosition({0, 0, 20});
  Physics::AddBody(truck, {.isKinematic = true});
  auto& cab = SceneObject::Create("cab", &truck);
  cab.transform().SetLocalPosition({-3, 0, 0});
  Physics::AddBox(cab, {.size = {1, 1, 1}});
  auto& load = SceneObject::Create("load", &truck);
  load.transform().SetLocalPosition({3, 0, 0});
  Physics::AddBox(load, {.size = {1, 1, 1}});
  Steps(2);
  EXPECT_TRUE(zoneProbe.log.empty());
  truck.transform().SetPosition({0, 0, 0});
  Steps(3);
  EXPECT_EQ(zoneProbe.Count("overlapBegin cab"), 1);
  EXPECT_EQ(zoneProbe.Count("overlapBegin load"), 1);
  EXPECT_EQ(zoneProbe.Count("overlapStay cab"), 2);
  EXPECT_EQ(zoneProbe.Count("overlapStay load"), 2);
}

namespace {

// What each solid notice carried: its kind, its points and their normals.
struct PointProbe : Component {
  struct Seen {
    std::string kind;
    size_t points = 0;
    float normalY = 0;
  };
  std::vector<Seen> seen;
  void Note(const char* kind, const Contact& c) {
    seen.push_back({kind, c.points.size(), c.points.empty() ? 0.0f : c.points.front().normal.y});
  }
  void OnContactBegin(const Contact& c) override { Note("begin", c); }
  void OnContactStay(const Contact& c) override { Note("stay", c); }
  void OnContactEnd(const Contact& c) override { Note("end", c); }
};

}  // namespace

TEST_F(PhysicsTest, SolidNoticesCarryOnlyTheirOwnStepsPointsSeenFromEachSide) {
  auto& ground = Box("ground", {0, -0.5f, 0}, {20, 1, 20});
  auto& groundProbe = ground.Add<PointProbe>();
  // Two crates, so two pairs share the step's point lists.
  std::vector<PointProbe*> probes;
  for (float x : {-3.0f, 3.0f}) {
    auto& crate = SceneObject::Create("crate");
    crate.transform().SetPosition({x, 1.5f, 0});
    Physics::AddBox(crate, {.size = {1, 1, 1}});
    Physics::AddBody(crate, {.mass = 1});
    probes.push_back(&crate.Add<PointProbe>());
  }
  Steps(120);
  for (PointProbe* p : probes) {
    ASSERT_GT(p->seen.size(), 50u);
    EXPECT_EQ(p->seen.front().kind, "begin");
    for (const auto& s : p->seen) {
      EXPECT_GE(s.points, 1u);
      EXPECT_LE(s.points, 4u);  // a manifold's points, not those of steps before
      EXPECT_GT(s.normalY, 0.9f);  // from the ground up towards the crate
    }
  }
  ASSERT_GT(groundProbe.seen.size(), 100u);
  for (const auto& s : groundProbe.seen) {
    EXPECT_LE(s.points, 4u);
    EXPECT_LT(s.normalY, -0.9f);  // the same contact seen from the ground
  }
  // Lifted away: one end each, with no points.
  probes[0]->object().transform().SetPosition({-3, 10, 0});
  Steps(2);
  ASSERT_EQ(probes[0]->seen.back().kind, "end");
  EXPECT_EQ(probes[0]->seen.back().points, 0u);
  EXPECT_EQ(probes[1]->seen.back().kind, "stay");
  EXPECT_GE(probes[1]->seen.back().points, 1u);
}

TEST_F(PhysicsTest, BodiesJoiningLeavingAndTakingFreedSlotsAreStepped) {
  auto make = [](const std::string& name, float x) -> SceneObject& {
    auto& o = SceneObject::Create(name);
    o.transform().SetPosition({x, 50, 0});
    Physics::AddBox(o, {.size = {1, 1, 1}});
    Physics::AddBody(o, {.mass = 1});
    return o;
  };
  auto& a = make("a", 0);
  auto& b = make("b", 5);
  Steps(10);
  const float fallen = b.transform().position().y;
  EXPECT_LT(fallen, 50.0f);
  // a leaves (its slot is freed), c comes and takes a slot, b is switched off and on.
  Destroy(a);
  auto& c = make("c", 10);
  b.SetActive(false);
  Steps(5);
  EXPECT_EQ(b.transform().position().y, fallen);
  EXPECT_LT(c.transform().position().y, 50.0f);
  const float cAt = c.transform().position().y;
  b.SetActive(true);
  Steps(5);
  EXPECT_LT(b.transform().position().y, fallen);
  EXPECT_LT(c.transform().position().y, cAt);
}

// The pose sync walks the registered colliders only: one taking a freed
// slot, one in a new slot and one left in place all follow their moves, and
// the freed one is gone.
TEST_F(PhysicsTest, CollidersTakingFreedAndNewSlotsFollowTheirMoves) {
  auto& a = Box("a", {0, 0, 5});
  auto& b = Box("b", {3, 0, 5});
  Steps(1);
  DestroyNow(a);
  auto& c = Box("c", {6, 0, 5});
  auto& d = Box("d", {9, 0, 5});
  Steps(1);
  // One more with no slot freed before it.
  auto& e = Box("e", {12, 0, 5});
  for (SceneObject* o : {&b, &c, &d, &e}) o->transform().SetPosition(o->transform().position() + Vec3{0, 0, 10});
  EXPECT_FALSE(Physics::RayCast({0, 0, 0}, {0, 0, 1}, 100)) << "the destroyed box";
  for (float x : {3.0f, 6.0f, 9.0f, 12.0f}) {
    auto hit = Physics::RayCast({x, 0, 0}, {0, 0, 1}, 100);
    ASSERT_TRUE(hit) << x;
    EXPECT_NEAR(hit->distance, 14.5f, 1e-3f) << x;
  }
  // And a step after another move meets them there too.
  for (SceneObject* o : {&b, &c, &d, &e}) o->transform().SetPosition(o->transform().position() + Vec3{0, 0, 10});
  Steps(1);
  Physics::autoSyncTransforms = false;
  struct Restore {
    ~Restore() { Physics::autoSyncTransforms = true; }
  } restore;
  for (float x : {3.0f, 6.0f, 9.0f, 12.0f}) {
    auto hit = Physics::RayCast({x, 0, 0}, {0, 0, 1}, 100);
    ASSERT_TRUE(hit) << x;
    EXPECT_NEAR(hit->distance, 24.5f, 1e-3f) << x;
  }
}

TEST_F(PhysicsTest, CollidersFindTheNearestBodyAsBodiesJoinAndLeaveAboveThem) {
  auto& root = SceneObject::Create("root");
  auto& rootBody = Physics::AddBody(root, {.isKinematic = true});
  auto& mid = SceneObject::Create("mid", &root);
  auto& leaf = SceneObject::Create("leaf", &mid);
  auto& leafBox = Physics::AddBox(leaf, {.size = {1, 1, 1}});
  auto& other = Box("other", {5, 0, 0});
  auto& otherBox = *other.Get<Collider>();
  Steps(1);
  EXPECT_EQ(leafBox.attachedBody(), &rootBody);
  EXPECT_EQ(otherBox.attachedBody(), nullptr);

  auto& midBody = Physics::AddBody(mid, {.isKinematic = true});
  EXPECT_EQ(leafBox.attachedBody(), &midBody);
  EXPECT_EQ(otherBox.attachedBody(), nullptr);
  Steps(1);
  DestroyNow(midBody);
  EXPECT_EQ(leafBox.attachedBody(), &rootBody);
  // Off and on again: the body left and came back.
  root.SetActive(false);
  root.SetActive(true);
  Steps(1);
  EXPECT_EQ(leafBox.attachedBody(), root.Get<Body>());
  DestroyNow(*root.Get<Body>());
  EXPECT_EQ(leafBox.attachedBody(), nullptr);

  // A body over a large tree: its collider after hundreds of others finds it all the same.
  auto& big = SceneObject::Create("big");
  for (int i = 0; i < 300; ++i) SceneObject::Create("twig", &big);
  SceneObject* parent = &big;
  for (int i = 0; i < 5; ++i) parent = &SceneObject::Create("branch", parent);
  auto& deepBox = Physics::AddBox(*parent, {.size = {1, 1, 1}});
  Steps(1);
  EXPECT_EQ(deepBox.attachedBody(), nullptr);
  auto& bigBody = Physics::AddBody(big, {.mass = 1});
  EXPECT_EQ(deepBox.attachedBody(), &bigBody);
  EXPECT_EQ(otherBox.attachedBody(), nullptr);
}
