// The character rig (model swaps, part binding, equipment slots, textures),
// the animator wrapper, and the fighter's use of both.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CityWorldFixture.h"
#include "city/screens/InterfaceManager.h"
#include "city/world/AimSenderHandler.h"
#include "city/world/AnimatorHandler.h"
#include "city/world/EquipmentData.h"
#include "city/world/GunBodyNode.h"
#include "city/world/HumanBodyNode.h"
#include "data/ResourcePaths.h"
#include "fx/TextureLoader.h"
#include "platform/anim/AnimationController.h"
#include "platform/core/Assets.h"
#include "platform/physics/Physics.h"
#include "platform/render/Material.h"
#include "profile/UserItemEquipment.h"

namespace game::testing {
namespace {

using platform::SceneObject;
using platform::Vec3;

// The position is local to the parent, so nested nodes add up: a muzzle at z 0.9 under a slot at
// the origin sits at world z 0.9 while nothing above it is turned or scaled.
SceneObject& Node(SceneObject& parent, const std::string& name, Vec3 local = {0, 0, 0}) {
  auto& n = SceneObject::Create(name, &parent.transform());
  n.transform().SetLocalPosition(local);
  return n;
}

// The mesh carries no geometry. Its name is its whole identity, and the tests read that name back
// to see which model a slot was filled from.
std::shared_ptr<platform::Mesh> MeshNamed(const std::string& name) {
  auto m = std::make_shared<platform::Mesh>();
  m->name = name;
  return m;
}

// The "slot_" prefix marks a slot nobody has filled yet, so a test can tell an untouched slot from
// one that received an equipment mesh.
platform::MeshRenderer& SlotNode(SceneObject& parent, const std::string& name) {
  auto& r = Node(parent, name).Add<platform::MeshRenderer>();
  r.SetSharedMesh(MeshNamed("slot_" + name));
  r.SetSharedMaterial(std::make_shared<platform::Material>("Standard", name));
  return r;
}

// One layer with four states. The lengths matter to the tests: walk's 0.8 s and idle's 1 s bound
// the blend time, and transformer's 2.5 s sets how long the boss change runs.
std::shared_ptr<const platform::AnimationControllerDef> Animator() {
  auto def = std::make_shared<platform::AnimationControllerDef>();
  platform::AnimLayerDef layer;
  layer.states.push_back({.name = "idle", .length = 1.0f, .loop = true});
  layer.states.push_back({.name = "walk", .length = 0.8f, .loop = true});
  layer.states.push_back({.name = "shooting", .length = 0.25f});
  layer.states.push_back({.name = "transformer", .length = 2.5f});
  def->layers.push_back(std::move(layer));
  return def;
}

// A model: animator on its root, a body whose bounds centre is (0, 1, 0), a
// head, `points` attack points A, one B, the six slots (guns with muzzles)
// and a tap receiver.
void BuildModel(SceneObject& root, const std::string& tag, int points) {
  root.Add<platform::AnimationController>().SetController(Animator());
  root.Add<AnimatorHandler>();
  auto& body = Node(root, "Body").Add<platform::SkinnedMeshRenderer>();
  // The bounds are the only thing that gives the body a centre here, and SetupEnemy's placing of
  // the attack light at height 1 is checked against it.
  body.SetLocalBounds(platform::Bounds{Vec3{0, 1, 0}, Vec3{1, 2, 1}});
  body.SetSharedMaterial(std::make_shared<platform::Material>("Standard", "skin_" + tag));
  Node(root, "headNode", {0, 2, 0});
  // A points lie at z 1 and the B point at z 2, so a shot's z tells which list it came from.
  // Within the A points x tells them apart: 0, then 0.5.
  for (int i = 0; i < points; ++i) Node(root, "attackPointA_" + tag + std::to_string(i), {0.5f * i, 1.5f, 1});
  Node(root, "attackPointB_" + tag, {0, 1.5f, 2});
  auto& hand = Node(root, "hand");
  // The first two slots hang on the root and have no GunBodyNode. From index 2 on come the guns,
  // one level deeper under the hand, so binding has to search below the direct children. Each
  // gun's own muzzle starts at its slot's origin, which makes a later move to z 0.9 visible.
  for (int s = 0; s < kHumanEquipmentTypeCount; ++s) {
    auto& slot = SlotNode(s >= 2 ? hand : root, std::string(HumanEquipmentTypeName(s)));
    if (s >= 2) slot.object().Add<GunBodyNode>().gunNode = Node(slot.object(), "muzzle");
  }
  // The receiver starts without a target in self. SetupEnemy is expected to fill it, SetupBuddy to
  // leave it empty.
  Node(root, "tap").Add<AimSenderHandler>();
}

// An equipment model: mesh on the root, a muzzle for guns.
void BuildEquipment(SceneObject& root, const std::string& mesh, bool gun) {
  auto& r = root.Add<platform::MeshRenderer>();
  r.SetSharedMesh(MeshNamed(mesh));
  r.SetSharedMaterial(std::make_shared<platform::Material>("Standard", mesh));
  // The scale of 2 and the x turn of 10 degrees differ from a slot's own values, so the RefreshGun
  // checks can see that they were carried over to the slot.
  root.transform().SetLocalScale({2, 2, 2});
  root.transform().SetLocalEulerAngles({10, 0, 0});
  if (gun) root.Add<GunBodyNode>().gunNode = Node(root, "muzzle", {0, 0.1f, 0.9f});
}

// Adds character models, equipment models and two textures to the basic city world, plus helpers
// that build a rig and read its slots. A template that is not registered here stands for a missing
// asset in the tests.
class CharacterRig : public CityWorld {
 protected:
  void SetUp() override {
    // The base set-up resets the engine, so it has to run before anything is registered here.
    CityWorld::SetUp();
    platform::Physics::SetLayerName(0, "Default");
    for (const char* name : {"ModelA", "ModelB"}) {
      const std::string tag = name;
      const int points = tag == "ModelA" ? 1 : 2;
      // Captured by value, because the builder is called long after this loop's tag and points are
      // gone.
      auto build = [tag, points](SceneObject& root) { BuildModel(root, tag, points); };
      // The same builder goes under both prefixes, so either model can be set up as an enemy or as
      // a buddy, and only bodyName shows which path was taken.
      platform::Assets::RegisterTemplate(HumanBodyNode::kEnemyTemplatePrefix + tag, build);
      platform::Assets::RegisterTemplate(HumanBodyNode::kCharacterTemplatePrefix + tag, build);
    }
    const std::pair<const char*, bool> folders[] = {
        {ResourcePaths::kEquipmentHandGun, true}, {ResourcePaths::kEquipmentMachineGun, true},
        {ResourcePaths::kEquipmentSniper, true},  {ResourcePaths::kEquipmentShotgun, true},
        {ResourcePaths::kEquipmentMask, false},   {ResourcePaths::kEquipmentBag, false}};
    // Each folder gets the indices 0 to 2. The full path also becomes the mesh name, so index 1 in
    // the sniper folder is recognised later as the folder constant followed by "1".
    for (const auto& [folder, isGun] : folders)
      for (int i = 0; i < 3; ++i) {
        const std::string path = folder + std::to_string(i);
        const bool gun = isGun;  // Clang 14 cannot capture a structured binding
        platform::Assets::RegisterTemplate(path, [path, gun](SceneObject& root) { BuildEquipment(root, path, gun); });
      }
    // Registered under the bare constant, without an index, unlike the other equipment.
    platform::Assets::RegisterTemplate(ResourcePaths::kEquipmentRpg,
                                       [](SceneObject& root) { BuildEquipment(root, "rpg", true); });
    // Skin 2 and mask 1 are the only textures of their kind registered here, which is why index 99
    // serves as the failing case.
    auto skin = std::make_shared<platform::Texture>();
    skin->name = "Skin_2";
    platform::Assets::Register<platform::Texture>("Texture/Skin/Skin_2", skin);
    auto mask = std::make_shared<platform::Texture>();
    mask->name = "Mask_1";
    platform::Assets::Register<platform::Texture>("Texture/Mask/Mask_1", mask);
  }

