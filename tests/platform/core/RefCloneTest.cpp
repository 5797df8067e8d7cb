/*
 * Checks that references notice when their object is gone, and that cloning an object tree yields
 * an independent copy. The reference tests destroy objects, at once or at the end of a frame, and
 * then read the references left behind. The clone tests build a tree, copy it and compare
 * structure, references and life-cycle hooks with the original. Frames pass only when a test calls
 * Engine::Step, and each test resets the engine first. Hook order is read from the shared journal,
 * which a test empties just before the part it wants to observe.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/base/PlatformError.h"
#include "platform/core/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/Probe.h"
#include "platform/core/SceneObject.h"

using namespace platform;
using coretest::Probe;
using coretest::TakeJournal;

namespace {

constexpr float kStep = 1.0f / 60;
using Lines = std::vector<std::string>;

TEST(Ref, ReadsNullAfterEndOfFrameDestroy) {
  Engine::Reset();
  auto& o = SceneObject::Create("crate");
  Ref<SceneObject> obj(o);
  Ref<Probe> probe(o.Add<Probe>());
  Destroy(o);
  ASSERT_TRUE(obj);  // still there until the frame ends
  EXPECT_EQ(obj->name(), "crate");
  // Destroy only requests the removal; the end of this frame carries it out and takes the
  // component along with its object.
  Engine::Step(kStep);
  EXPECT_FALSE(obj);
  EXPECT_FALSE(probe);
  EXPECT_TRUE(obj == nullptr);
  EXPECT_EQ(obj.get(), nullptr);
  // A dead reference can be tested, compared and read with get(), but going through it with -> or
  // * throws.
  EXPECT_THROW(obj->name(), PlatformError);
  EXPECT_THROW((void)*probe, PlatformError);
}

TEST(Ref, DestroyNowIsImmediateForObjectsAndComponents) {
  Engine::Reset();
  auto& o = SceneObject::Create("crate");
  Ref<SceneObject> obj(o);
  auto& p = o.Add<Probe>();
  Ref<Probe> probe(p);
  // A reference to the base type follows the same component, so both must turn null together.
  Ref<Component> asBase = probe;
  // No frame is stepped in this test: the references must be null as soon as the call returns,
  // while the owning object lives on.
  DestroyNow(p);
  EXPECT_FALSE(probe);
  EXPECT_FALSE(asBase);
  EXPECT_TRUE(obj);
  DestroyNow(o);
  EXPECT_FALSE(obj);
  EXPECT_THROW(obj->transform(), PlatformError);
}

TEST(Ref, ReusedSlotDoesNotResurrectOldRefs) {
  Engine::Reset();
  Ref<SceneObject> old(SceneObject::Create("old"));
  ObjectId oldId = old.id();
  DestroyNow(*old);
  // The next object takes the freed slot under a new generation.
  Ref<SceneObject> fresh(SceneObject::Create("fresh"));
  // The rest proves something only if the slot really was reused, so the test stops here
  // otherwise. With equal indices, the generation alone keeps the old reference from reading as
  // "fresh".
  ASSERT_EQ(fresh.id().index, oldId.index);
  EXPECT_NE(fresh.id().generation, oldId.generation);
  EXPECT_FALSE(old);
  EXPECT_FALSE(old == fresh);
  EXPECT_EQ(fresh->name(), "fresh");
  // Two null refs compare equal whatever they once pointed to.
  EXPECT_TRUE(old == Ref<SceneObject>());
}

TEST(Ref, AsDowncastsOrReadsNull) {
  Engine::Reset();
  auto& o = SceneObject::Create("a");
  Ref<Component> c(o.Add<Probe>());
  EXPECT_TRUE(c.As<Probe>());
  // A mismatched type gives a null reference, not an exception.
  EXPECT_FALSE(c.As<Transform>());
}

// Holds refs into and out of its own tree, copied by Clone.
class Holder : public Component {
 public:
  Ref<SceneObject> self;
  Ref<Transform> muzzle;
  Ref<Holder> selfComponent;
  Ref<SceneObject> target;  // outside the tree
  // References inside a container have to be redirected as well, not just direct members.
  std::vector<Ref<Probe>> parts;
  int ammo = 0;
};

TEST(Clone, CopiesTreeAndRedirectsInnerRefs) {
  Engine::Reset();
  auto& target = SceneObject::Create("target");
  auto& enemy = SceneObject::Create("enemy");
  enemy.transform().SetLocalPosition({1, 2, 3});
  auto& gun = SceneObject::Create("gun", &enemy);
  auto& muzzle = SceneObject::Create("muzzle", &gun);
  muzzle.SetTag("Muzzle");
  auto& gunProbe = gun.Add<Probe>();
  auto& muzzleProbe = muzzle.Add<Probe>();
  // Added last because its references need the gun, the muzzle and their probes to exist.
  auto& h = enemy.Add<Holder>();
  h.self = enemy;
  h.muzzle = muzzle.transform();
  h.selfComponent = h;
  h.target = target;
  h.parts = {gunProbe, muzzleProbe};
  h.ammo = 12;

  SceneObject& copy = Clone(enemy);
  ASSERT_NE(&copy, &enemy);
  EXPECT_EQ(copy.name(), "enemy");
  EXPECT_EQ(copy.transform().localPosition(), Vec3(1, 2, 3));
  // The path starts below the copy's root, so the root's own name is not part of it.
  Transform* copyMuzzle = copy.transform().Find("gun/muzzle");
  ASSERT_NE(copyMuzzle, nullptr);
  EXPECT_NE(copyMuzzle, &muzzle.transform());
  EXPECT_EQ(copyMuzzle->object().tag(), "Muzzle");

  Holder* ch = copy.Get<Holder>();
  ASSERT_NE(ch, nullptr);
  EXPECT_EQ(ch->ammo, 12);
  // A reference to something within the copied tree must now name its counterpart in the copy; one
  // left pointing at the original would tie the two trees together.
  EXPECT_EQ(ch->self.get(), &copy);
  EXPECT_EQ(ch->muzzle.get(), copyMuzzle);
  EXPECT_EQ(ch->selfComponent.get(), ch);
  EXPECT_EQ(ch->target.get(), &target);  // outer refs stay
  ASSERT_EQ(ch->parts.size(), 2u);
  EXPECT_EQ(ch->parts[0].get(), copy.transform().Find("gun")->object().Get<Probe>());
  EXPECT_EQ(ch->parts[1].get(), copyMuzzle->object().Get<Probe>());
  // The original is untouched.
  EXPECT_EQ(h.self.get(), &enemy);
  EXPECT_EQ(h.parts[1].get(), &muzzleProbe);
  // The copy is a root of its own unless given a parent.
  EXPECT_EQ(copy.transform().parent(), nullptr);
  // The target was never moved from the origin, so the clone's world position under it equals its
  // local position (1, 2, 3).
  SceneObject& underTarget = Clone(enemy, &target.transform());
  EXPECT_EQ(underTarget.transform().parent(), &target.transform());
  EXPECT_EQ(underTarget.transform().position(), Vec3(1, 2, 3));
}

TEST(Clone, ComponentOverloadReturnsMatchingComponent) {
  Engine::Reset();
  auto& o = SceneObject::Create("a");
  o.Add<Probe>();
  auto& h = o.Add<Holder>();
  h.ammo = 3;
  // Passing a component copies the whole object that owns it and returns the counterpart of that
  // component.
  Holder& copy = Clone(h);
  EXPECT_NE(&copy, &h);
  EXPECT_EQ(copy.ammo, 3);
  EXPECT_NE(&copy.object(), &o);
}

TEST(Clone, InactiveOriginalGivesInactiveCopyWaitingForActivation) {
  Engine::Reset();
  auto& original = SceneObject::Create("orig");
  original.Add<Probe>();
  original.SetActive(false);
  // The copy keeps the name "orig", so the original's earlier hook lines must be dropped or they
  // would look like the copy's.
  TakeJournal();
  SceneObject& copy = Clone(original);
  EXPECT_FALSE(copy.activeSelf());
  Engine::Step(kStep);
  EXPECT_EQ(TakeJournal(), Lines{});
  // Activation runs both hooks within this call. OnStart is missing from the list because no frame
  // follows.
  copy.SetActive(true);
  EXPECT_EQ(TakeJournal(), (Lines{"orig:OnCreate", "orig:OnActivate"}));
}

TEST(Clone, PositionedCloneIsPlacedBeforeItsHooks) {
  Engine::Reset();
  class Spot : public Component {
   public:
    Vec3 seen;
    // OnCreate runs again for the clone and replaces the copied value. Were the clone placed after
    // its hooks, this would not read (4, 5, 6).
    void OnCreate() override { seen = transform().position(); }
  };
  auto& o = SceneObject::Create("a");
  o.Add<Spot>();
  SceneObject& copy = Clone(o, Vec3(4, 5, 6), Quat::identity());
  EXPECT_EQ(copy.Get<Spot>()->seen, Vec3(4, 5, 6));
}

TEST(Clone, TemplateClonesAreActiveAndRunHooksOnce) {
  Engine::Reset();
  int builds = 0;
  Assets::RegisterTemplate("Prefabs/Drone", [&builds](SceneObject& root) {
    ++builds;
    root.Add<Probe>();
    auto& rotor = SceneObject::Create("rotor", &root);
    rotor.Add<Probe>();
    auto& h = root.Add<Holder>();
    h.muzzle = rotor.transform();
  });
  TakeJournal();
  Ref<SceneObject> tmpl = Assets::Load<SceneObject>("Prefabs/Drone");
  ASSERT_TRUE(tmpl);
  // A second load returns the same template, so the builder has run just once.
  EXPECT_EQ(Assets::LoadTemplate("Prefabs/Drone"), tmpl);
  EXPECT_EQ(builds, 1);
  // The template itself is outside the scene and never gets hooks.
  EXPECT_TRUE(tmpl->isTemplate());
  EXPECT_FALSE(tmpl->activeInHierarchy());
  EXPECT_EQ(FindByName("Drone"), nullptr);
  EXPECT_EQ(FindAll<Probe>(true).size(), 0u);
  EXPECT_EQ(TakeJournal(), Lines{});

  // The clone is active although its template reads as inactive.
  SceneObject& drone = Clone(*tmpl);
  EXPECT_TRUE(drone.activeInHierarchy());
  EXPECT_FALSE(drone.isTemplate());
  EXPECT_EQ(FindByName("Drone"), &drone);
  EXPECT_EQ(drone.Get<Holder>()->muzzle.get(), drone.transform().Find("rotor"));
  Engine::Step(kStep);
  // Create and activate run as a pair for each object, parent first; OnStart comes only after both
  // pairs.
  EXPECT_EQ(TakeJournal(), (Lines{"Drone:OnCreate", "Drone:OnActivate", "rotor:OnCreate", "rotor:OnActivate",
                                  "Drone:OnStart", "rotor:OnStart"}));
}

}  // namespace

namespace {

class CopyFails : public Component {
 public:
  // Declaring a copy constructor suppresses the implicit default one, which Add needs.
  CopyFails() = default;
  CopyFails(const CopyFails& o) : Component(o) { throw std::runtime_error("no copies"); }
};

TEST(Clone, FailedComponentCopyLeavesNoHalfCopy) {
  Engine::Reset();
  auto& o = SceneObject::Create("orig");
  // The failing component sits on a child, so the error arises below the root of the tree being
  // copied.
  SceneObject::Create("child", &o).Add<CopyFails>();
  // Both counts are taken before the attempt: a leftover root would change the first, any other
  // leftover registered object the second.
  size_t roots = RootObjects().size();
  size_t live = Registry::LiveCount();
  EXPECT_THROW(Clone(o), std::runtime_error);
  EXPECT_EQ(RootObjects().size(), roots);
  EXPECT_EQ(Registry::LiveCount(), live);
  // Runs one more frame so that anything the failed copy left behind would have to take part in
  // it.
  Engine::Step(kStep);
}

}  // namespace
