#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/base/Math.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

using namespace platform;

namespace {

void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

// Angles compared on the circle, so 359.9999 matches 0.
void ExpectSameAngles(Vec3 a, Vec3 b, float eps = 1e-2f) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(Math::DeltaAngle(a[i], b[i]), 0.0f, eps) << "axis " << i;
}

struct Rig : ::testing::Test {
  void SetUp() override {
    Engine::Reset();
    parent = &SceneObject::Create("parent").transform();
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalRotation(Quat::Euler(0, 90, 0));
    parent->SetLocalScale({2, 2, 2});
    child = &SceneObject::Create("child", parent).transform();
    child->SetLocalPosition({1, 0, 0});
  }
  Transform* parent = nullptr;
  Transform* child = nullptr;
};

TEST_F(Rig, WorldPoseFollowsParentRotationAndScale) {
  // A quarter turn about up takes +x to -z; the scale doubles the offset.
  ExpectNear(child->position(), {10, 0, -2});
  ExpectNear(child->forward(), {1, 0, 0});
  ExpectNear(child->lossyScale(), {2, 2, 2});
  ExpectNear(parent->InverseTransformPoint(child->position()), {1, 0, 0});
  ExpectNear(parent->TransformDirection({0, 0, 1}), {1, 0, 0});
  child->SetPosition({10, 4, 0});
  ExpectNear(child->localPosition(), {0, 2, 0});
  child->SetRotation(Quat::identity());
  ExpectSameAngles(child->localEulerAngles(), {0, 270, 0});
  ExpectNear(child->forward(), {0, 0, 1});
}

TEST_F(Rig, SetParentKeepsWorldPoseOrLocalPose) {
  auto& other = SceneObject::Create("other").transform();
  other.SetLocalPosition({0, 5, 0});
  Vec3 world = child->position();
  Quat rot = child->rotation();
  child->SetParent(&other);  // keeps the world pose
  ExpectNear(child->position(), world);
  EXPECT_TRUE(child->rotation() == rot);
  ExpectNear(child->localPosition(), world - Vec3(0, 5, 0));
  ExpectNear(child->lossyScale(), {2, 2, 2});
  EXPECT_EQ(parent->childCount(), 0);
  EXPECT_EQ(&other.GetChild(0), child);

  child->SetParent(parent, false);  // keeps the local pose
  ExpectNear(child->localPosition(), world - Vec3(0, 5, 0));
  EXPECT_EQ(child->parent(), parent);
  // A child cannot take its own descendant as parent.
  parent->SetParent(child);
  EXPECT_EQ(parent->parent(), nullptr);
}

TEST_F(Rig, ReparentingUnderInactiveParentDeactivates) {
  auto& hidden = SceneObject::Create("hidden");
  hidden.SetActive(false);
  child->SetParent(&hidden.transform());
  EXPECT_FALSE(child->object().activeInHierarchy());
  child->SetParent(nullptr);
  EXPECT_TRUE(child->object().activeInHierarchy());
  EXPECT_EQ(child->parent(), nullptr);
}

TEST_F(Rig, SiblingIndexAndFindByPath) {
  auto& b = SceneObject::Create("b", parent).transform();
  auto& c = SceneObject::Create("c", parent).transform();
  SceneObject::Create("tip", &c);
  EXPECT_EQ(child->GetSiblingIndex(), 0);
  EXPECT_EQ(c.GetSiblingIndex(), 2);
  c.SetAsFirstSibling();
  EXPECT_EQ(&parent->GetChild(0), &c);
  EXPECT_EQ(&parent->GetChild(1), child);
  EXPECT_EQ(&parent->GetChild(2), &b);
  b.SetSiblingIndex(1);
  EXPECT_EQ(b.GetSiblingIndex(), 1);
  EXPECT_EQ(child->GetSiblingIndex(), 2);
  child->SetSiblingIndex(99);
  EXPECT_EQ(child->GetSiblingIndex(), 2);
  EXPECT_THROW(parent->GetChild(3), PlatformError);

  EXPECT_EQ(parent->Find("b"), &b);
  ASSERT_NE(parent->Find("c/tip"), nullptr);
  EXPECT_EQ(parent->Find("c/tip")->name(), "tip");
  EXPECT_EQ(parent->Find("c/none"), nullptr);
  EXPECT_EQ(parent->Find("tip"), nullptr);  // direct children only
  EXPECT_TRUE(parent->Find("c/tip")->IsChildOf(*parent));
  EXPECT_EQ(&parent->Find("c/tip")->root(), parent);
}