  // A rig object with its own lights and an old model of two children.
  HumanBodyNode& Rig(const std::string& name = "rig") {
    // A model swap must keep the first three children and remove the last two. The new model
    // therefore ends up at child index 3, which the tests rely on.
    auto& obj = SceneObject::Create(name);
    Node(obj, "attackLight");
    Node(obj, "hitLight");
    Node(obj, "NoDel");
    Node(obj, "oldModel");
    Node(obj, "oldExtra");
    return obj.Add<HumanBodyNode>();
  }

  // Names come in child order, so comparing the list checks the order and the absence of leftovers
  // as well as the names.
  static std::vector<std::string> ChildNames(const SceneObject& o) {
    std::vector<std::string> out;
    for (auto* c : o.transform().children()) out.push_back(c->object().name());
    return out;
  }
  // Reads the slot's own switch and ignores its parents. A null slot counts as not shown.
  static bool Shown(const HumanBodyNode& rig, HumanEquipmentType t) {
    auto* s = rig.slot(t);
    return s && s->object().activeSelf();
  }
  // An empty string covers both a missing slot and a slot without a mesh.
  static std::string MeshOf(const HumanBodyNode& rig, HumanEquipmentType t) {
    auto* s = rig.slot(t);
    return s && s->sharedMesh() ? s->sharedMesh()->name : std::string();
  }
};

TEST_F(CharacterRig, SetupEnemySwapsTheModelOnceAndBindsItsParts) {
  HumanBodyNode& rig = Rig();
  HumanController& fighter = Fighter("fighter", RoleType::Emeny);
  rig.SetupEnemy(&fighter, "ModelA");
  EXPECT_EQ(rig.bodyName, "Prefabs/Character/Enemy/ModelA");
  // Checked without stepping a frame: an enemy's old children are gone as soon as the call
  // returns, unlike the buddy's, which wait for the frame's end.
  EXPECT_EQ(ChildNames(rig.object()), (std::vector<std::string>{"attackLight", "hitLight", "NoDel", "ModelA"}));
  // Kept to compare addresses after the second call. A rebuilt model would have the same name but
  // be another object.
  SceneObject* model = &rig.object().transform().GetChild(3).object();
  ASSERT_TRUE(rig.body);
  ASSERT_TRUE(rig.headNode);
  EXPECT_EQ(rig.headNode->name(), "headNode");
  ASSERT_EQ(rig.attackPointAs.size(), 1u);
  ASSERT_EQ(rig.attackPointBs.size(), 1u);
  ASSERT_EQ(rig.equipments.size(), 6u);
  for (int s = 0; s < kHumanEquipmentTypeCount; ++s) {
    ASSERT_TRUE(rig.equipments[static_cast<size_t>(s)]) << s;
    // The slot array is indexed by the equipment type's number, so entry s must be the node named
    // after type s whatever the order in the hierarchy.
    EXPECT_EQ(rig.equipments[static_cast<size_t>(s)]->object().name(), HumanEquipmentTypeName(s));
  }
  // The muzzle flash sits at the centre of the body.
  ASSERT_TRUE(rig.attackLight);
  // The rig stands at the origin and the body's bounds are centred at (0, 1, 0), hence a height of
  // 1.
  EXPECT_NEAR(rig.attackLight->transform().position().y, 1.0f, 1e-5f);
  ASSERT_TRUE(rig.hitLight);
  // A tap on the model aims at the fighter.
  auto* tap = model->transform().Find("tap")->object().Get<AimSenderHandler>();
  EXPECT_EQ(tap->self.get(), &fighter);

  // Asking for the model already in place must be a no-op: same object, still four children.
  rig.SetupEnemy(&fighter, "ModelA");
  EXPECT_EQ(&rig.object().transform().GetChild(3).object(), model);
  EXPECT_EQ(rig.object().transform().childCount(), 4);

  rig.SetupEnemy(&fighter, "ModelB");
  EXPECT_EQ(ChildNames(rig.object()), (std::vector<std::string>{"attackLight", "hitLight", "NoDel", "ModelB"}));
  // ModelB has two A points and ModelA had one. A count of 2 rather than 3 shows that the enemy
  // set-up starts its lists afresh.
  EXPECT_EQ(rig.attackPointAs.size(), 2u);
}

TEST_F(CharacterRig, AMissingTemplateLeavesTheModelAsItWas) {
  HumanBodyNode& rig = Rig();
  // A null fighter is accepted; the parts are still bound.
  rig.SetupEnemy(nullptr, "ModelA");
  // Cleared so that the count below covers the failed load alone.
  platform::Log::Clear();
  rig.SetupEnemy(nullptr, "NoSuchModel");
  // Had the old model been dropped before the template was found, the rig would be left without a
  // body. The name, the children and the bindings all have to stay those of ModelA.
  EXPECT_EQ(rig.bodyName, "Prefabs/Character/Enemy/ModelA");
  EXPECT_EQ(ChildNames(rig.object()), (std::vector<std::string>{"attackLight", "hitLight", "NoDel", "ModelA"}));
  EXPECT_TRUE(rig.body);
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 1);
}

TEST_F(CharacterRig, SetupBuddyRemovesTheOldModelAtTheFrameEndAndLeavesSlotsAndTaps) {
  HumanBodyNode& rig = Rig();
  HumanController& fighter = Fighter("fighter", RoleType::Emeny);
  rig.SetupEnemy(&fighter, "ModelB");
  // These two handles are compared after the swap: the head must change, while the slot must stay
  // the old one.
  auto oldSlot = rig.equipments[2];
  auto oldHead = rig.headNode;
  rig.SetupBuddy("ModelA");
  EXPECT_EQ(rig.bodyName, "Prefabs/Character/Character/ModelA");
  // The new model's single parts win; the old attack points stay listed.
  ASSERT_TRUE(rig.headNode);
  EXPECT_NE(rig.headNode.get(), oldHead.get());
  // ModelB's two points plus ModelA's one make three, because the buddy set-up adds to the list
  // without clearing it.
  EXPECT_EQ(rig.attackPointAs.size(), 3u);
  EXPECT_EQ(rig.equipments[2].get(), oldSlot.get());
  // Taken as the last child and not by index 3, since the old model is still attached until the
  // frame ends.
  SceneObject& model = rig.object().transform().GetChild(rig.object().transform().childCount() - 1).object();
  EXPECT_FALSE(model.transform().Find("tap")->object().Get<AimSenderHandler>()->self);
  // One step carries out the pending removal, and the old model's parts die with it.
  Frames(1);
  EXPECT_EQ(ChildNames(rig.object()), (std::vector<std::string>{"attackLight", "hitLight", "NoDel", "ModelA"}));
  // The two entries that pointed into ModelB now read as null. Resetting drops them, which takes
  // the list from three to one.
  rig.ResetAttackNode();
  EXPECT_EQ(rig.attackPointAs.size(), 1u);
  EXPECT_FALSE(rig.equipments[2]);  // the old model's slot went with it
}

TEST_F(CharacterRig, ChangeWeaponShowsOnlyTheChosenGunSlot) {
  HumanBodyNode& rig = Rig();
  rig.SetupEnemy(nullptr, "ModelA");
  using T = HumanEquipmentType;
  rig.ChangeWeapon(T::Hand_Gun);
  // Gun slots are numbers 2 to 5. The values 1 and 0 belong to the mask and bag, while 6 and -1
  // are out of range. Each such call must be ignored and leave the hand gun showing.
  for (int slot : {1, 6, -1, 0}) {
    rig.ChangeWeapon(slot);
    EXPECT_TRUE(Shown(rig, T::Hand_Gun)) << slot;
    EXPECT_FALSE(Shown(rig, T::Sniper)) << slot;
  }
  rig.ChangeWeapon(T::Sniper);
  EXPECT_TRUE(Shown(rig, T::Sniper));
  EXPECT_FALSE(Shown(rig, T::Hand_Gun));
  EXPECT_FALSE(Shown(rig, T::Machine_Gun));
  EXPECT_FALSE(Shown(rig, T::Shotgun));
  // Switching guns touches the gun slots alone, so the mask stays on.
  EXPECT_TRUE(Shown(rig, T::Mask));
  // An empty slot is skipped.
  rig.equipments[static_cast<size_t>(T::Shotgun)] = nullptr;
  // The null entry is one the loop over the guns has to pass, and the guns around it must still
  // switch properly.
  rig.ChangeWeapon(T::Machine_Gun);
  EXPECT_TRUE(Shown(rig, T::Machine_Gun));
  EXPECT_FALSE(Shown(rig, T::Sniper));
}

TEST_F(CharacterRig, EquipmentCopiesFillTheirSlotsAndAlignTheMuzzle) {
  HumanBodyNode& rig = Rig();
  rig.SetupEnemy(nullptr, "ModelA");
  using T = HumanEquipmentType;
  // Equipment is loaded as a temporary copy. Comparing the number of root objects afterwards shows
  // whether one was left in the scene.
  const size_t before = platform::RootObjects().size();

  // A sniper from arguments, whatever the profile holds; the muzzle is the machine gun's.
  rig.ChangeEquipment_V(0, 2, 1);
  // The arguments were kind 0 for a gun, gun type 2 and index 1. Gun type 2 maps to the sniper
  // slot, as the gun slots start two places into the array.
  EXPECT_EQ(MeshOf(rig, T::Sniper), std::string(ResourcePaths::kEquipmentSniper) + "1");
  EXPECT_TRUE(Shown(rig, T::Sniper));
  EXPECT_FALSE(Shown(rig, T::Hand_Gun));
  auto* mg = rig.slot(T::Machine_Gun)->object().Get<GunBodyNode>();
  // The slot's muzzle began at z 0, so 0.9 can only come from the loaded model. It lands on the
  // machine gun's node although the sniper is the gun on show.
  EXPECT_NEAR(mg->gunNode->transform().localPosition().z, 0.9f, 1e-6f);
  ASSERT_EQ(rig.attackPointAs.size(), 1u);
  // The model's own attack point is replaced, not joined, by the muzzle, so shots now start from
  // that single node.
  EXPECT_EQ(rig.attackPointAs[0].get(), mg->gunNode.get());
  // Kind 1 and 2 go to the mask and bag; other kinds do nothing.
  rig.ChangeEquipment_V(1, 0, 2);
  rig.ChangeEquipment_V(2, 0, 0);
  // The last argument would ask for index 1. The mask staying at 2 and the bag at 0 shows that
  // kind 3 reached neither.
  rig.ChangeEquipment_V(3, 0, 1);
  EXPECT_EQ(MeshOf(rig, T::Mask), std::string(ResourcePaths::kEquipmentMask) + "2");
  EXPECT_EQ(MeshOf(rig, T::Bag), std::string(ResourcePaths::kEquipmentBag) + "0");
  EXPECT_EQ(platform::RootObjects().size(), before);  // every copy is removed

  // RefreshGun: the chosen slot's muzzle, scale and x turn of the model.
  rig.slot(T::Shotgun)->transform().SetLocalEulerAngles({0, 30, 0});
  // The y turn of 30 set just before must survive, because only the x turn comes from the model.
  rig.RefreshGun(3, 2);
  EXPECT_TRUE(Shown(rig, T::Shotgun));
  EXPECT_EQ(MeshOf(rig, T::Shotgun), std::string(ResourcePaths::kEquipmentShotgun) + "2");
  auto* sg = rig.slot(T::Shotgun)->object().Get<GunBodyNode>();
  // Unlike ChangeEquipment_V above, this path aims from the muzzle of the slot that was chosen.
  EXPECT_EQ(rig.attackPointAs[0].get(), sg->gunNode.get());
  const auto& t = rig.slot(T::Shotgun)->transform();
  EXPECT_NEAR(t.localScale().x, 2.0f, 1e-6f);
  const Vec3 turned = t.localRotation() * Vec3::forward();
  // The x turn is the model's 10 plus a fixed 81.882, so 91.882 degrees. Past 90 degrees the same
  // rotation can be read back as different Euler angles, so a turned forward vector is compared
  // instead.
  const Vec3 expected = platform::Quat::Euler({10 + 81.882f, 30, 0}) * Vec3::forward();
  EXPECT_NEAR((turned - expected).magnitude(), 0.0f, 1e-4f);

  // No index is passed, and the bag moves from the 0 set earlier to 1, so the choice does not come
  // from the last ChangeEquipment_V call.
  rig.RefreshBackBag();
  EXPECT_EQ(MeshOf(rig, T::Bag), std::string(ResourcePaths::kEquipmentBag) + "1");
}

TEST_F(CharacterRig, ProfileGunOfAnotherTypeFillsNoSlotButMovesTheMachineGunMuzzle) {
  HumanBodyNode& rig = Rig();
  rig.SetupEnemy(nullptr, "ModelA");
  using T = HumanEquipmentType;
  // Type 10 matches none of the four gun slots, so every one must keep its "slot_" mesh.
  GameData::localCurrentGun()->setGunType(10);
  rig.RefreshEquipment(0);
  for (auto s : {T::Hand_Gun, T::Machine_Gun, T::Sniper, T::Shotgun})
    EXPECT_EQ(MeshOf(rig, s), "slot_" + std::string(HumanEquipmentTypeName(static_cast<int32_t>(s))));
  auto* mg = rig.slot(T::Machine_Gun)->object().Get<GunBodyNode>();
  // A gun model was loaded all the same: the muzzle has left its starting z of 0.
  EXPECT_NEAR(mg->gunNode->transform().localPosition().z, 0.9f, 1e-6f);

  // The profile's own gun type picks its slot.
  GameData::localCurrentGun()->setGunType(1);
  // With type 1 and index 2 in the profile, the same call must now fill the machine gun slot with
  // that folder's model 2.
  GameData::localCurrentGun()->setIndex(2);
  rig.RefreshEquipment(0);
  EXPECT_EQ(MeshOf(rig, T::Machine_Gun), std::string(ResourcePaths::kEquipmentMachineGun) + "2");
  EXPECT_TRUE(Shown(rig, T::Machine_Gun));
  EXPECT_FALSE(Shown(rig, T::Hand_Gun));
}

TEST_F(CharacterRig, SkinAndMaskTexturesAndTheirFallback) {
  HumanBodyNode& rig = Rig();
  rig.SetupEnemy(nullptr, "ModelA");
  rig.ChangeSkin(2);
  rig.ChangeMask(1);
  ASSERT_TRUE(rig.body->material()->mainTexture());
  EXPECT_EQ(rig.body->material()->mainTexture()->name, "Skin_2");
  EXPECT_EQ(rig.slot(HumanEquipmentType::Mask)->material()->mainTexture()->name, "Mask_1");
  platform::Log::Clear();
  rig.ChangeSkin(99);
  rig.ChangeMask(99);
  // A texture that cannot be found clears the old one instead of leaving Skin_2 in place. Each
  // failed load logs one error, which makes two.
  EXPECT_FALSE(rig.body->material()->mainTexture());
  EXPECT_FALSE(rig.slot(HumanEquipmentType::Mask)->material()->mainTexture());
  EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 2);
  // Without a body or mask slot nothing happens.
  HumanBodyNode& bare = Rig("bare");
  // This rig never had a model set up, so body and slots are null and both calls must return
  // quietly.
  bare.ChangeSkin(2);
  bare.ChangeMask(1);
  EXPECT_FALSE(bare.body);
}

