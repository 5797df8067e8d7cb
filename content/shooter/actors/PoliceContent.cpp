#include "shooter/actors/PoliceContent.h"

#include <memory>
#include <string>

#include "city/world/HumanBodyNode.h"
#include "platform/anim/AnimationController.h"
#include "platform/core/Assets.h"
#include "platform/core/SceneObject.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/ParticleEmitter.h"
#include "shooter/actors/BossBullet.h"
#include "shooter/actors/BossContent.h"
#include "shooter/actors/BossHighwayController.h"
#include "shooter/actors/EnemyController.h"
#include "shooter/actors/PoliceCarController.h"
#include "shooter/actors/RandomExplodeScript.h"
#include "shooter/actors/TheHighwayScript.h"
#include "shooter/run/CollisionReflector_V.h"

namespace content {

namespace {

using platform::SceneObject;
using platform::Vec3;

SceneObject& Node(SceneObject& parent, const std::string& name, Vec3 at) {
  auto& n = SceneObject::Create(name, &parent);
  n.transform().SetLocalPosition(at);
  return n;
}

platform::ParticleEmitter& Effect(SceneObject& parent, const char* name, float lifetime, bool looping = false) {
  auto& ps = SceneObject::Create(name, &parent).Add<platform::ParticleEmitter>();
  ps.playOnCreate = false;
  ps.looping = looping;
  ps.duration = 1;
  ps.rateOverTime = looping ? 10.0f : 0.0f;
  ps.startLifetime = lifetime;
  ps.startSpeed = 2.0f;
  ps.emissionEnabled = false;
  return ps;
}

// A trigger area relaying its enters to whoever registers.
game::CollisionReflector_V& Detector(SceneObject& parent, const char* name, Vec3 at, Vec3 size) {
  auto& o = Node(parent, name, at);
  platform::Physics::AddBox(o, {.size = size, .isTrigger = true});
  platform::Physics::AddBody(o, {.isKinematic = true, .useGravity = false});
  return o.Add<game::CollisionReflector_V>();
}

// A side area whose bounds are tested for traffic; it reports nothing.
platform::BoxCollider& SideArea(SceneObject& parent, const char* name, Vec3 at, Vec3 size) {
  return platform::Physics::AddBox(Node(parent, name, at), {.size = size, .isTrigger = true});
}

// A policeman seated in the car: a hit box named as an enemy, the rig its
// police model loads under, muzzle, aimer and blood.
game::EnemyController& Crew(SceneObject& force, int i, Vec3 seat, float facing) {
  auto& o = Node(force, "PoliceCrew_enemy_" + std::to_string(i), seat);
  o.transform().SetLocalEulerAngles({0, facing, 0});
  platform::Physics::AddBox(o, {.center = {0, 0.6f, 0}, .size = {0.8f, 1.2f, 0.8f}, .isTrigger = true});
  auto& crew = o.Add<game::EnemyController>();
  crew.HBN = Node(o, "Rig", {}).Add<game::HumanBodyNode>();
  crew.GunHead = Node(o, "GunHead", {0.2f, 1.1f, 0.6f});
  crew.Aimer = Node(o, "Aimer", {0, 1.1f, 0});
  crew.Blood = Effect(o, "Blood", 0.5f);
  return crew;
}

// The police car: agent, body with its hit box, two officers, the lane
// detector with its side areas, smoke trail, explosion, siren and the five
// points where city police fighters appear.
void BuildPoliceCar(SceneObject& root) {
  root.SetName("PoliceCar");
  auto& agent = root.Add<platform::NavAgent>();
  platform::NavAgent::Def def;
  def.speed = 14;
  def.acceleration = 30;
  def.angularSpeed = 240;
  def.radius = 1.2f;
  agent.Set(def);
  auto& car = root.Add<game::PoliceCarController>();
  car._navMeshAgent = agent;
  auto& body = Node(root, "CarBody", {});
  car.CarBody = body;
  car.model = Node(body, "model", {});
  auto& hit = Node(body, "PoliceCar_hitbox", {0, 1, 0});
  platform::Physics::AddBox(hit, {.size = {2.4f, 2, 5}, .isTrigger = true});
  hit.Add<game::CollisionReflector_V>().SetReturn(root);
  auto& force = Node(root, "PoliceForce", {});
  car.PoliceForce = force;
  car.ThePolice.emplace_back(Crew(force, 0, {-0.5f, 1.2f, 0.3f}, 0));
  car.ThePolice.emplace_back(Crew(force, 1, {0.5f, 1.2f, -0.8f}, 90));
  auto& detector = Node(root, "CarDetector", {});
  car.CarDetector = detector;
  // Ahead of the car in its own lane; the sides one lane across.
  car.Player_CR = Detector(detector, "LaneDetector", {0, 1, 10}, {3, 3, 12});
  car.Player_Left = SideArea(detector, "LeftSide", {-5.5f, 1, 2}, {4, 3, 14});
  car.Player_Right = SideArea(detector, "RightSide", {5.5f, 1, 2}, {4, 3, 14});
  detector.SetActive(false);
  car.trails = Effect(root, "Trails", 1.0f, true);
  car.policeExplode = Effect(root, "PoliceExplode", 1.0f);
  auto& siren = Node(root, "PoliceComingSound", {});
  siren.SetActive(false);
  car.policeComingSound = siren;
  for (int i = 0; i < 5; ++i) {
    car.rightPoints.emplace_back(Node(root, "right_" + std::to_string(i), {3.0f, 0, 3.0f - 1.5f * i}));
    car.leftPoints.emplace_back(Node(root, "left_" + std::to_string(i), {-3.0f, 0, 3.0f - 1.5f * i}));
  }
}

std::shared_ptr<platform::AnimationControllerDef> RoadBossAnimator() {
  auto def = std::make_shared<platform::AnimationControllerDef>();
  def->name = "RoadBoss";
  platform::AnimLayerDef layer;
  layer.states.push_back({.name = "idle", .length = 1.0f, .loop = true});
  layer.states.push_back({.name = "shooting", .length = 0.5f});
  layer.states.push_back({.name = "Die", .length = 1.5f});
  def->layers.push_back(std::move(layer));
  return def;
}

// The boss projectile with its three bodies and the hit box friendly
// bullets find.
SceneObject& BuildProjectile(SceneObject& parent) {
  auto& o = Node(parent, "RoadBossMissile", {});
  BuildBossMissile(o);
  o.SetActive(false);
  return o;
}

// The road boss: a hopping body with its model, four jump positions along
// the road's side, a muzzle, the hit box, the missile area and three
// explosion areas.
SceneObject& BuildRoadBoss(SceneObject& parent) {
  auto& o = Node(parent, "RoadBoss", {});
  auto& boss = o.Add<game::BossHighwayController>();
  auto& travel = Node(o, "TheBoss", {});
  boss.TheBoss = travel;
  auto& model = Node(travel, "Model", {});
  model.Add<platform::AnimationController>().SetController(RoadBossAnimator());
  boss.Model = model;
  boss.ShootPos.emplace_back(Node(model, "ShootPos", {0, 2, 2}));
  auto& hit = Node(travel, "RoadBoss_boss_hitbox", {0, 1.5f, 0});
  platform::Physics::AddBox(hit, {.size = {4, 3, 6}, .isTrigger = true});
  hit.Add<game::CollisionReflector_V>().SetReturn(o);
  hit.SetActive(false);
  boss.HitCollider.emplace_back(*hit.Get<game::CollisionReflector_V>());
  const Vec3 jumps[] = {{0, 0, 0}, {15, 0, 0}, {30, 0, -4}, {-10, 0, -4}};
  for (int i = 0; i < 4; ++i) boss.JumpPos.emplace_back(Node(o, "JumpPos_" + std::to_string(i), jumps[i]));
  boss.Missile_prefab = BuildProjectile(o);
  auto& area = Node(o, "MissileArea", {10, 15, 0});
  boss.MissileArea = platform::Physics::AddBox(area, {.size = {20, 4, 10}, .isTrigger = true});
  auto& boom = Effect(o, "Explode", 1.0f);
  boom.object().SetActive(false);
  for (int i = 0; i < 3; ++i) {
    auto& zone = Node(travel, "RandomExplode_" + std::to_string(i), {0, 1.5f, 0});
    auto& r = zone.Add<game::RandomExplodeScript>();
    r.Explode_pf = boom;
    r.RandomArea = platform::Physics::AddBox(zone, {.size = {4, 3, 6}, .isTrigger = true});
    r.Setup_Number(4 + i, 0.4f, true);
    // The wreck's explosions: set off by the boss's death.
    boss.randomExplode.emplace_back(r);
  }
  return o;
}

}  // namespace

void RegisterPoliceTemplates() { platform::Assets::RegisterTemplate(std::string(kPoliceCarTemplate), BuildPoliceCar); }

game::PoliceCarController& PlacePoliceCar(SceneObject* parent) {
  auto& car = SceneObject::Create("PoliceCar", parent ? &parent->transform() : nullptr);
  BuildPoliceCar(car);
  car.SetActive(false);
  // Hidden until a chase needs it, so its own creation has not run yet: the
  // scene names it as the police car meanwhile (the first one stays it).
  auto& police = *car.Get<game::PoliceCarController>();
  if (!game::PoliceCarController::instance.get()) game::PoliceCarController::instance = police;
  return police;
}

void BuildHighwayParts(SceneObject& root) {
  auto& road = root.Add<game::TheHighwayScript>();
  road.CarReturner = Node(root, "CarReturner", {});
  road.RoadHolder = Node(root, "RoadHolder", {});
  road.GameHolder = Node(root, "GameHolder", {});
  // The road runs along x; segments are 200 long.
  auto& segment = Node(root, "SetOfRoad", {});
  Node(segment, "RoadSurface", {}).transform().SetLocalScale({200, 0.1f, 20});
  segment.SetActive(false);
  road.PF_SetOfRoad = segment;
  auto& rail = Node(root, "Bridge", {});
  rail.SetActive(false);
  road.PF_Bridge = rail;
  for (int i = 0; i < 4; ++i) {
    auto& model = Node(root, "CarModel_" + std::to_string(i), {});
    model.transform().SetLocalScale({2, 1.6f + 0.2f * static_cast<float>(i), 4.5f});
    model.SetActive(false);
    road.TheCar.emplace_back(model);
  }
  // Traffic holder: its collider names it as a car for the lane detectors.
  auto& traffic = Node(root, "TrafficCar", {});
  platform::Physics::AddBox(traffic, {.center = {0, 1, 0}, .size = {2.2f, 1.8f, 4.6f}, .isTrigger = true});
  platform::Physics::AddBody(traffic, {.isKinematic = true, .useGravity = false});
  traffic.SetActive(false);
  road.DumpCar_PF = traffic;
  // The detector rides on the player's car (facing +x of the road): ahead in
  // its lane, and the two sides one lane across.
  auto& detector = Node(root, "Player_Detector", {});
  road.Player_Detector = detector;
  road.Player_CR = Detector(detector, "PlayerLaneDetector", {0, 1, 12}, {3, 3, 14});
  road.Player_Left = SideArea(detector, "PlayerLeftSide", {-6, 1, 3}, {4, 3, 16});
  road.Player_Right = SideArea(detector, "PlayerRightSide", {6, 1, 3}, {4, 3, 16});
  // Two columns of three slots along the road beside and behind the
  // player's car; a car's lane offset is taken from its slot.
  auto& slots = Node(root, "PoliceCarPos", {});
  for (int k = 0; k < 6; ++k) {
    const float x = 4.0f - 12.0f * static_cast<float>(k % 3) - (k <= 2 ? 0.0f : 6.0f);
    road.PoliceCarPos.emplace_back(Node(slots, "PoliceCarPos_" + std::to_string(k), {x, 0, 0}));
  }
  road.RoadBoss_pf = BuildRoadBoss(root);
  road.RoadBoss_pf->SetActive(false);
}

}  // namespace content