TEST(Transform, LookAtFacesTarget) {
  Engine::Reset();
  auto& t = SceneObject::Create("turret").transform();
  t.SetPosition({1, 0, 1});
  t.LookAt(Vec3(6, 0, 1));
  ExpectNear(t.forward(), {1, 0, 0});
  ExpectSameAngles(t.eulerAngles(), {0, 90, 0});
  t.LookAt(Vec3(1, 5, 6));  // up and ahead: pitched up by 45 degrees
  ExpectNear(t.forward(), Vec3(0, 1, 1).normalized());
  ExpectSameAngles(t.eulerAngles(), {315, 0, 0});
  ExpectNear(t.up(), Vec3(0, 1, -1).normalized());
  Quat before = t.rotation();
  t.LookAt(t.position());  // no direction: unchanged
  EXPECT_TRUE(t.rotation() == before);
}

struct EulerCase {
  Vec3 euler;
  Vec3 forwardImage;  // where the rotation takes +z
};

class EulerRoundTrip : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerRoundTrip, EulerAndEulerAnglesAgree) {
  EulerCase c = GetParam();
  Quat q = Quat::Euler(c.euler);
  ExpectSameAngles(q.eulerAngles(), c.euler);
  ExpectNear(q * Vec3::forward(), c.forwardImage);
  // Euler angles apply z, then x, then y.
  Quat composed = Quat::AngleAxis(c.euler.y, Vec3::up()) * Quat::AngleAxis(c.euler.x, Vec3::right()) *
                  Quat::AngleAxis(c.euler.z, Vec3::forward());
  EXPECT_TRUE(q == composed);
  ExpectSameAngles(Quat::Euler(q.eulerAngles()).eulerAngles(), c.euler);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EulerRoundTrip,
    ::testing::Values(EulerCase{{0, 0, 0}, {0, 0, 1}}, EulerCase{{0, 90, 0}, {1, 0, 0}},
                      EulerCase{{90 - 1e-3f, 0, 0}, {0, -1, 0}}, EulerCase{{30, 0, 0}, {0, -0.5f, 0.8660254f}},
                      EulerCase{{0, 0, 45}, {0, 0, 1}}, EulerCase{{10, 200, 30}, {-0.3368241f, -0.1736482f, -0.9254166f}},
                      EulerCase{{300, 45, 270}, {0.3535534f, 0.8660254f, 0.3535534f}}));

TEST(Transform, QuatHelpers) {
  Quat a = Quat::Euler(0, 0, 0), b = Quat::Euler(0, 90, 0);
  EXPECT_NEAR(Quat::Angle(a, b), 90.0f, 1e-3f);
  ExpectSameAngles(Quat::Slerp(a, b, 0.5f).eulerAngles(), {0, 45, 0});
  ExpectSameAngles(Quat::RotateTowards(a, b, 30).eulerAngles(), {0, 30, 0});
  EXPECT_TRUE(Quat::RotateTowards(a, b, 200) == b);
  ExpectNear(Quat::FromToRotation({1, 0, 0}, {0, 1, 0}) * Vec3(1, 0, 0), {0, 1, 0});
  ExpectNear(Quat::AngleAxis(90, {0, 0, 1}) * Vec3(1, 0, 0), {0, 1, 0});
  ExpectNear(Quat::Inverse(b) * (b * Vec3(1, 2, 3)), {1, 2, 3});
  ExpectNear(Quat::LookRotation({0, 1, 0}) * Vec3::forward(), {0, 1, 0});  // forward parallel to up
}

}  // namespace