TEST_F(CharacterRig, SetupBindsTheHeldModelWithAFreshSlotArray) {
  auto& obj = SceneObject::Create("player");
  auto model = platform::Assets::LoadTemplate(std::string(HumanBodyNode::kCharacterTemplatePrefix) + "ModelA");
  // The model has to hang under the object before Setup runs, because Setup binds what is already
  // there and loads nothing.
  platform::Clone(*model, &obj.transform());
  auto& rig = obj.Add<HumanBodyNode>();
  // A list of one null entry stands for a wrongly sized array. Setup must replace it with six
  // slots and not write into it.
  rig.equipments = {nullptr};
  rig.Setup();
  ASSERT_EQ(rig.equipments.size(), 6u);
  EXPECT_TRUE(rig.equipments[5]);
  EXPECT_TRUE(rig.body);
  // The name is recorded when a template is loaded, and none is loaded on this path.
  EXPECT_EQ(rig.bodyName, "");
  // Two nulls and one live node go in, and the live one alone comes out.
  EXPECT_EQ(HumanBodyNode::RemoveNull({nullptr, rig.headNode, nullptr}).size(), 1u);
}

TEST_F(CharacterRig, AnimatorHandlerLockSpeedAndLengths) {
  auto& obj = SceneObject::Create("figure");
  auto& ctrl = obj.Add<platform::AnimationController>();
  ctrl.SetController(Animator());
  auto& a = obj.Add<AnimatorHandler>();
  a.Play("walk", 2.0f);
  EXPECT_TRUE(a.IsPlaying("walk"));
  EXPECT_FLOAT_EQ(a.Speed(), 2.0f);
  // While the lock is on, Play and CrossFade are dropped whole: neither the state nor the speed of
  // 3 may get through, so walk at speed 2 stays.
  a.setIsLook(true);
  a.Play("shooting");
  a.CrossFade("idle", 0, 3.0f);
  EXPECT_TRUE(a.IsPlaying("walk"));
  EXPECT_FLOAT_EQ(a.Speed(), 2.0f);
  a.setIsLook(false);
  // A missing state still sets the speed and switches the controller on.
  a.Stop();
  // Stopping works by switching the controller off, so a later Play has to switch it on again.
  EXPECT_FALSE(ctrl.enabled());
  a.Play("no_such_state");
  EXPECT_TRUE(ctrl.enabled());
  EXPECT_FLOAT_EQ(a.Speed(), 1.0f);
  // The unknown state changes nothing about what is playing, though the speed has already gone
  // back to the default of 1.
  EXPECT_TRUE(a.IsPlaying("walk"));
  a.CrossFade("idle");
  EXPECT_TRUE(a.IsPlaying("idle"));
  EXPECT_FALSE(ctrl.IsInTransition(0));  // the plain cross-fade has no transition
  // The layered cross-fade blends over a fifth of the state; the plain one cuts.
  a.CrossFade("walk", 0, 1.0f);
  // A fifth of walk's 0.8 s is 0.16 s, and of idle's 1 s it is 0.2 s. At 0.05 s the blend is still
  // running, and after another 0.2 s it is over by either measure.
  platform::Engine::Step(0.05f);
  EXPECT_TRUE(ctrl.IsInTransition(0));
  platform::Engine::Step(0.2f);
  EXPECT_FALSE(ctrl.IsInTransition(0));
  EXPECT_TRUE(a.IsPlaying("walk"));
  // The float in second place picks the overload without a layer, so 1.0 is the speed here and the
  // state changes with a cut.
  a.CrossFade("idle", 1.0f);
  platform::Engine::Step(0.01f);
  EXPECT_FALSE(ctrl.IsInTransition(0));
  EXPECT_TRUE(a.IsPlaying("idle"));
  // Every play starts its state from the beginning.
  platform::Engine::Step(0.3f);
  // Idle has run for about 0.3 of its length by now, so a reading of 0 means that playing the
  // current state again restarts it.
  a.Play("idle", 0, 1.0f);
  EXPECT_NEAR(ctrl.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f, 1e-4f);
  EXPECT_FLOAT_EQ(a.Length("transformer"), 2.5f);
  EXPECT_FLOAT_EQ(a.Length("missing"), 0.0f);
  EXPECT_TRUE(a.HasAnimationClip("shooting"));
  EXPECT_FALSE(a.HasAnimationClip("missing"));
  // Without a controller nothing breaks.
  auto& bare = SceneObject::Create("bare").Add<AnimatorHandler>();
  // This object has a handler but no controller beside it: Play does nothing, a length is 0 and no
  // state counts as playing.
  bare.Play("idle");
  EXPECT_FLOAT_EQ(bare.Length("idle"), 0.0f);
  EXPECT_FALSE(bare.IsPlaying("idle"));
}

