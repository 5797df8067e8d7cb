/*
 * Registers builders for the character models under their asset paths, then puts rigs on fighter
 * objects that use those models. A builder makes the animator, body, head, equipment slots, guns
 * and attack points from code, with extra states, attack points and a second texture for bosses.
 * The two rig functions share EmptyRig and differ in who brings the model: AddCharacterRig clones
 * it and then calls Setup, while AddEnemyRig leaves it to SetupEnemy. RegisterCharacterTemplates
 * has to run before a rig asks for a model, or the lookup has nothing registered here to find.
 */
#include "city/CharacterContent.h"

#include <memory>
#include <vector>

#include "city/world/AimSenderHandler.h"
#include "city/world/AnimatorHandler.h"
#include "city/world/EquipmentData.h"
#include "city/world/GunBodyNode.h"
#include "city/world/HumanEquipmentType.h"
#include "fx/TextureLoader.h"
#include "platform/anim/AnimationController.h"
#include "platform/core/Assets.h"
#include "platform/core/Resources.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace content {
namespace {

using platform::SceneObject;
using platform::Vec3;

enum class ModelKind { Plain, Boss };

SceneObject& Node(SceneObject& parent, const std::string& name, Vec3 local) {
  auto& node = SceneObject::Create(name, &parent.transform());
  node.transform().SetLocalPosition(local);
  return node;
}

// The mesh carries only a name, bounds and a vertex count; no geometry is filled in here.
std::shared_ptr<platform::Mesh> MakeMesh(const std::string& name, Vec3 size) {
  auto mesh = std::make_shared<platform::Mesh>();
  mesh->name = name;
  mesh->bounds = platform::Bounds{Vec3{0, 0, 0}, size};
  mesh->vertexCount = 24;
  return mesh;
}

std::shared_ptr<platform::Material> MakeMaterial(const std::string& name) {
  auto m = std::make_shared<platform::Material>("Standard", name);
  m->SetColor(platform::Color::gray());
  return m;
}

// An equipment slot of the rig: a mesh renderer named after the slot.
SceneObject& Slot(SceneObject& parent, game::HumanEquipmentType type, Vec3 local, Vec3 size) {
  // The type's name serves the node, the mesh and the material alike, so a slot can be found by
  // its equipment type. Changing the name in one place only would split them.
  const std::string name(game::HumanEquipmentTypeName(static_cast<int32_t>(type)));
  auto& node = Node(parent, name, local);
  auto& r = node.Add<platform::MeshRenderer>();
  r.SetSharedMesh(MakeMesh(name, size));
  r.SetSharedMaterial(MakeMaterial(name));
  return node;
}

std::shared_ptr<const platform::AnimationControllerDef> CharacterAnimator(ModelKind kind) {
  auto def = std::make_shared<platform::AnimationControllerDef>();
  def->name = kind == ModelKind::Boss ? "Boss" : "Character";
  platform::AnimLayerDef layer;
  auto add = [&layer](const std::string& name, float length, bool loop) {
    layer.states.push_back({.name = name, .length = length, .loop = loop});
  };
  for (const char* suffix : {"", "_2"}) {
    // The empty suffix passes for both kinds, and "_2" goes on for a boss only. A plain model ends
    // with 3 + 4 = 7 states, a boss with 6 + 4 + 2 = 12.
    if (*suffix && kind != ModelKind::Boss) break;
    const std::string s = suffix;
    add("idle" + s, 1.0f, true);
    add("walk" + s, 0.8f, true);
    add("shooting" + s, 0.25f, false);
  }
  add("reloading", 0.8f, false);
  add("hurt", 0.4f, false);
  add("dead", 1.0f, false);
  add("victory", 1.5f, false);
  if (kind == ModelKind::Boss) {
    add("transformer_shake", 0.5f, true);
    add("transformer", 2.0f, false);
  }
  def->layers.push_back(std::move(layer));
  return def;
}

void BuildCharacterModel(SceneObject& root, ModelKind kind, bool tappable) {
  root.Add<platform::AnimationController>().SetController(CharacterAnimator(kind));
  root.Add<game::AnimatorHandler>();
  auto& body = Node(root, "Body", {0, 0, 0});
  auto& skin = body.Add<platform::SkinnedMeshRenderer>();
  skin.SetSharedMesh(MakeMesh("Body", {0.8f, 1.8f, 0.5f}));
  // The centre is raised by half the 1.8 height, so the bounds stand on the root's origin instead
  // of reaching below it.
  skin.SetLocalBounds(platform::Bounds{Vec3{0, 0.9f, 0}, Vec3{0.8f, 1.8f, 0.5f}});
  skin.SetSharedMaterial(MakeMaterial("Skin"));
  if (tappable) {
    // A tap released on the body aims at the fighter that wears the model.
    auto& tap = Node(body, "tapBody", {0, 1, 0});
    // Two units high around a node at y 1, the box covers heights 0 to 2, a little more than the
    // 1.8 body.
    tap.Add<platform::BoxCollider>().SetSize({1, 2, 1});
    tap.Add<game::AimSenderHandler>();
  }
  auto& head = Node(root, "headNode", {0, 1.9f, 0});
  Slot(head, game::HumanEquipmentType::Mask, {0, -0.1f, 0.15f}, {0.3f, 0.3f, 0.1f});
  Slot(root, game::HumanEquipmentType::Bag, {0, 1.2f, -0.35f}, {0.5f, 0.6f, 0.3f});
  auto& hand = Node(root, "RightHand", {0.3f, 1.2f, 0.3f});
  using T = game::HumanEquipmentType;
  const T guns[] = {T::Hand_Gun, T::Machine_Gun, T::Sniper, T::Shotgun};
  const float lengths[] = {0.25f, 0.7f, 1.1f, 0.8f};
  // guns and lengths are read by the same index, so their entries must stay paired. The length
  // sets both the mesh depth and the gunNode's z: the sniper, at index 2, has its gunNode at 1.1.
  // Only index 0, the hand gun, starts active.
  for (int i = 0; i < 4; ++i) {
    auto& gun = Slot(hand, guns[i], {0, 0, 0}, {0.08f, 0.15f, lengths[i]});
    gun.Add<game::GunBodyNode>().gunNode = Node(gun, "gunNode", {0, 0.05f, lengths[i]});
    gun.SetActive(i == 0);
  }
  Node(root, "attackPointA", {0.3f, 1.3f, 0.6f});
  // The boss gets two more attack points, mirrored in x, beside the attackPointA that both kinds
  // have.
  if (kind == ModelKind::Boss) {
    Node(root, "attackPointB_0", {0.4f, 1.4f, 0.7f});
    Node(root, "attackPointB_1", {-0.4f, 1.4f, 0.7f});
  }
}

// A boss model carries its second stage's look: a boss whose change words
// name a texture wears it once transformed.
std::shared_ptr<platform::Texture> SecondStageTexture(const std::string& path) {
  auto t = std::make_shared<platform::Texture>();
  // Keeps what follows the last slash: "Prefabs/Character/Enemy/Boss_A" gives "Boss_A_2". Without
  // a slash, rfind returns npos, adding 1 wraps to 0, and the whole path is kept.
  t->name = path.substr(path.rfind('/') + 1) + "_2";
  t->width = t->height = 256;
  return t;
}

void RegisterModel(const std::string& path, ModelKind kind, bool tappable) {
  std::shared_ptr<platform::Texture> second = kind == ModelKind::Boss ? SecondStageTexture(path) : nullptr;
  // The builder captures its values by copy, so it can run after this function has returned. The
  // shared pointer keeps the second texture alive, and all models built from this path share that
  // one texture.
  platform::Assets::RegisterTemplate(path, [kind, tappable, second](SceneObject& root) {
    BuildCharacterModel(root, kind, tappable);
    if (second) root.Add<game::TextureLoader>().texture = second;
  });
}

// With no rate over time and equal minimum and maximum, a play emits exactly `burst` particles at
// time 0. The node starts inactive, so nothing shows until it is switched on.
void Effect(SceneObject& parent, const std::string& name, int burst) {
  auto& node = Node(parent, name, {0, 1.2f, 0.5f});
  auto& ps = node.Add<platform::ParticleEmitter>();
  ps.duration = 0.2f;
  ps.looping = false;
  ps.startLifetime = 0.15f;
  ps.rateOverTime = 0.0f;
  ps.bursts = {platform::ParticleBurst{.time = 0, .minCount = burst, .maxCount = burst}};
  node.SetActive(false);
}

}  // namespace