namespace {

// A parent a quarter turn about up, its child a quarter turn about right: the
// two turns do not commute, so the child's world rotation shows which one is
// applied first (the child's own, then the parent's).
struct ComposedCase {
  const char* what;
  Vec3 local;   // a direction in the child's frame
  Vec3 world;   // where the child's world rotation takes it
};

class ComposedRotation : public ::testing::TestWithParam<ComposedCase> {
 protected:
  void SetUp() override {
    Engine::Reset();
    parent = &SceneObject::Create("parent").transform();
    parent->SetLocalRotation(Quat::AngleAxis(90, Vec3::up()));
    child = &SceneObject::Create("child", parent).transform();
    child->SetLocalRotation(Quat::AngleAxis(90, Vec3::right()));
  }
  Transform* parent = nullptr;
  Transform* child = nullptr;
};

TEST_P(ComposedRotation, ChildTurnsFirstThenParent) {
  const ComposedCase& c = GetParam();
  ExpectNear(child->rotation() * c.local, c.world);
  // Setting the same world rotation back gives the same local rotation.
  Quat world = child->rotation();
  child->SetLocalRotation(Quat::identity());
  child->SetRotation(world);
  ExpectNear(child->localRotation() * c.local, Quat::AngleAxis(90, Vec3::right()) * c.local);
  ExpectNear(child->rotation() * c.local, c.world);
}

INSTANTIATE_TEST_SUITE_P(
    Transform, ComposedRotation,
    ::testing::Values(ComposedCase{"right", {1, 0, 0}, {0, 0, -1}},    // x stays, then y-turn: -z
                      ComposedCase{"up", {0, 1, 0}, {1, 0, 0}},        // y -> z, then z -> x
                      ComposedCase{"forward", {0, 0, 1}, {0, -1, 0}}), // z -> -y, which the y-turn keeps
    [](const auto& info) { return std::string(info.param.what); });


// The world pose worked out from the local poses alone, the long way.
struct Pose {
  Vec3 position;
  Quat rotation;
  Vec3 scale;
};
Vec3 PointThrough(const Transform* t, Vec3 p) {
  for (; t; t = t->parent()) p = t->localPosition() + t->localRotation() * Vec3::Scale(t->localScale(), p);
  return p;
}
Pose Uncached(const Transform& t) {
  Pose out{PointThrough(t.parent(), t.localPosition()), t.localRotation(), t.localScale()};
  std::vector<const Transform*> chain;
  for (const Transform* p = t.parent(); p; p = p->parent()) chain.push_back(p);
  Quat above = Quat::identity();
  bool first = true;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    above = first ? (*it)->localRotation() : above * (*it)->localRotation();
    first = false;
  }
  if (!first) out.rotation = above * t.localRotation();
  for (const Transform* p = t.parent(); p; p = p->parent()) out.scale = Vec3::Scale(out.scale, p->localScale());
  return out;
}

// Bit for bit: a cached read is the very number the walk up the chain gives.
void ExpectSamePose(const Transform& t, const std::string& step) {
  Pose want = Uncached(t);
  Vec3 p = t.position();
  Quat q = t.rotation();
  Vec3 s = t.lossyScale();
  EXPECT_TRUE(p.x == want.position.x && p.y == want.position.y && p.z == want.position.z)
      << t.name() << " after " << step;
  EXPECT_TRUE(q.x == want.rotation.x && q.y == want.rotation.y && q.z == want.rotation.z && q.w == want.rotation.w)
      << t.name() << " after " << step;
  EXPECT_TRUE(s.x == want.scale.x && s.y == want.scale.y && s.z == want.scale.z) << t.name() << " after " << step;
}