// ---- the fighter on its rig

TEST_F(CharacterRig, TheFighterShootsFromItsAttackPointsAndFlashesTheMuzzle) {
  BattleManager& battle = Battle(1);
  HumanController& player = *battle.players[0];
  HumanBodyNode& rig = player.object().Add<HumanBodyNode>();
  // Starts switched off, so that finding it on after the volley shows that the shot lit it.
  Node(player.object(), "attackLight").SetActive(false);
  auto model = platform::Assets::LoadTemplate(std::string(HumanBodyNode::kCharacterTemplatePrefix) + "ModelB");
  platform::Clone(*model, &player.object().transform());
  // Runs last, since the light and the cloned model must already be children to be bound.
  rig.Setup();
  ASSERT_EQ(rig.attackPointAs.size(), 2u);
  // Stage 1 draws from the A points, stage 2 from the B point.
  for (int i = 0; i < 20; ++i) {
    // The point is a random pick, so repeated draws are checked against both allowed places: z 1
    // with x 0 or 0.5.
    const Vec3 p = player.getGunAttackPosition();
    EXPECT_TRUE(p.z == 1.0f && (p.x == 0.0f || p.x == 0.5f)) << p.x << "," << p.z;
  }
  player._bodyStage = HumanController::BodyStage::Stage_2;
  EXPECT_FLOAT_EQ(player.getGunAttackPosition().z, 2.0f);
  player._bodyStage = HumanController::BodyStage::Stage_1;
  // The player stands at the origin, so the head node's local height of 2 is also its world
  // height.
  EXPECT_FLOAT_EQ(player.getHeadNodePosition().y, 2.0f);
  // The animator of the model is found through the rig's children.
  ASSERT_TRUE(player.animatorHandler());

  battle.status = BattleManager::Status::StartBattle;
  player.RefreshWeapon();
  // Gun types count from 0 and gun slots from 2, so a hand gun of type 0 shows slot 2.
  EXPECT_TRUE(Shown(rig, static_cast<HumanEquipmentType>(2 + GameData::localCurrentGun()->getGunType())));
  // The shot cooldown is cleared so that the volley can fire at once.
  player._hitCDTime = 0;
  ASSERT_TRUE(player.Volley());
  ASSERT_TRUE(rig.attackLight);
  EXPECT_TRUE(rig.attackLight->activeSelf());
  // The A points lie at z 1 and the body's centre at z 0, so the light was moved to the point the
  // shot left from.
  EXPECT_FLOAT_EQ(rig.attackLight->transform().position().z, 1.0f);
  EXPECT_TRUE(player.animatorHandler()->IsPlaying("shooting"));
}

