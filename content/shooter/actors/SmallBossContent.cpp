/*
 * Registers builders that assemble the town bosses and the standing figure out of bare objects.
 * One template carries the boss logic, agent, effects and introduction camera; the thirty model
 * templates carry a body, hit box, muzzles and fight data. The order of SmallBossIds ties a model
 * together: the id gives its name and path, while its position in the list tells FillData the town
 * and rank. Character templates must be registered before a standing figure is built.
 */
#include "shooter/actors/SmallBossContent.h"

#include <memory>
#include <string>

#include "city/CharacterContent.h"
#include "platform/anim/AnimationController.h"
#include "platform/anim/AnimationControllerDef.h"
#include "platform/core/Assets.h"
#include "platform/core/SceneObject.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "shooter/actors/BossData.h"
#include "shooter/actors/DoorParticle.h"
#include "shooter/actors/NPCStandScript.h"
#include "shooter/actors/SamllBossController.h"
#include "shooter/run/CollisionReflector_V.h"

namespace content {
namespace {

using platform::SceneObject;
using platform::Vec3;

// The boss waits on "shooting" to end before it moves on, so its length
// sets the pace of a fight.
std::shared_ptr<const platform::AnimationControllerDef> SmallBossAnimator() {
  // Built on the first call and shared from then on, so a changed length here reaches all thirty
  // boss models.
  static const auto def = [] {
    auto d = std::make_shared<platform::AnimationControllerDef>();
    d->name = "SmallBoss";
    platform::AnimLayerDef layer;
    layer.defaultState = "walk";
    layer.states = {{.name = "walk", .length = 0.8f, .loop = true},
                    {.name = "shooting", .length = 0.6f},
                    {.name = "dead", .length = 1.5f},
                    {.name = "walk_2", .length = 0.8f, .loop = true},
                    {.name = "shooting_2", .length = 0.6f}};
    d->layers.push_back(layer);
    return d;
  }();
  return def;
}

// With a rate of 0, the burst at time 0 is the whole output: 6 particles per play. They live 0.5 s
// at speed 1.5, so they travel about 0.75 units. The fixed seed makes their spread repeatable.
platform::ParticleEmitter& Effect(SceneObject& parent, const char* name, Vec3 at) {
  auto& o = SceneObject::Create(name, &parent);
  o.transform().SetLocalPosition(at);
  auto& p = o.Add<platform::ParticleEmitter>();
  p.playOnCreate = false;
  p.looping = false;
  p.duration = 0.5f;
  p.rateOverTime = 0.0f;
  p.startLifetime = 0.5f;
  p.startSpeed = 1.5f;
  p.bursts = {platform::ParticleBurst{.time = 0, .minCount = 6, .maxCount = 6}};
  p.SetRandomSeed(9);
  return p;
}

void BuildController(SceneObject& root) {
  root.SetName("BossCon_All");
  auto& boss = root.Add<game::SamllBossController>();
  auto& agent = root.Add<platform::NavAgent>();
  agent.SetSpeed(5);
  agent.SetStoppingDistance(0.5f);
  boss.agent = agent;
  boss.HitLight = Effect(root, "HitLight", {0, 1.5f, 0});
  boss.AttackLight = {Effect(root, "AttackLight", {0, 1.5f, 1})};
  boss.Smoke = Effect(root, "Smoke", {0, 1, 0});
  boss.Heal = Effect(root, "Heal", {0, 1, 0});
  // The introduction shot looks at the boss from the front, above.
  auto& cam = SceneObject::Create("BossCam", &root);
  // The yaw of 180 turns the view back along z toward the boss. Over the distance of 7, a tilt of
  // 15 degrees drops the line of sight by about 1.9, from height 3 to about 1.1, near the middle
  // of a model's 2.4-high box.
  cam.transform().SetLocalPosition({0, 3, 7});
  cam.transform().SetLocalEulerAngles({15, 180, 0});
  boss.BossCam = cam.Add<platform::Camera>();
  // Off at first, so that this camera does not draw until the introduction switches it on.
  cam.SetActive(false);
}

// What each town's three bosses are. The ids cycle through every pattern,
// special and trait over the thirty; every model has muzzles 0 to 2, so the
// patterns that fire from the side muzzles find them.
void FillData(game::BossData& data, int32_t index) {
  // For example, index 4 (id 22) gives town 4 / 3 + 1 = 2 and rank 4 % 3 + 1 = 2, so speed 3.7,
  // range 18 and 400 x 2 x 1.5 = 1200 hit points.
  const int32_t town = index / 3 + 1;
  const int32_t rank = index % 3 + 1;
  data.Speed = 3.5f + 0.1f * static_cast<float>(town);
  data.Range = 14.0f + 2.0f * static_cast<float>(rank);
  data.Hp = 400.0f * static_cast<float>(town) * (1.0f + 0.5f * static_cast<float>(rank - 1));
  // Offsets 0, 5 and 10 modulo 15 keep a boss's three pattern ids different. Index 4 gets 5 and 10
  // in the first group and 15 in the group with the longer cooldown.
  data.Shoot = {{.CD_Max = 1.5f, .Id = {index % 15 + 1, (index + 5) % 15 + 1}},
                {.CD_Max = 4.0f, .Id = {(index + 10) % 15 + 1}}};
  data.Action.clear();
  if (rank >= 2) data.Action.push_back({.CD_Max = 8.0f, .Id = {index % 11 + 1}});
  if (rank == 3) data.Action.push_back({.CD_Max = 12.0f, .Id = {(index + 4) % 11 + 1}});
  data.Debuff.clear();
  // Ranks 2 and 3 of successive towns take consecutive numbers, wrapped into 1 to 9: town 1 gives
  // 1 and 2, town 2 gives 3 and 4, and town 5's rank 3 wraps back to 1.
  if (rank >= 2) data.Debuff.push_back((2 * (town - 1) + rank - 2) % 9 + 1);
}

void BuildModel(SceneObject& root, int32_t id, int32_t index) {
  root.SetName(game::SamllBossController::GetNameById(id));
  root.Add<platform::AnimationController>().SetController(SmallBossAnimator());
  platform::Physics::AddBox(root, {.center = {0, 1.2f, 0}, .size = {1.6f, 2.4f, 1.6f}, .isTrigger = true});
  root.Add<game::CollisionReflector_V>();
  FillData(root.Add<game::BossData>(), index);
  // The array order sets the numbers in the shootPos names: 0 is the centre, 1 and 2 the sides. No
  // reference is stored here, so the names must stay as they are.
  const Vec3 muzzles[] = {{0, 1.4f, 1}, {-0.8f, 1.6f, 0.8f}, {0.8f, 1.6f, 0.8f}};
  for (int32_t k = 0; k < 3; ++k)
    SceneObject::Create("shootPos" + std::to_string(k), &root).transform().SetLocalPosition(muzzles[k]);
  SceneObject::Create("Body", &root).Add<platform::SkinnedMeshRenderer>();
}

}  // namespace

// The order matters: entry i must be the boss that FillData reads as town i / 3 + 1 and rank i % 3
// + 1, so entry 29 is 103. Another loop order or number of ranks needs the same change there.
std::vector<int32_t> SmallBossIds() {
  std::vector<int32_t> ids;
  for (int32_t town = 1; town <= 10; ++town)
    for (int32_t rank = 1; rank <= 3; ++rank) ids.push_back(10 * town + rank);
  return ids;
}

SceneObject& BuildStandFigure(SceneObject& root) {
  auto& stand = root.Add<game::NPCStandScript>();
  auto& agent = root.Add<platform::NavAgent>();
  // At speed 0 the agent does not carry the figure away from where it was placed.
  agent.SetSpeed(0);
  stand.agent = agent;
  auto& model = SceneObject::Create("Model", &root);
  stand.HBN = AddCharacterRig(model, std::string(game::HumanBodyNode::kCharacterTemplatePrefix) + "buddy_3");
  // This search has to follow AddCharacterRig, because `model` has nothing under it before that
  // call.
  stand.CharAni = model.GetInChildren<platform::AnimationController>(true);
  auto& ring = SceneObject::Create("EntanceZone", &root);
  auto& door = ring.Add<game::DoorParticle>();
  auto& ps = ring.Add<platform::ParticleEmitter>();
  ps.playOnCreate = true;
  ps.looping = true;
  ps.rateOverTime = 4.0f;
  ps.startLifetime = 1.0f;
  ps.startSpeed = 0.0f;
  ps.SetRandomSeed(3);
  door.ring1 = ps;
  stand.EntanceZone = door;
  ring.SetActive(false);
  auto& cart = SceneObject::Create("FoodCart", &root);
  cart.transform().SetLocalPosition({1.2f, 0, 0});
  cart.SetActive(false);
  stand.FoodCart = cart;
  // The player's trigger test reads the name; the relay leads back here.
  auto& zone = SceneObject::Create("Stand_EncounterBox", &root);
  stand.TheColl = platform::Physics::AddBox(zone, {.center = {0, 1, 0}, .size = {3.5f, 2, 3.5f}, .isTrigger = true});
  zone.Add<game::CollisionReflector_V>().SetReturn(root);
  return root;
}

void RegisterSmallBossTemplates() {
  platform::Assets::RegisterTemplate(std::string(kSmallBossControllerTemplate), BuildController);
  const std::vector<int32_t> ids = SmallBossIds();
  for (size_t i = 0; i < ids.size(); ++i) {
    const int32_t id = ids[i];
    const auto index = static_cast<int32_t>(i);
    // The lambda copies `id` and `index`, so the builder does not depend on the loop's locals when
    // it runs later.
    platform::Assets::RegisterTemplate(
        std::string(game::SamllBossController::kModelPrefix) + game::SamllBossController::GetNameById(id),
        [id, index](SceneObject& root) { BuildModel(root, id, index); });
  }
  RegisterCharacterTemplates();
  // BuildStandFigure leaves the root's name as it is, so the template sets it here.
  platform::Assets::RegisterTemplate(std::string(kStandTemplate), [](SceneObject& root) {
    root.SetName("NPC_Stand");
    BuildStandFigure(root);
  });
}

}  // namespace content