// A four-deep chain plus a side branch; every node is read after each change,
// so each change meets caches filled by the reads before it.
TEST(TransformCache, ReadsFollowEveryChangeOfTheChain) {
  Engine::Reset();
  auto* root = &SceneObject::Create("root").transform();
  auto* mid = &SceneObject::Create("mid", root).transform();
  auto* leaf = &SceneObject::Create("leaf", mid).transform();
  auto* tip = &SceneObject::Create("tip", leaf).transform();
  auto* side = &SceneObject::Create("side").transform();
  root->SetLocalPosition({1, 2, 3});
  root->SetLocalRotation(Quat::Euler(10, 20, 30));
  mid->SetLocalPosition({0, 1, 0});
  mid->SetLocalScale({2, 1, 0.5f});
  leaf->SetLocalPosition({0.3f, 0, 1});
  leaf->SetLocalRotation(Quat::Euler(0, 45, 0));
  tip->SetLocalPosition({0, 0, 2});
  side->SetLocalPosition({-4, 0, 0});
  const std::vector<Transform*> all{root, mid, leaf, tip, side};
  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  const std::vector<Change> changes{
      {"root moves", [&] { root->SetLocalPosition({5, -1, 2}); }},
      {"root turns", [&] { root->Rotate({0, 33, 0}); }},
      {"mid scales", [&] { mid->SetLocalScale({1, 3, 1}); }},
      {"tip's world position set", [&] { tip->SetPosition({7, 7, 7}); }},
      {"leaf's world rotation set", [&] { leaf->SetRotation(Quat::Euler(5, 6, 7)); }},
      {"leaf moves to side keeping its world pose", [&] { leaf->SetParent(side); }},
      {"side moves with leaf and tip under it", [&] { side->SetLocalPosition({0, 9, 0}); }},
      {"mid turns without its old child", [&] { mid->SetLocalRotation(Quat::Euler(90, 0, 0)); }},
      {"side goes under tip's old grandparent, local pose kept", [&] { side->SetParent(mid, false); }},
      {"root deactivated", [&] { root->object().SetActive(false); }},
      {"root moves while inactive", [&] { root->Translate({1, 1, 1}, Space::World); }},
      {"root reactivated", [&] { root->object().SetActive(true); }},
      {"root scaled through a tree with every node read", [&] { root->SetLocalScale({0.5f, 0.5f, 0.5f}); }},
      {"tip detached to the top", [&] { tip->SetParent(nullptr); }},
      {"side looks at tip", [&] { side->LookAt(*tip); }},
  };
  // A reader that read every pose when poseChanges() was `readAt` (the
  // physics sync) skips a transform while its poseStamp() is not newer: every
  // pose that reads differently after a change must carry a newer stamp.
  auto bits = [](const Transform& t) {
    Vec3 p = t.position(), s = t.lossyScale();
    Quat q = t.rotation();
    return std::vector<float>{p.x, p.y, p.z, q.x, q.y, q.z, q.w, s.x, s.y, s.z};
  };
  std::vector<std::vector<float>> seen;
  for (Transform* t : all) seen.push_back(bits(*t));
  uint64_t readAt = Transform::poseChanges();
  for (const Change& c : changes) {
    c.apply();
    for (Transform* t : all) ExpectSamePose(*t, c.what);
    for (size_t i = 0; i < all.size(); ++i) {
      std::vector<float> now = bits(*all[i]);
      if (std::memcmp(now.data(), seen[i].data(), now.size() * sizeof(float)) != 0) {
        EXPECT_GT(all[i]->poseStamp(), readAt) << all[i]->name() << " after " << c.what;
      }
      seen[i] = now;
    }
    readAt = Transform::poseChanges();
  }
  // Only a change at or above a transform makes its stamp newer.
  side->SetParent(nullptr);
  (void)side->position();
  (void)root->position();
  readAt = Transform::poseChanges();
  root->SetLocalPosition({9, 9, 9});
  EXPECT_LE(side->poseStamp(), readAt);
  EXPECT_GT(root->poseStamp(), readAt);
  // Reading only the deepest node first fills the chain above it too.
  root->SetLocalPosition({3, 3, 3});
  ExpectSamePose(*leaf, "a read from the bottom");
  ExpectSamePose(*mid, "a read from the bottom");
}