TEST_F(CharacterRig, AFighterWithoutARigFallsBackToItsOwnPosition) {
  HumanController& f = Fighter("bare", RoleType::Emeny);
  f.transform().SetPosition({3, 0, 4});
  EXPECT_FLOAT_EQ(f.getGunAttackPosition().x, 3.0f);
  // Without a head node the height is the fighter's own, here 0, plus 0.3.
  EXPECT_FLOAT_EQ(f.getHeadNodePosition().y, 0.3f);
  EXPECT_EQ(f.animatorHandler(), nullptr);
  EXPECT_EQ(f.bodyNode(), nullptr);
  // The gun record comes with the object, or is added on first use.
  EXPECT_FALSE(f.object().Get<EquipmentData>());
  EXPECT_EQ(f.equipmentData().weaponIndex, 0);
  // The first call to equipmentData added the component. Later calls must return that same one, or
  // a weapon set through one call would be lost to the next.
  EXPECT_EQ(f.object().Get<EquipmentData>(), &f.equipmentData());
}

TEST_F(CharacterRig, PoliceAndSoldiersShowTheirGunSlotAndThePlayerTheHudIcon) {
  HumanBodyNode& rig = Rig("police");
  auto& police = rig.object().Add<HumanController>();
  police.roleType = RoleType::Emeny;
  rig.SetupEnemy(&police, "ModelA");
  // Gun type 2 leads to the sniper slot and, below, type 3 to the shotgun's.
  police.TestingInitPolice(2, StrengthType::None);
  EXPECT_TRUE(Shown(rig, HumanEquipmentType::Sniper));
  EXPECT_FALSE(Shown(rig, HumanEquipmentType::Hand_Gun));
  police.TestingInitSoldier(3, StrengthType::None);
  EXPECT_TRUE(Shown(rig, HumanEquipmentType::Shotgun));
  EXPECT_TRUE(police.animatorHandler()->IsPlaying("idle"));

  auto& hud = SceneObject::Create("hud").Add<InterfaceManager>();
  hud.weaponTypeIcon = SceneObject::Create("icon").Add<platform::Image>();
  auto sprite = std::make_shared<platform::Sprite>();
  sprite->name = "gun_1";
  auto atlas = std::make_shared<platform::SpriteAtlas>();
  // The key is "gun_" followed by the gun type, so the profile's type 1 below needs exactly this
  // sprite.
  atlas->sprites["gun_1"] = sprite;
  platform::Assets::Register<platform::SpriteAtlas>(std::string(ResourcePaths::kSpriteFolder) + ResourcePaths::kAtlasMainMenu,
                                                    atlas);
  HumanBodyNode& playerRig = Rig("player");
  auto& player = playerRig.object().Add<HumanController>();
  player.roleType = RoleType::Player;
  playerRig.SetupEnemy(nullptr, "ModelA");
  GameData::localCurrentGun()->setGunType(1);
  player.RefreshWeapon();
  // RefreshWeapon copies the profile's gun type into the player's own record as well as updating
  // the slot and the icon.
  EXPECT_EQ(player.equipmentData().weaponIndex, 1);
  ASSERT_TRUE(hud.weaponTypeIcon->sprite());
  EXPECT_EQ(hud.weaponTypeIcon->sprite()->name, "gun_1");
  EXPECT_TRUE(Shown(playerRig, HumanEquipmentType::Machine_Gun));
  EXPECT_FALSE(Shown(playerRig, HumanEquipmentType::Hand_Gun));
}

