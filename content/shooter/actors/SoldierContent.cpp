/*
 * Assembles a soldier on an object the caller supplies, and registers the second boss's body as a
 * template. BuildSoldier adds the NPCScript first, then fills its references with the parts as it
 * creates them. The character templates have to be registered before a soldier is built, and
 * RegisterSoldierTemplates does that too.
 */
#include "shooter/actors/SoldierContent.h"

#include <memory>
#include <string>

#include "city/CharacterContent.h"
#include "data/ResourcePaths.h"
#include "platform/anim/AnimationController.h"
#include "platform/anim/AnimationControllerDef.h"
#include "platform/core/Assets.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/Physics.h"
#include "platform/render/ParticleEmitter.h"
#include "shooter/actors/NPCScript.h"
#include "shooter/actors/NPCorder.h"

namespace content {
namespace {

using platform::SceneObject;
using platform::Vec3;

// Serves the second boss's body; a soldier's animator comes with its character rig instead. The
// definition is built once and shared.
std::shared_ptr<const platform::AnimationControllerDef> SoldierAnimator() {
  static const auto def = [] {
    auto d = std::make_shared<platform::AnimationControllerDef>();
    d->name = "Soldier";
    platform::AnimLayerDef layer;
    layer.defaultState = "idle";
    layer.states = {{.name = "idle", .length = 1.0f, .loop = true},
                    {.name = "walk", .length = 0.8f, .loop = true},
                    {.name = "shooting", .length = 0.4f},
                    {.name = "hurt", .length = 0.5f},
                    {.name = "dead", .length = 1.2f}};
    d->layers.push_back(layer);
    return d;
  }();
  return def;
}

// The rate is 0 for both kinds. With `burst` false, a play releases 8 particles at time 0 that
// live 0.5 s. With `burst` true no burst entry is set here, so the code that uses the emitter has
// to supply the amount; those particles live 3 s and fall under gravity.
platform::ParticleEmitter& Effect(SceneObject& parent, const char* name, bool burst) {
  auto& o = SceneObject::Create(name, &parent);
  auto& p = o.Add<platform::ParticleEmitter>();
  p.looping = false;
  p.playOnCreate = false;
  p.duration = 1.0f;
  p.startLifetime = burst ? 3.0f : 0.5f;
  p.startSpeed = burst ? 3.0f : 1.0f;
  p.gravityModifier = burst ? 1.0f : 0.0f;
  p.rateOverTime = 0.0f;
  // In world space, particles already released stay behind when the soldier moves on.
  p.simulationSpace = platform::SimulationSpace::World;
  p.shape = platform::ParticleShape::Hemisphere;
  p.radius = 0.5f;
  p.SetRandomSeed(burst ? 11 : 5);
  if (!burst) p.bursts = {platform::ParticleBurst{.time = 0, .minCount = 8, .maxCount = 8}};
  return p;
}

SceneObject& Point(SceneObject& parent, const char* name, Vec3 at) {
  auto& o = SceneObject::Create(name, &parent);
  o.transform().SetLocalPosition(at);
  return o;
}

}  // namespace

SceneObject& BuildSoldier(SceneObject& root) {
  auto& npc = root.Add<game::NPCScript>();
  npc.collider = platform::Physics::AddBox(root, {.center = {0, 1, 0}, .size = {0.8f, 2, 0.8f}});
  // Kinematic, so forces and gravity do not move the soldier against its agent.
  npc.rigidbody = platform::Physics::AddBody(root, {.isKinematic = true});
  auto& agent = root.Add<platform::NavAgent>();
  agent.SetSpeed(3.5f);
  agent.SetStoppingDistance(0.5f);
  npc.agent = agent;
  // The enemy-style body on its rig, and the ally model, hidden until an
  // ally is dressed in it.
  auto& rig = content::AddCharacterRig(Point(root, "Rig", {}),
                                       std::string(game::HumanBodyNode::kEnemyTemplatePrefix) + "Soldier_0");
  npc.HBN = rig;
  auto& ally = Point(root, "Model_Friend", {});
  npc.HBN_Friend = content::AddCharacterRig(ally, std::string(game::HumanBodyNode::kCharacterTemplatePrefix) + "buddy_0");
  npc.Model_Friend = ally;
  ally.SetActive(false);
  // Searched from the enemy-style rig and not from the root, because the ally model under the same
  // root has a rig of its own.
  npc.CharAni = rig.object().GetInChildren<platform::AnimationController>(true);
  npc.Aimer = Point(root, "Aimer", {0, 1.4f, 0});
  npc.GunHead = Point(root, "GunHead", {0.25f, 1.4f, 0.6f});
  npc.HpBar_Pos = Point(root, "HpBar_Pos", {0, 2.3f, 0});
  npc.Shadow = Point(root, "Shadow", {});
  npc.OrderFile = Point(root, "OrderFile", {});
  npc.Blood = Effect(root, "Blood", false);
  npc.Stun_part = Effect(root, "Stun", false);
  // The stun and smoke objects start inactive, unlike the other effects, so they have to be
  // activated before a play can show.
  npc.Stun_part->object().SetActive(false);
  npc.Smoke_part = Effect(root, "Smoke", false);
  npc.Smoke_part->object().SetActive(false);
  npc.FlyMoney_part = Effect(root, "FlyMoney", false);
  npc.SpwanCoin_part = Effect(root, "SpwanCoin", true);
  return root;
}

void RegisterSoldierTemplates() {
  // Soldiers wear the character models, in both worlds.
  RegisterCharacterTemplates();
  // The animator sits on a child, not on the template's root, so users of this model have to look
  // for it among the children.
  platform::Assets::RegisterTemplate(game::ResourcePaths::kBossBModel, [](SceneObject& root) {
    auto& model = Point(root, "Boss_B_Model", {});
    model.Add<platform::AnimationController>().SetController(SoldierAnimator());
  });
}

game::NPCorder& BuildOrderPaper(SceneObject& parent) {
  return SceneObject::Create("OrderPaper", &parent).Add<game::NPCorder>();
}

}  // namespace content