// A transform that neither turns nor scales maps points to the very numbers
// the full quaternion formula gives, signed zeros and infinities included.
TEST(TransformCache, UnturnedUnscaledMapsGiveTheFullFormulasBits) {
  Engine::Reset();
  auto& t = SceneObject::Create("plain").transform();
  const float inf = std::numeric_limits<float>::infinity();
  const std::vector<Vec3> places{{0, 0, 0}, {-0.0f, 0, -0.0f}, {3, -0.0f, 0}, {1e-30f, -2.5f, 7e20f}};
  const std::vector<Vec3> points{{0, 0, 0},   {-0.0f, -0.0f, -0.0f}, {-0.0f, 0, 5}, {1, -0.0f, -0.0f},
                                 {inf, 1, 0}, {-3.25f, 1e-38f, 9e37f}};
  auto same = [](Vec3 a, Vec3 b) { return std::memcmp(&a, &b, sizeof a) == 0; };
  for (Vec3 at : places) {
    t.SetLocalPosition(at);
    for (Vec3 p : points) {
      const Vec3 out = at + Quat::identity() * Vec3::Scale({1, 1, 1}, p);
      const Vec3 in = Quat::Inverse(Quat::identity()) * (p - at);
      EXPECT_TRUE(same(t.TransformPoint(p), out)) << p.x << " " << p.y << " " << p.z;
      EXPECT_TRUE(same(t.InverseTransformPoint(p), in)) << p.x << " " << p.y << " " << p.z;
    }
  }
  // A negative zero in the rotation is not the identity's bits: the full formula runs.
  t.SetLocalPosition({0, 0, 0});
  t.SetLocalRotation(Quat(-0.0f, 0, 0, 1));
  const Vec3 p{0, -1, 0};
  const Vec3 want = Vec3{0, 0, 0} + t.localRotation() * Vec3::Scale({1, 1, 1}, p);
  EXPECT_TRUE(same(t.TransformPoint(p), want));
}

TEST(TransformCache, ChildrenOfADestroyedParentThatLiveOnReadTheirNewPlace) {
  Engine::Reset();
  auto& doomed = SceneObject::Create("doomed");
  doomed.transform().SetLocalPosition({10, 0, 0});
  auto& kid = SceneObject::Create("kid", &doomed);
  kid.transform().SetLocalPosition({1, 0, 0});
  EXPECT_EQ(kid.transform().position(), Vec3(11, 0, 0));
  auto& shelter = SceneObject::Create("shelter");
  shelter.transform().SetLocalPosition({0, 5, 0});
  // Rescued out of the tree before the destroy: the old parent's pose is not read any more.
  kid.transform().SetParent(&shelter.transform(), false);
  DestroyNow(doomed);
  EXPECT_EQ(kid.transform().position(), Vec3(1, 5, 0));
  shelter.transform().SetLocalPosition({0, 6, 0});
  EXPECT_EQ(kid.transform().position(), Vec3(1, 6, 0));
  ExpectSamePose(kid.transform(), "the shelter moved");
}

// One level's map into its parent and the way back, level by level up to
// the root, with the full quaternion formulas at every level.
Vec3 LongHandUp(const Transform& t, Vec3 p) {
  const Vec3 local = t.localPosition() + t.localRotation() * Vec3::Scale(t.localScale(), p);
  return t.parent() ? LongHandUp(*t.parent(), local) : local;
}
Vec3 LongHandDown(const Transform& t, Vec3 p) {
  const Vec3 inParent = t.parent() ? LongHandDown(*t.parent(), p) : p;
  const Vec3 turned = Quat::Inverse(t.localRotation()) * (inParent - t.localPosition());
  const Vec3 s = t.localScale();
  return {s.x != 0 ? turned.x / s.x : 0.0f, s.y != 0 ? turned.y / s.y : 0.0f, s.z != 0 ? turned.z / s.z : 0.0f};
}