TEST_F(CharacterRig, AHitRestartsTheHitEffectAndFlashesTheBodyRed) {
  BattleManager& battle = Battle(1);
  HumanController& staff = *battle.enemys[0];
  // Off beforehand, so that its being on after the hit is the hit's doing.
  Node(staff.object(), "hitLight").SetActive(false);
  HumanBodyNode& rig = staff.object().Add<HumanBodyNode>();
  rig.SetupEnemy(&staff, "ModelA");
  battle.status = BattleManager::Status::StartBattle;
  // A hit counts only while a fight is running, hence the status above. The damage of 0.01 is kept
  // tiny so that the fighter lives through the flash.
  staff.GetHit(nullptr, AttackTextColor::Normal, 0.01);
  ASSERT_TRUE(rig.hitLight);
  EXPECT_TRUE(rig.hitLight->activeSelf());
  const auto colour = [&] { return rig.body->material()->GetColor("_MainColor"); };
  Frames(1);
  // One frame in, red is full and green has dropped below half. After 31 frames, about half a
  // second, green and blue are back at 1.
  EXPECT_EQ(colour().r, 1.0f);
  EXPECT_LT(colour().g, 0.5f);
  Frames(30);
  EXPECT_FLOAT_EQ(colour().g, 1.0f);
  EXPECT_FLOAT_EQ(colour().b, 1.0f);
}