void RegisterCharacterTemplates() {
  // Equipment copies for a rig are made on the engine's first layer.
  if (platform::Physics::NameToLayer("Default") < 0 && platform::Physics::LayerToName(0).empty())
    platform::Physics::SetLayerName(0, "Default");
  const std::string enemy = game::HumanBodyNode::kEnemyTemplatePrefix;
  const std::string character = game::HumanBodyNode::kCharacterTemplatePrefix;
  // The number ranges differ by family: Staff and Police count from 1, Soldier and defender from
  // 0. The resulting names are lookup keys, so shifting a range makes some models impossible to
  // load.
  for (int i = 1; i <= 9; ++i) RegisterModel(enemy + "Staff_" + std::to_string(i), ModelKind::Plain, true);
  for (int i = 1; i <= 5; ++i) RegisterModel(enemy + "Police_" + std::to_string(i), ModelKind::Plain, true);
  for (int i = 0; i <= 3; ++i) RegisterModel(enemy + "Soldier_" + std::to_string(i), ModelKind::Plain, true);
  for (char c = 'A'; c <= 'J'; ++c) RegisterModel(enemy + "Boss_" + std::string(1, c), ModelKind::Boss, true);
  for (int i = 0; i < 12; ++i) RegisterModel(enemy + "defender_" + std::to_string(i), ModelKind::Plain, true);
  RegisterModel(enemy + "superDefender", ModelKind::Boss, true);
  // Characters and buddies are registered without the tap box, so a tap on their body sends no
  // aim.
  for (int i = 0; i <= 12; ++i) RegisterModel(character + "Character_" + std::to_string(i), ModelKind::Plain, false);
  // One model per row of the buddy table.
  for (int i = 0; i < 20; ++i) RegisterModel(character + "buddy_" + std::to_string(i), ModelKind::Plain, false);
  auto texture = [](const std::string& path) {
    auto t = std::make_shared<platform::Texture>();
    t->name = path.substr(path.rfind('/') + 1);
    t->width = t->height = 256;
    platform::Assets::Register<platform::Texture>(path, t);
  };
  // Skins and masks are registered in pairs, 0 to 11, and a texture is named by the last part of
  // its path.
  for (int i = 0; i < 12; ++i) {
    texture(game::HumanBodyNode::kSkinTexturePrefix + std::to_string(i));
    texture(game::HumanBodyNode::kMaskTexturePrefix + std::to_string(i));
  }
}

namespace {

// The effects and the EquipmentData exist before HumanBodyNode is added, so they are there
// whenever it looks for them. EquipmentData already on the object is kept, not doubled.
game::HumanBodyNode& EmptyRig(SceneObject& object) {
  Effect(object, "attackLight", 4);
  Effect(object, "hitLight", 8);
  if (!object.Get<game::EquipmentData>()) object.Add<game::EquipmentData>();
  return object.Add<game::HumanBodyNode>();
}

}  // namespace

game::HumanBodyNode& AddCharacterRig(SceneObject& object, const std::string& modelPath) {
  auto& rig = EmptyRig(object);
  // The copy must hang under the object before Setup binds the rig. An unknown path is no error
  // here: Setup then runs without a model.
  if (auto model = platform::Assets::LoadTemplate(modelPath)) platform::Clone(*model, &object.transform());
  rig.Setup();
  return rig;
}

game::HumanBodyNode& AddEnemyRig(SceneObject& object, game::HumanController& fighter, const std::string& model) {
  auto& rig = EmptyRig(object);
  // This takes the bare model name, not a full path as AddCharacterRig does, and clones nothing
  // itself.
  rig.SetupEnemy(&fighter, model);
  return rig;
}

}  // namespace content