// Chains of levels at the origin that neither turn nor scale (the scene's
// group objects) map points, poses and world positions set on their
// children to the numbers the full formulas give at every level, bit for
// bit, signed zeros, tiny and huge numbers, infinities and NaNs included;
// and so they keep doing through every change that makes a level plain or
// not, each meeting caches filled by reads before it.
TEST(TransformCache, PlainChainsMapAsTheFullFormulasThroughEveryChange) {
  Engine::Reset();
  auto* top = &SceneObject::Create("top").transform();
  auto* group = &SceneObject::Create("group", top).transform();
  auto* inner = &SceneObject::Create("inner", group).transform();
  auto* item = &SceneObject::Create("item", inner).transform();
  auto* part = &SceneObject::Create("part", item).transform();
  auto* other = &SceneObject::Create("other").transform();
  item->SetLocalPosition({3, -0.0f, 1e-40f});
  item->SetLocalRotation(Quat(-0.0f, 0.6f, -0.0f, -0.8f));
  part->SetLocalPosition({-0.0f, 0, -0.0f});
  other->SetLocalPosition({0, 2, 0});
  const std::vector<Transform*> all{top, group, inner, item, part, other};
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::vector<Vec3> points{{0, 0, 0},        {-0.0f, -0.0f, -0.0f},  {-0.0f, 0, -0.0f}, {0, -0.0f, -0.0f},
                                 {-0.0f, -1, -2},  {1e-45f, -1e-40f, -0.0f}, {3e38f, -3e38f, 1},
                                 {1.5f, -2, 3.25f}, {inf, -0.0f, 1},       {-0.0f, nan, -0.0f}};
  // A NaN matches any NaN: its payload is not kept by the arithmetic anyway.
  auto same = [](Vec3 a, Vec3 b) {
    for (int i = 0; i < 3; ++i)
      if (!(std::isnan(a[i]) && std::isnan(b[i])) && std::memcmp(&a[i], &b[i], sizeof(float)) != 0) return false;
    return true;
  };
  auto check = [&](const std::string& step) {
    for (Transform* t : all) {
      ExpectSamePose(*t, step);
      for (Vec3 p : points) {
        EXPECT_TRUE(same(t->TransformPoint(p), LongHandUp(*t, p))) << t->name() << " after " << step;
        EXPECT_TRUE(same(t->InverseTransformPoint(p), LongHandDown(*t, p))) << t->name() << " after " << step;
      }
    }
    // A world position set on a child lands where the walk down puts it.
    for (Vec3 p : points) {
      const Vec3 before = part->localPosition();
      part->SetPosition(p);
      const Vec3 want = LongHandDown(*item, p);
      EXPECT_TRUE(same(part->localPosition(), want)) << "part set after " << step;
      EXPECT_TRUE(same(part->position(), LongHandUp(*item, want))) << "part set after " << step;
      part->SetLocalPosition(before);
    }
    // And so does a world rotation, signed zeros included.
    for (Quat q : {Quat(-0.0f, 0.6f, -0.0f, 0.8f), Quat(0, -0.0f, 0, -1), Quat(0.5f, -0.5f, 0.5f, -0.5f)}) {
      const Quat before = part->localRotation();
      part->SetRotation(q);
      const Quat want = (Quat::Inverse(item->rotation()) * q).normalized();
      const Quat got = part->localRotation();
      EXPECT_EQ(std::memcmp(&want, &got, sizeof want), 0) << "part turned after " << step;
      ExpectSamePose(*part, "part turned after " + step);
      part->SetLocalRotation(before);
    }
  };
  check("the first reads");
  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  const std::vector<Change> changes{
      {"the top moves off the origin", [&] { top->SetLocalPosition({0, 0, 1e-30f}); }},
      {"the top comes back", [&] { top->SetLocalPosition({0, 0, 0}); }},
      {"the group goes to a negative zero", [&] { group->SetLocalPosition({0, -0.0f, 0}); }},
      {"the group comes back by a world position", [&] { group->SetPosition({0, 0, 0}); }},
      {"the inner level turns", [&] { inner->SetLocalRotation(Quat::Euler(0, 30, 0)); }},
      {"the inner level turns back", [&] { inner->SetLocalRotation(Quat::identity()); }},
      {"the top scales", [&] { top->SetLocalScale({1, 2, 1}); }},
      {"the top's scale comes back", [&] { top->SetLocalScale({1, 1, 1}); }},
      {"the item moves", [&] { item->SetLocalPosition({0, 0, 0}); }},
      {"the item stops turning", [&] { item->SetLocalRotation(Quat::identity()); }},
      {"the item turns by a signed zero", [&] { item->SetLocalRotation(Quat(-0.0f, -0.0f, 0.6f, -0.8f)); }},
      {"the inner level goes under another root, world pose kept", [&] { inner->SetParent(other); }},
      {"the other root comes to the origin", [&] { other->SetLocalPosition({0, 0, 0}); }},
      {"the inner level goes back, local pose kept", [&] { inner->SetParent(group, false); }},
      {"the other root goes under the inner level and moves", [&] {
         other->SetParent(inner, false);
         other->SetLocalPosition({1, 1, 1});
       }},
      {"the group detaches to the top, world pose kept", [&] { group->SetParent(nullptr); }},
      {"the group goes back under the top", [&] { group->SetParent(top, false); }},
  };
  for (const Change& c : changes) {
    c.apply();
    check(c.what);
  }
  // A copy of a plain chain under a parent off the origin reads its own place.
  auto& copy = Clone(inner->object(), other);
  ASSERT_EQ(copy.transform().childCount(), 2);
  Transform& copiedItem = copy.transform().GetChild(0);
  ExpectSamePose(copiedItem, "a copy under the other root");
  for (Vec3 p : points) {
    EXPECT_TRUE(same(copiedItem.TransformPoint(p), LongHandUp(copiedItem, p)));
    EXPECT_TRUE(same(copiedItem.InverseTransformPoint(p), LongHandDown(copiedItem, p)));
  }
}

}  // namespace