TEST_F(CharacterRig, TheBossChangeLocksItsAnimatorAndTakesTheLoadersTexture) {
  BattleManager& battle = Battle(1);
  HumanController& boss = *battle.enemys[0];
  HumanBodyNode& rig = boss.object().Add<HumanBodyNode>();
  rig.SetupEnemy(&boss, "ModelA");
  auto texture = std::make_shared<platform::Texture>();
  texture->name = "second";
  AnimatorHandler* animator = boss.animatorHandler();
  ASSERT_TRUE(animator);
  // The loader sits beside the animator on the model's root, which is where the change looks for
  // the second stage's texture.
  animator->object().Add<TextureLoader>().texture = texture;
  boss.roleType = RoleType::Boss;
  boss.TestingInitBoss(0, StrengthType::None, true, "Texture_Attack_");
  // With the boss's magazine empty and the player holding fire, no shots disturb the health set
  // below.
  boss._bulletCount = 0;
  battle.player->isManualShot = true;
  battle.status = BattleManager::Status::StartBossBattle;
  // Half health is well under the 80 per cent at which a boss changes.
  boss._currentHp = boss.maxHp() * 0.5;
  Frames(2);
  ASSERT_EQ(boss.actionType, HumanController::ActionType::Transformer);
  EXPECT_TRUE(animator->_isLook);
  animator->Play("walk");  // locked: nothing else plays over the change
  EXPECT_FALSE(animator->IsPlaying("walk"));
  // That is 130 frames or about 2.17 s, enough for the 2 s of steps but short of the clip's end,
  // so the lock must still be on.
  Frames(60 * 2 + 10);  // ten steps of 0.2 s
  EXPECT_TRUE(animator->IsPlaying("transformer"));
  EXPECT_TRUE(animator->_isLook);
  ASSERT_TRUE(rig.body->material()->mainTexture());
  EXPECT_EQ(rig.body->material()->mainTexture()->name, "second");
  Frames(60 * 3);  // forty steps over the clip's 2.5 s
  EXPECT_EQ(boss._bodyStage, HumanController::BodyStage::Stage_2);
  EXPECT_FALSE(animator->_isLook);
  // The change puts the battle on hold, so it has to hand back the boss battle status when it
  // ends.
  EXPECT_EQ(battle.status, BattleManager::Status::StartBossBattle);

  // A change cut short leaves the lock; the next set-up takes it off.
  animator->setIsLook(true);
  boss.TestingInitEmeny(0, StrengthType::None);
  EXPECT_FALSE(animator->_isLook);
}

}  // namespace
}  // namespace game::testing
