/*
 * Builds the actors, mission layouts and map markers of the shooter stages out of bare objects.
 * RegisterStageActorTemplates ties the Build functions to template paths, while MakeTriggerPoint,
 * MakeTreasureBox and AddStageMapPoints add to an existing parent. A mission template is a set of
 * trigger points handed to a RandomMissionScript, which shares its root with the
 * MissionPointScript it refers to. Spawn, car stop and generation boxes are created with their
 * colliders disabled: they describe an area and detect nothing in that state.
 */
#include "shooter/actors/StageActorsContent.h"

#include <memory>
#include <string>

#include "data/ResourcePaths.h"
#include "fx/RotateObject.h"
#include "fx/SelfREpeatMoveUI_3D.h"
#include "platform/anim/AnimationController.h"
#include "platform/core/Assets.h"
#include "platform/physics/Physics.h"
#include "shooter/actors/MissionPointScript.h"
#include "shooter/actors/TreasureBoxScript.h"
#include "shooter/actors/SoldierContent.h"
#include "shooter/actors/TriggerPointScript.h"
#include "city/world/HumanBodyNode.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/Body.h"
#include "platform/render/ParticleEmitter.h"
#include "shooter/actors/VehiclePosScript.h"
#include "shooter/actors/VehicleScript.h"
#include "shooter/actors/VillagerCarScript.h"
#include "shooter/actors/VillagerScript.h"
#include "shooter/HeliContent.h"
#include "shooter/run/HeliAni.h"
#include "shooter/scenarios/RandomMissionScript.h"
#include "shooter/town/MapDataHolder.h"