// Points mapped through chains of every depth give the numbers asking each
// parent in turn gives: the long-hand nesting below, bit for bit, and the
// way back returns near the start.
TEST(TransformCache, DeepChainsMapPointsAsEachParentInTurnWould) {
  Engine::Reset();
  std::vector<Transform*> chain;
  SceneObject* parent = nullptr;
  for (int i = 0; i < 45; ++i) {
    auto& o = SceneObject::Create("level" + std::to_string(i), parent);
    Transform& t = o.transform();
    t.SetLocalPosition({0.5f * float(i % 7) - 1.0f, float(i % 3) * 0.25f, -0.125f * float(i % 5)});
    if (i % 4 != 0) t.SetLocalRotation(Quat::Euler(float(i * 13 % 90), float(i * 29 % 360), float(i * 7 % 45)));
    if (i % 6 == 0) t.SetLocalScale({1.0f + 0.01f * float(i), 1.0f, 0.99f});
    chain.push_back(&t);
    parent = &o;
  }
  auto same = [](Vec3 a, Vec3 b) { return std::memcmp(&a, &b, sizeof a) == 0; };
  auto safeDivide = [](Vec3 v, Vec3 s) {
    return Vec3{s.x != 0 ? v.x / s.x : 0.0f, s.y != 0 ? v.y / s.y : 0.0f, s.z != 0 ? v.z / s.z : 0.0f};
  };
  const Vec3 unit{1, 1, 1};
  const Quat identity = Quat::identity();
  auto isIdentity = [&](Quat q) { return std::memcmp(&q, &identity, sizeof q) == 0; };
  auto turnByIdentity = [](Vec3 v) {
    return Vec3{(v.x + 0.0f * v.y) + 0.0f * v.z, (0.0f * v.x + v.y) + 0.0f * v.z, (0.0f * v.x + 0.0f * v.y) + v.z};
  };
  // One level's map into its parent, and the way back, as the nesting asks them.
  std::function<Vec3(const Transform&, Vec3)> up = [&](const Transform& t, Vec3 p) {
    const Vec3 scaled = t.localScale() == unit ? p : Vec3::Scale(t.localScale(), p);
    const Quat q = t.localRotation();
    const Vec3 local = t.localPosition() + (isIdentity(q) ? turnByIdentity(scaled) : q * scaled);
    return t.parent() ? up(*t.parent(), local) : local;
  };
  std::function<Vec3(const Transform&, Vec3)> down = [&](const Transform& t, Vec3 p) {
    const Vec3 inParent = t.parent() ? down(*t.parent(), p) : p;
    const Vec3 v = inParent - t.localPosition();
    const Quat q = t.localRotation();
    const Vec3 turned = isIdentity(q) ? turnByIdentity(v) : Quat::Inverse(q) * v;
    return t.localScale() == unit ? turned : safeDivide(turned, t.localScale());
  };
  const Vec3 points[] = {{0, 0, 0}, {1.5f, -2.0f, 3.25f}, {-0.0f, 100.0f, -7.5f}};
  for (size_t depth : {size_t(0), size_t(1), size_t(31), size_t(32), size_t(33), size_t(44)}) {
    const Transform& t = *chain[depth];
    for (Vec3 p : points) {
      EXPECT_TRUE(same(t.TransformPoint(p), up(t, p))) << "depth " << depth;
      EXPECT_TRUE(same(t.InverseTransformPoint(p), down(t, p))) << "depth " << depth;
      const Vec3 back = t.TransformPoint(t.InverseTransformPoint(p));
      EXPECT_NEAR(back.x, p.x, 1e-2f) << "depth " << depth;
      EXPECT_NEAR(back.y, p.y, 1e-2f) << "depth " << depth;
      EXPECT_NEAR(back.z, p.z, 1e-2f) << "depth " << depth;
    }
  }
}

