/*
 * Assembles the story bosses and their missile in code: each builder takes an empty root, hangs
 * bodies, muzzles, hit boxes and an animator on it, and hands them to the boss component's fields.
 * The component is added while the root is inactive and the root is switched on after the fields
 * are filled, because the creation step reads a finished object. Walking bosses share one builder,
 * while the tank and the fortress have their own. Registration ties each builder to its template
 * path, and the missile builder can also be called directly.
 */
#include "shooter/actors/BossContent.h"

#include <memory>
#include <string>

#include "platform/anim/AnimationController.h"
#include "platform/anim/AnimationControllerDef.h"
#include "platform/core/Assets.h"
#include "platform/core/SceneObject.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/Physics.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "shooter/actors/BossAController.h"
#include "shooter/actors/BossBController.h"
#include "shooter/actors/BossBullet.h"
#include "shooter/actors/BossCController.h"
#include "shooter/actors/BossDController.h"
#include "shooter/actors/BossEController.h"
#include "shooter/actors/BossFourController.h"
#include "shooter/run/CollisionReflector_V.h"

namespace content {
namespace {

using platform::AnimStateDef;
using platform::SceneObject;
using platform::Vec3;

// Wraps the states in a single layer. The result is shared as const, so several controllers can
// use one definition without changing it for each other.
std::shared_ptr<const platform::AnimationControllerDef> Animator(const char* name, std::vector<AnimStateDef> states,
                                                                 const char* start = "") {
  auto d = std::make_shared<platform::AnimationControllerDef>();
  d->name = name;
  platform::AnimLayerDef layer;
  layer.defaultState = start;
  layer.states = std::move(states);
  d->layers.push_back(std::move(layer));
  return d;
}

// The walking bosses move on once "shooting" is past 90 per cent, so its
// length sets the pace between volleys and strafes.
std::shared_ptr<const platform::AnimationControllerDef> WalkerAnimator() {
  // Built on the first call and kept for the program's life, so the walking bosses and boss C's
  // spare bodies all share this one definition.
  static const auto def = Animator("BossWalker", {{.name = "walk", .length = 1.0f, .loop = true},
                                                  {.name = "shooting", .length = 0.6f},
                                                  {.name = "dead", .length = 1.5f}});
  return def;
}

// Boss D waits on these to end: five tank volleys and the robot's, the heavy
// shots' wind-up, and the two steps of the transformation.
std::shared_ptr<const platform::AnimationControllerDef> TankAnimator() {
  static const auto def = Animator("BossD", {{.name = "idle", .length = 2.0f, .loop = true},
                                             {.name = "walk", .length = 1.0f, .loop = true},
                                             {.name = "shooting", .length = 0.4f},
                                             {.name = "transformer_shake", .length = 1.0f},
                                             {.name = "transformer", .length = 2.0f},
                                             {.name = "walk_2", .length = 0.8f, .loop = true},
                                             {.name = "shooting_2", .length = 0.4f},
                                             {.name = "shooting_3", .length = 2.2f},
                                             {.name = "dead", .length = 1.5f}},
                                    "idle");
  return def;
}

// Has neither a walk nor a dead state, unlike the other two animators; the fortress is also built
// without a navigation agent.
std::shared_ptr<const platform::AnimationControllerDef> FortressAnimator() {
  static const auto def = Animator("BossE", {{.name = "idle", .length = 2.0f, .loop = true},
                                             {.name = "shooting", .length = 0.8f},
                                             {.name = "transformer_shake", .length = 1.0f},
                                             {.name = "transformer", .length = 2.0f},
                                             {.name = "idle_2", .length = 2.0f, .loop = true},
                                             {.name = "shooting_2", .length = 0.8f}});
  return def;
}

// The bounds' centre is lifted by half the height, so the body stands on its parent's origin
// instead of being sunk halfway into the ground: a height of 3.2 puts the centre at 1.6.
platform::SkinnedMeshRenderer& Body(SceneObject& parent, const std::string& name, Vec3 size) {
  auto& o = SceneObject::Create(name, &parent);
  auto& skin = o.Add<platform::SkinnedMeshRenderer>();
  skin.SetSharedMaterial(std::make_shared<platform::Material>("Standard", name));
  skin.SetLocalBounds({{0, size.y / 2, 0}, size});
  return skin;
}

// The result keeps the order of the given points, which matters where a boss gives its muzzles
// separate roles, as the fortress does. Positions are local, so the muzzles move and turn with the
// parent.
std::vector<platform::Ref<SceneObject>> Muzzles(SceneObject& parent, std::initializer_list<Vec3> at) {
  std::vector<platform::Ref<SceneObject>> out;
  int i = 0;
  for (Vec3 p : at) {
    auto& m = SceneObject::Create("ShootPos_" + std::to_string(i++), &parent);
    m.transform().SetLocalPosition(p);
    out.emplace_back(m);
  }
  return out;
}

// A hit box the bullets route to its owner by name; off until the boss
// switches it on.
game::CollisionReflector_V& HitBox(SceneObject& root, const std::string& name, Vec3 center, Vec3 size) {
  auto& o = SceneObject::Create(name, &root);
  platform::Physics::AddBox(o, {.center = center, .size = size, .isTrigger = true});
  auto& relay = o.Add<game::CollisionReflector_V>();
  relay.SetReturn(root);
  // Only this child goes off, so switching the root on later leaves the box off.
  o.SetActive(false);
  return relay;
}

// The 0.5 stopping distance suits the walkers; boss D overrides it after the call.
platform::NavAgent& Agent(SceneObject& root, float speed) {
  auto& agent = root.Add<platform::NavAgent>();
  agent.SetSpeed(speed);
  agent.SetStoppingDistance(0.5f);
  return agent;
}

// Builds what the walking bosses have in common and returns the boss, so that a caller can adjust
// it. The range and the action cooldown differ for each boss, while the shot cooldown starts at 3
// seconds for all.
template <class Boss>
Boss& Walker(SceneObject& root, const char* name, float range, float actionCd) {
  root.SetName(name);
  auto& animator = root.Add<platform::AnimationController>();
  animator.SetController(WalkerAnimator());
  auto& agent = Agent(root, 4.0f);
  auto& model = SceneObject::Create("Model", &root);
  auto& skin = Body(model, "Body", {1.6f, 3.2f, 1.6f});
  root.SetActive(false);  // the fields go on before the boss's creation step
  auto& boss = root.Add<Boss>();
  boss.animator = animator;
  boss.agent = agent;
  boss.rend = skin;
  boss.Model = model;
  // Muzzles hang on the model and follow its turns, while the hit box below hangs on the root.
  boss.ShootPos = Muzzles(model, {{0.6f, 2.0f, 1.0f}, {-0.6f, 2.0f, 1.0f}, {0, 2.6f, 0.8f}});
  // Slightly wider than the visible body, 1.8 against 1.6, with the same height and centre.
  boss.HitCollider = {HitBox(root, "Hit_boss", {0, 1.6f, 0}, {1.8f, 3.2f, 1.8f})};
  boss.AttackRange = range;
  boss.Shoot_CD_Max = 3.0f;
  boss.Action_CD_Max = actionCd;
  root.SetActive(true);
  return boss;
}

void BuildBossA(SceneObject& root) { Walker<game::BossAController>(root, "BossCon_A", 18.0f, 9.0f); }
void BuildBossB(SceneObject& root) { Walker<game::BossBController>(root, "BossCon_B", 20.0f, 15.0f); }

// Adds three more bodies under the model, each with its own controller, so they can play
// separately although they share the walker states. They start hidden, and the boss keeps their
// controllers rather than their objects.
void BuildBossC(SceneObject& root) {
  auto& boss = Walker<game::BossCController>(root, "BossCon_G", 20.0f, 8.0f);
  boss.Shoot_CD_Max = 2.5f;
  for (int i = 0; i < 3; ++i) {
    auto& body = SceneObject::Create("OldBoss_" + std::to_string(i), &*boss.Model);
    body.Add<platform::AnimationController>().SetController(WalkerAnimator());
    Body(body, "Look_" + std::to_string(i), {1.7f, 3.3f, 1.7f});
    body.SetActive(false);
    boss.OldBoss.emplace_back(body.Get<platform::AnimationController>());
  }
}

void BuildBossFour(SceneObject& root, int n) {
  // The joined name is a temporary that lives until the end of this whole statement, so the
  // pointer stays valid throughout the call.
  auto& boss = Walker<game::BossFourController>(root, ("BossCon_Four" + std::to_string(n)).c_str(), 16.0f, 10.0f);
  // Templates count from 1 and the enum values from 0: n = 1 gives value 0 and n = 4 gives value
  // 3.
  boss.whichBoss = static_cast<game::FourBoss>(n - 1);
}

void BuildBossD(SceneObject& root) {
  root.SetName("BossCon_D");
  auto& animator = root.Add<platform::AnimationController>();
  animator.SetController(TankAnimator());
  // The tank stops to fire only within 0.2 m of its goal.
  auto& agent = Agent(root, 3.5f);
  // The helper's 0.5 would halt the tank before it came within that 0.2 m, and it would never get
  // to fire.
  agent.SetStoppingDistance(0);
  auto& skin = Body(root, "Tank", {3.5f, 2.5f, 5.0f});
  root.SetActive(false);
  auto& boss = root.Add<game::BossDController>();
  boss.animator = animator;
  boss.agent = agent;
  boss.rend = skin;
  boss.ShootPos = Muzzles(root, {{0.8f, 2.2f, 2.8f}, {-0.8f, 2.2f, 2.8f}});
  // Tank box first, robot box second: the first is low and long, the second tall and narrow. Each
  // is centred at about half its height, so that it reaches the ground.
  boss.HitCollider = {HitBox(root, "Tank_boss", {0, 1.25f, 0}, {3.6f, 2.6f, 5.2f}),
                      HitBox(root, "Robot_boss", {0, 2.5f, 0}, {2.4f, 5.0f, 2.4f})};
  root.SetActive(true);
}

void BuildBossE(SceneObject& root) {
  root.SetName("BossCon_J");
  auto& animator = root.Add<platform::AnimationController>();
  animator.SetController(FortressAnimator());
  auto& skin = Body(root, "Fortress", {10, 8, 10});
  root.SetActive(false);
  auto& boss = root.Add<game::BossEController>();
  boss.animator = animator;
  boss.rend = skin;
  // Main cannon (first form), the towers at the corners, main cannon (second form).
  boss.ShootPos = Muzzles(root, {{1, 6, 5.5f}, {-1, 6, 5.5f},
                                 {4, 5, 4.5f}, {4.6f, 5, 4.5f},
                                 {-4, 5, 4.5f}, {-4.6f, 5, 4.5f},
                                 {4, 5, -4.5f}, {4.6f, 5, -4.5f},
                                 {-4, 5, -4.5f},
                                 {1, 7, 5.5f}, {-1, 7, 5.5f}});
  boss.HitCollider = {HitBox(root, "Fortress_boss", {0, 4, 0}, {10, 8, 10})};
  // The towers are named as boss hit boxes, not "_bo_cannon" ones: bullets
  // reach the boss through either, but the player's sight locks on "boss"
  // only, and the towers are all a player on foot can hurt in the second form.
  const Vec3 corner[] = {{4.3f, 5, 4}, {-4.3f, 5, 4}, {4.3f, 5, -4}, {-4.3f, 5, -4}};
  // The corners run in the same order as the tower muzzles above: right front, left front, right
  // back, left back. Change both together, or a tower's box and its muzzles no longer share an
  // index order. The names count from 1, Cannon1_boss to Cannon4_boss.
  for (int i = 0; i < 4; ++i)
    boss.CannonCollider.emplace_back(
        HitBox(root, "Cannon" + std::to_string(i + 1) + "_boss", corner[i], {1.5f, 2, 1.5f}));
  root.SetActive(true);
}

}  // namespace

// Leaves the root active when done, so a caller that wants a dormant prefab to copy has to switch
// it off itself, as the road boss's builder does.
void BuildBossMissile(SceneObject& root) {
  root.SetName("BossMissile");
  const char* names[] = {"Rocket", "Missile", "Bullet"};
  std::vector<platform::Ref<SceneObject>> bodies;
  for (const char* n : names) {
    auto& body = SceneObject::Create(n, &root);
    platform::Physics::AddBox(body, {.size = {0.4f, 0.4f, 1.2f}, .isTrigger = true});
    // Each body carries its own relay to the root, so whichever one is showing, its contacts reach
    // the same missile.
    body.Add<game::CollisionReflector_V>().SetReturn(root);
    Body(body, std::string(n) + "Look", {0.4f, 0.4f, 1.2f});
    bodies.emplace_back(body);
  }
  // Friendly bullets shoot the missile down through this box.
  auto& box = SceneObject::Create("HitBox_bosMissleBullet", &root);
  // Wider and longer than the bodies, 0.8 by 1.6 against 0.4 by 1.2, which makes the missile
  // easier to shoot down.
  auto& hit = platform::Physics::AddBox(box, {.size = {0.8f, 0.8f, 1.6f}, .isTrigger = true});
  box.Add<game::CollisionReflector_V>().SetReturn(root);
  auto& fx = SceneObject::Create("Explode", &root).Add<platform::ParticleEmitter>();
  fx.playOnCreate = false;
  fx.looping = false;
  fx.duration = 1;
  // With no steady rate, the burst below is the sole source of particles: exactly 12 at the start,
  // since minimum and maximum are equal. The fixed seed makes the spread repeatable.
  fx.rateOverTime = 0;
  fx.startLifetime = 1;
  fx.startSpeed = 4;
  fx.bursts = {platform::ParticleBurst{.time = 0, .minCount = 12, .maxCount = 12}};
  fx.SetRandomSeed(17);
  // Same order as for the bosses: the component is added and filled while the root is off.
  root.SetActive(false);
  auto& m = root.Add<game::BossBullet>();
  m.Model = bodies;
  m.hitBox = {hit};
  m.Explode = fx;
  root.SetActive(true);
}

// The paths follow the templates' names, not the classes' letters: G carries boss C and J carries
// boss E. Call this before anything asks for these templates by path.
void RegisterBossTemplates() {
  platform::Assets::RegisterTemplate(BossTemplatePath("BossCon_A"), BuildBossA);
  platform::Assets::RegisterTemplate(BossTemplatePath("BossCon_B"), BuildBossB);
  platform::Assets::RegisterTemplate(BossTemplatePath("BossCon_D"), BuildBossD);
  platform::Assets::RegisterTemplate(BossTemplatePath("BossCon_G"), BuildBossC);
  platform::Assets::RegisterTemplate(BossTemplatePath("BossCon_J"), BuildBossE);
  // The builder captures n by value because it runs after this loop has ended.
  for (int n = 1; n <= 4; ++n)
    platform::Assets::RegisterTemplate(BossTemplatePath("BossCon_Four" + std::to_string(n)),
                                       [n](SceneObject& root) { BuildBossFour(root, n); });
  platform::Assets::RegisterTemplate(std::string(kBossMissileTemplate), BuildBossMissile);
}

}  // namespace content