namespace content {
// Lays the parts out at fixed offsets from the point and stores them in the script, so a caller
// adds just what differs, as MakePoint does with its box models. The point's own 6 x 4 x 6 trigger
// is left enabled.
game::TriggerPointScript& MakeTriggerPoint(platform::SceneObject& parent, int index, platform::Vec3 at, float spawnSize, int dummies) {
  auto& o = platform::SceneObject::Create("TriggerPoint_" + std::to_string(index), &parent);
  o.transform().SetLocalPosition(at);
  auto& tp = o.Add<game::TriggerPointScript>();
  platform::Physics::AddBox(o, {.size = {6, 4, 6}, .isTrigger = true});
  auto& spawn = platform::SceneObject::Create("SpwanBox", &o);
  tp.spwanBox = platform::Physics::AddBox(spawn, {.size = {spawnSize, 1, spawnSize}, .isTrigger = true});
  // While disabled, this box raises no trigger events. Otherwise a spawn area wider than the
  // point's own 6 units would react to someone who has not reached the point yet.
  spawn.Get<platform::BoxCollider>()->SetEnabled(false);
  tp.MissionTips = platform::SceneObject::Create("MissionTips", &o);
  // The tip's mark floats above the point, bobbing and slowly turning.
  auto& mark = platform::SceneObject::Create("Mark", tp.MissionTips.get());
  mark.transform().SetLocalPosition({0, 3, 0});
  auto& bob = mark.Add<game::SelfREpeatMoveUI_3D>();
  bob.max_Y = 0.5f;
  bob.interval = 0.8f;
  mark.Add<game::RotateObject>();
  auto& wall = platform::SceneObject::Create("WallSquare", &o);
  // Inactive, so the wall neither shows nor blocks until it is switched on.
  wall.SetActive(false);
  tp.WallSquare = wall;
  auto& stop = platform::SceneObject::Create("CarStopPoint", &o);
  stop.transform().SetLocalPosition({0, 0, -8});
  tp.CarStopPoint = stop;
  for (int i = 0; i < 2; ++i) {
    auto& area = platform::SceneObject::Create("CarStopBox_" + std::to_string(i), &o);
    // The two areas flank the stop point. Being 4 wide around x -8 and x 8, they cover -10 to -6
    // and 6 to 10, which leaves the stop point at x 0 clear.
    area.transform().SetLocalPosition({i == 0 ? -8.0f : 8.0f, 0, -8});
    auto& box = platform::Physics::AddBox(area, {.size = {4, 1, 4}, .isTrigger = true});
    box.SetEnabled(false);
    tp.carStopBox.emplace_back(box);
  }
  for (int i = 0; i < dummies; ++i) {
    auto& d = platform::SceneObject::Create("DummyItem_" + std::to_string(i), &o);
    // Centres the row on the point with 2 units between neighbours: six dummies stand at x -5, -3,
    // -1, 1, 3 and 5, and a single one at 0.
    d.transform().SetLocalPosition({static_cast<float>(i) * 2.0f - static_cast<float>(dummies - 1), 0, 4});
    tp.DummyItem.emplace_back(d);
  }
  return tp;
}

namespace {

using platform::SceneObject;
using platform::Vec3;

constexpr int kMaps = 10;
constexpr int kDummiesPerPoint = 6;  // the rescue needs the man and five attackers
// Models are registered for stars 1 to 5, so a treasure box's `star` should stay in that range.
constexpr int kBoxModels = 5;

// A random-mission point: the shared trigger point with two pick-up models.
game::TriggerPointScript& MakePoint(SceneObject& parent, int index, Vec3 at) {
  auto& tp = MakeTriggerPoint(parent, index, at, 16, kDummiesPerPoint);
  for (int i = 0; i < 2; ++i) tp.TheBox.emplace_back(SceneObject::Create("Box_" + std::to_string(i), &tp.object()));
  return tp;
}

// Map k's mission template: the point sets its builder draws from, along the
// two crossing roads of the ground; their spacing differs per map. Car points
// are checkpoints, so clearing one's soldiers opens the next.
void BuildMission(SceneObject& root, int map) {
  root.SetName("MissionPoint_R" + std::to_string(map));
  auto& mp = root.Add<game::MissionPointScript>();
  auto& builder = root.Add<game::RandomMissionScript>();
  builder.mission = mp;
  // Map 1 gives near 15 and far 43; map 10 gives 24 and 46. `far` cycles between 40 and 49 while
  // `near` runs from 15 to 24, so the inner and outer rings stay apart on all ten maps.
  const float near = 14.0f + static_cast<float>(map), far = 40.0f + static_cast<float>(map % 4) * 3.0f;
  // Runs on through all the sets, which keeps the point names unique under the root. The order
  // below fixes them: walking points take 0 to 5, car points 6 to 10, the box points 11 and 12,
  // the secret one 13, the parked cars 14 to 17 and the rescue 18.
  int index = 0;
  auto point = [&](Vec3 at, bool car) -> game::TriggerPointScript& {
    auto& tp = MakePoint(root, index++, at);
    // Points made with `car` false keep the script's default type.
    if (car) tp.poinType = game::PointType::checkPoint_ClearMan;
    return tp;
  };
  const Vec3 walk[] = {{near, 0, 0}, {0, 0, near}, {-near, 0, 0}, {0, 0, -near}, {near, 0, near}, {-near, 0, -near}};
  for (Vec3 at : walk) builder.ShopPos_Walk.emplace_back(point(at, false));
  const Vec3 car[] = {{far, 0, 0}, {0, 0, far}, {-far, 0, 0}, {0, 0, -far}, {far, 0, -4}};
  for (Vec3 at : car) builder.ShopPos_Car.emplace_back(point(at, true));
  builder.BoxPoint_Walk = point({near, 0, -4}, false);
  builder.BoxPoint_Car = point({-far, 0, 4}, true);
  builder.SecretGuy_Point = point({4, 0, near}, false);
  // Each place lies 6 short of a car point and 4 to the side of the road's centre line. On map 1,
  // where far is 43, the first is at x 37, z 4.
  const Vec3 parked[] = {{far - 6, 0, 4}, {4, 0, far - 6}, {-far + 6, 0, -4}, {-4, 0, -far + 6}};
  for (Vec3 at : parked) builder.ResearchCar.emplace_back(point(at, false));
  builder.RescueGuy = point({-4, 0, near + 6}, false);
}

// A box model with its "open" state.
void BuildItemBox(SceneObject& root, int star) {
  // The star changes the object's name alone; the states and their lengths are the same for all
  // five models.
  root.SetName("ItemBox_" + std::to_string(star));
  auto def = std::make_shared<platform::AnimationControllerDef>();
  def->name = "ItemBox";
  platform::AnimLayerDef layer;
  layer.states.push_back({.name = "idle", .length = 1.0f, .loop = true});
  layer.states.push_back({.name = "open", .length = 0.5f});
  def->layers.push_back(std::move(layer));
  root.Add<platform::AnimationController>().SetController(def);
}

void BuildHeli(SceneObject& root) {
  root.SetName("Heli_V");
  platform::Physics::AddBox(root, {.size = {4, 3, 10}, .isTrigger = true});
  auto& rotor = SceneObject::Create("Rotor", &root);
  rotor.transform().SetLocalPosition({0, 2, 0});
  auto& tail = SceneObject::Create("TailRotor", &root);
  tail.transform().SetLocalPosition({0, 1, -6});
  auto& spin = root.Add<game::HeliAni>();
  spin.MainRotor = rotor;
  spin.TailRotor = tail;
  // No reference to this muzzle is kept, so it can be found by its name and must keep it.
  SceneObject::Create("GunPoint", &root).transform().SetLocalPosition({1.5f, 0, 2});
  // The pilot and the side gunner.
  auto& seats = root.Add<game::VehiclePosScript>();
  auto& hp = SceneObject::Create("HpPos", &root);
  hp.transform().SetLocalPosition({0, 3, 0});
  seats.HpPos = hp;
  // The order gives the seat index: 0 is the pilot, 1 the side gunner, who sits 2 units behind
  // GunPoint on the same side.
  const Vec3 at[] = {{0, 0.5f, 2}, {1.5f, 0, 0}};
  for (int i = 0; i < 2; ++i) {
    auto& seat = SceneObject::Create("Seat_" + std::to_string(i), &root);
    seat.transform().SetLocalPosition(at[i]);
    seats.PassagnerPos.emplace_back(seat);
  }
}

// A one-shot emitter that waits to be played (bursts are set by the code).
platform::ParticleEmitter& Burst(SceneObject& parent, const char* name, float lifetime) {
  auto& o = SceneObject::Create(name, &parent);
  auto& ps = o.Add<platform::ParticleEmitter>();
  ps.playOnCreate = false;
  ps.looping = false;
  ps.duration = 1;
  ps.rateOverTime = 0.0f;
  ps.startLifetime = lifetime;
  ps.startSpeed = 2.0f;
  ps.shape = platform::ParticleShape::Hemisphere;
  return ps;
}

platform::ParticleEmitter& Smoke(SceneObject& parent) {
  auto& o = SceneObject::Create("Smoke", &parent);
  // Just inside the rear of both hit boxes that use it, which end at z -2.5 for the stage vehicle
  // and z -2.3 for the civilian car.
  o.transform().SetLocalPosition({0, 0.4f, -2.2f});
  auto& ps = o.Add<platform::ParticleEmitter>();
  ps.rateOverTime = 8.0f;
  ps.startLifetime = 1.0f;
  ps.startSpeed = 1.0f;
  // Starts switched off, so an undamaged car leaves no trail. Once enabled, 8 particles a second
  // that live 1 s keep about 8 in the air.
  ps.emissionEnabled = false;
  return ps;
}

// An enemy or friendly stage vehicle before its model is chosen: the hit
// box, the agent, smoke, engine sound, shadow, the wander pointers, the
// crew's four exits and the explosion.
void BuildVehicle(SceneObject& root) {
  root.SetName("Vehicle");
  auto& v = root.Add<game::VehicleScript>();
  auto& agent = root.Add<platform::NavAgent>();
  agent.SetSpeed(8);
  agent.SetAcceleration(10);
  agent.SetAngularSpeed(180);
  agent.SetRadius(1.2f);
  v.agent = agent;
  // A trigger reports contact without pushing other bodies. Its centre height of 1 is half its
  // height of 2, so it rests on the ground.
  v.theCollider = platform::Physics::AddBox(root, {.center = {0, 1, 0}, .size = {2.4f, 2, 5}, .isTrigger = true});
  v.psSmoke = Smoke(root);
  v.carIngSound = SceneObject::Create("EngineSound", &root);
  v.Shadow = SceneObject::Create("Shadow", &root);
  v.Dot = SceneObject::Create("Dot", &root);
  v.Aimer = SceneObject::Create("Aimer", &root);
  v.hitLight = Burst(root, "HitLight", 0.2f);
  // The hit box reaches 1.2 to either side, so an exit at x 2 or -2 sets a crew member down 0.8
  // clear of it.
  const Vec3 exits[] = {{-2, 0, 1}, {2, 0, 1}, {-2, 0, -1.5f}, {2, 0, -1.5f}};
  for (int i = 0; i < 4; ++i) {
    auto& e = SceneObject::Create("PolicePosition_" + std::to_string(i), &root);
    e.transform().SetLocalPosition(exits[i]);
    v.PolicePosition.emplace_back(e);
  }
  v.PoliceExplode = Burst(root, "Explode", 1.0f);
  // A plain body with a driver's seat and three gunners' seats, for stages
  // that seat a crew without choosing a model; choosing one replaces it.
  auto& body = SceneObject::Create("DefaultModel", &root);
  auto& seats = body.Add<game::VehiclePosScript>();
  auto& hp = SceneObject::Create("HpPos", &body);
  hp.transform().SetLocalPosition({0, 2.5f, 0});
  seats.HpPos = hp;
  // The order gives the seat index: 0 is the driver, in front and low, and 1 to 3 are the gunners,
  // 0.6 higher and further back.
  const Vec3 seatAt[] = {{-0.5f, 0.6f, 0.4f}, {0.5f, 1.2f, -1.0f}, {-0.5f, 1.2f, -1.0f}, {0, 1.2f, -1.8f}};
  for (int i = 0; i < 4; ++i) {
    auto& seat = SceneObject::Create("Seat_" + std::to_string(i), &body);
    seat.transform().SetLocalPosition(seatAt[i]);
    seats.PassagnerPos.emplace_back(seat);
  }
  // Both references lead into the same default body. Code that replaces the model has to replace
  // the seats with it, because the old ones are children of the old body.
  v.model = body;
  v.vehiclePos = seats;
}

// A civilian on foot: the hit box, body, agent, the rig its look is loaded
// under, particles, gun muzzle and the close-combat weapon.
void BuildVillager(SceneObject& root) {
  root.SetName("Villager");
  auto& v = root.Add<game::VillagerScript>();
  auto& agent = root.Add<platform::NavAgent>();
  agent.SetSpeed(2);
  agent.SetRadius(0.4f);
  v.agent = agent;
  platform::Physics::AddBox(root, {.center = {0, 0.9f, 0}, .size = {0.8f, 1.8f, 0.8f}, .isTrigger = true});
  // Kinematic, so the agent moves the villager and physics forces do not.
  v.rigidbody = platform::Physics::AddBody(root, {.isKinematic = true});
  // The look is loaded under the rig; its model brings the animator.
  v.HBN = SceneObject::Create("Rig", &root).Add<game::HumanBodyNode>();
  v.Blood = Burst(root, "Blood", 0.5f);
  auto& muzzle = SceneObject::Create("GunHead", &root);
  muzzle.transform().SetLocalPosition({0.2f, 1.3f, 0.5f});
  v.GunHead = muzzle;
  v.Shadow = SceneObject::Create("Shadow", &root);
  auto& cq = SceneObject::Create("CQWeapon", &root);
  cq.SetActive(false);
  v.CQWeapon = cq;
  v.FlyMoney_part = Burst(root, "FlyMoney", 1.0f);
  v.SpwanCoin_part = Burst(root, "SpwanCoin", 3.0f);
  v.attack_Range = 12;
  v.attack_CD_Max = 2;
  v.detectRange = 25;
}

// A civilian car before its model is drawn.
void BuildVillagerCar(SceneObject& root) {
  // Resembles BuildVehicle, but has no seats, exits, wander pointers or default body, so it shows
  // no car until a model is added. It does have a coin effect.
  root.SetName("VillagerCar");
  auto& c = root.Add<game::VillagerCarScript>();
  auto& agent = root.Add<platform::NavAgent>();
  agent.SetSpeed(6);
  agent.SetAcceleration(8);
  agent.SetAngularSpeed(180);
  agent.SetRadius(1.2f);
  c.agent = agent;
  c.theCollider = platform::Physics::AddBox(root, {.center = {0, 1, 0}, .size = {2.2f, 1.8f, 4.6f}, .isTrigger = true});
  c.psSmoke = Smoke(root);
  c.carIngSound = SceneObject::Create("EngineSound", &root);
  c.Shadow = SceneObject::Create("Shadow", &root);
  c.PoliceExplode = Burst(root, "Explode", 1.0f);
  c.SpwanCoin_part = Burst(root, "SpwanCoin", 3.0f);
  c.hitLight = Burst(root, "HitLight", 0.2f);
}

}  // namespace

void MakeTreasureBox(SceneObject& parent, int index, Vec3 at, int star) {
  auto& o = SceneObject::Create("TreasureBox_" + std::to_string(index), &parent);
  o.transform().SetLocalPosition(at);
  auto& box = o.Add<game::TreasureBoxScript>();
  box.boxColl = platform::Physics::AddBox(o, {.center = {0, 1, 0}, .size = {2, 2, 2}, .isTrigger = true});
  // Setup comes last, when the box is in place and its trigger is stored, so it can rely on both.
  box.Setup(star);
}

// Everything hangs under one holder object, so the coordinates below are local to the ground and
// move with it.
void AddStageMapPoints(SceneObject& ground, int id) {
  auto& o = SceneObject::Create("MapDataHolder", &ground);
  auto& holder = o.Add<game::MapDataHolder>();
  auto node = [&o](const std::string& name, Vec3 at) -> SceneObject& {
    auto& n = SceneObject::Create(name, &o);
    n.transform().SetLocalPosition(at);
    return n;
  };
  // Road ends of the two crossing roads; the middle points ring the crossing
  // (the first is where bosses stand).
  const Vec3 edges[] = {{60, 0, 0}, {-60, 0, 0}, {0, 0, 60}, {0, 0, -60}};
  for (int i = 0; i < 4; ++i) holder.RandomStartPoint_Edge.emplace_back(node("Edge_" + std::to_string(i), edges[i]));
  // Gives 6, 7 or 8 depending on the map, for example 7 for id 4. The generation boxes begin 10
  // from the centre, so these start points stay out of them.
  const float m = 6.0f + static_cast<float>(id % 3);
  const Vec3 middles[] = {{0, 0, m}, {m, 0, 0}, {-m, 0, 0}, {0, 0, -m}};
  for (int i = 0; i < 4; ++i) holder.RandomStartPoint_Middle.emplace_back(node("Middle_" + std::to_string(i), middles[i]));
  holder.MapCenter = node("MapCenter", {0, 0, 0});
  // The gunship map alone gets type 1.
  holder.heliType = id == kGunshipMap ? 1 : 0;
  // Generation boxes lie on the road arms, clear of the houses.
  const Vec3 centres[] = {{35, 0, 0}, {-35, 0, 0}, {0, 0, 35}, {0, 0, -35}};
  // Paired with `centres` by index, with the long side along the road. Centre 35 and length 50
  // cover 10 to 60, so a box ends where the edge start point of its arm stands.
  const Vec3 sizes[] = {{50, 1, 6}, {50, 1, 6}, {6, 1, 50}, {6, 1, 50}};
  for (int i = 0; i < 4; ++i) {
    auto& g = node("GenPoint_" + std::to_string(i), centres[i]);
    auto& box = platform::Physics::AddBox(g, {.size = sizes[i], .isTrigger = true});
    box.SetEnabled(false);
    holder.GenPoint.emplace_back(box);
  }
}

void RegisterStageActorTemplates() {
  // Map and star numbers count from 1 in the paths. The lambdas copy the number, because a builder
  // can run after the loop variable is gone.
  for (int map = 1; map <= kMaps; ++map)
    platform::Assets::RegisterTemplate(game::ResourcePaths::RandomMissionPath(map),
                                       [map](SceneObject& r) { BuildMission(r, map); });
  for (int star = 1; star <= kBoxModels; ++star)
    platform::Assets::RegisterTemplate(game::ResourcePaths::ItemBoxPath(star),
                                       [star](SceneObject& r) { BuildItemBox(r, star); });
  platform::Assets::RegisterTemplate(game::ResourcePaths::kHeliV, BuildHeli);
  platform::Assets::RegisterTemplate(std::string(kVehicleTemplate), BuildVehicle);
  platform::Assets::RegisterTemplate(std::string(kVillagerTemplate), BuildVillager);
  platform::Assets::RegisterTemplate(std::string(kVillagerCarTemplate), BuildVillagerCar);
  // This also registers the character templates that a soldier's two rigs need.
  RegisterSoldierTemplates();
}

}  // namespace content