// Setting the value a transform already holds, bit for bit, stales no pose
// (readers such as the physics sync then skip it); any other value, a
// negative zero included, stales this transform and its children.
TEST(TransformCache, SettingTheHeldValueStalesNoPose) {
  Engine::Reset();
  auto& parentObject = SceneObject::Create("parent");
  Transform& parent = parentObject.transform();
  parent.SetLocalPosition({1, 2, 3});
  parent.SetLocalEulerAngles({0, 30, 0});
  Transform& child = SceneObject::Create("child", &parentObject).transform();
  child.SetLocalPosition({0, 0, 1});
  (void)child.position();
  struct Case {
    const char* what;
    std::function<void()> set;
    bool stales;
  };
  const Case cases[] = {
      {"the same local position", [&] { parent.SetLocalPosition({1, 2, 3}); }, false},
      {"the same world position", [&] { parent.SetPosition({1, 2, 3}); }, false},
      {"the same euler angles", [&] { parent.SetLocalEulerAngles({0, 30, 0}); }, false},
      // A half turn is its own normal form, bit for bit.
      {"a half turn", [&] { parent.SetLocalRotation(Quat(0, 1, 0, 0)); }, true},
      {"the same half turn", [&] { parent.SetLocalRotation(Quat(0, 1, 0, 0)); }, false},
      {"the same world turn", [&] { parent.SetRotation(Quat(0, 1, 0, 0)); }, false},
      {"the same scale", [&] { parent.SetLocalScale({1, 1, 1}); }, false},
      {"another position", [&] { parent.SetLocalPosition({0, 2, 4}); }, true},
      {"a negative zero for a zero", [&] { parent.SetLocalPosition({-0.0f, 2, 4}); }, true},
      {"another rotation", [&] { parent.SetLocalEulerAngles({0, 31, 0}); }, true},
      {"another world rotation", [&] { parent.SetRotation(Quat::Euler(0, 90, 0)); }, true},
  };
  for (const Case& c : cases) {
    const Vec3 before = child.position();
    const uint64_t changes = Transform::poseChanges();
    const uint64_t stamp = child.poseStamp();
    c.set();
    if (c.stales) {
      EXPECT_GT(Transform::poseChanges(), changes) << c.what;
      EXPECT_GT(child.poseStamp(), stamp) << c.what;
    } else {
      EXPECT_EQ(Transform::poseChanges(), changes) << c.what;
      EXPECT_EQ(child.poseStamp(), stamp) << c.what;
      EXPECT_EQ(child.position(), before) << c.what;
    }
  }
  ExpectSamePose(child, "after the sets");
}
