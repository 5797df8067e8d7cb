// The minimap: icons for tagged objects, pinned to the radius's edge beyond
// it, hidden with their objects and gone with them; the camera above.
#include "shooter/run/MiniMap.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/render/SpriteRenderer.h"

namespace game::testing {
namespace {

class MiniMapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Engine::Reset();
    followed = &platform::SceneObject::Create("Hero");
    followed->SetTag("Player");
    auto& o = platform::SceneObject::Create("MiniMap");
    map = &o.Add<MiniMap>();
    map->SearchPlayer = true;
    map->miniMap_Camera = platform::SceneObject::Create("MapCam");
    map->iconsGameobjectsHolder = platform::SceneObject::Create("Icons");
    map->GameObjects = {{.Tag = "Enemy"}, {.Tag = "Goal"}, {.Tag = "Enemy"}};
    map->iconsFarColor = platform::Color(1, 0, 0, 1);
  }
  platform::SceneObject& Tagged(const char* tag, platform::Vec3 at) {
    auto& o = platform::SceneObject::Create(tag);
    o.SetTag(tag);
    o.transform().SetPosition(at);
    return o;
  }
  static void Step() { platform::Engine::Step(1.0f / 60); }

  platform::SceneObject* followed = nullptr;
  MiniMap* map = nullptr;
};

TEST_F(MiniMapTest, IconsKeepTheirPlaceWithinTheRadiusAndArePinnedBeyondIt) {
  auto& inside = Tagged("Enemy", {59, 3, 0});
  auto& outside = Tagged("Enemy", {0, 0, 100});
  auto& goal = Tagged("Goal", {10, 0, 10});
  Step();
  Step();  // the icon plane follows the camera's height of the frame before
  ASSERT_EQ(map->icons.size(), 3u);  // two enemies for the first entry only, one goal
  EXPECT_EQ(map->_playerDot.get(), &goal);
  const float plane = map->miniMap_Camera.get()->transform().position().y - map->viewScale;
  EXPECT_EQ(map->miniMap_Camera.get()->transform().position().y, 280.0f);
  auto iconOf = [&](platform::SceneObject& o) -> platform::SceneObject* {
    for (size_t k = 0; k < map->iconHolder.size(); ++k)
      if (map->iconHolder[k].get() == &o) return map->icons[k].get();
    return nullptr;
  };
  auto* in = iconOf(inside);
  ASSERT_NE(in, nullptr);
  EXPECT_NEAR(in->transform().position().x, 59.0f, 1e-3f);
  EXPECT_NEAR(in->transform().position().y, plane, 1e-3f);
  EXPECT_EQ(in->transform().localScale().x, 4.0f);
  auto* out = iconOf(outside);
  ASSERT_NE(out, nullptr);
  EXPECT_NEAR(out->transform().position().z, 59.0f, 1e-3f);
  EXPECT_EQ(out->transform().localScale().x, 2.0f);
  EXPECT_EQ(out->Get<platform::SpriteRenderer>()->color(), platform::Color(1, 0, 0, 1));
  for (size_t k = 0; k < map->iconSize.size(); ++k)
    if (map->iconHolder[k].get() != &goal) {
      EXPECT_EQ(map->iconSize[k], 0);
    }
}

TEST_F(MiniMapTest, HiddenObjectsHideTheirIconsAndDestroyedOnesLoseThem) {
  auto& a = Tagged("Enemy", {5, 0, 5});
  auto& b = Tagged("Enemy", {-5, 0, 5});
  Step();
  ASSERT_EQ(map->icons.size(), 2u);
  a.SetActive(false);
  platform::Destroy(b);
  Step();
  Step();
  EXPECT_FALSE(map->icons[0].get()->activeSelf());
  EXPECT_EQ(map->icons[1].get(), nullptr);
  EXPECT_EQ(map->iconHolder.size(), 2u);  // the lists keep their entries
  a.SetActive(true);
  Step();
  EXPECT_TRUE(map->icons[0].get()->activeSelf());
}

// Objects are found the frame after they turn up: shown with a hidden
// parent (no shape change), retagged, or made; each once.
TEST_F(MiniMapTest, ObjectsShownRetaggedOrMadeLaterGetOneIconEach) {
  auto& group = platform::SceneObject::Create("Group");
  group.SetActive(false);
  auto& hidden = platform::SceneObject::Create("Enemy", &group);
  hidden.SetTag("Enemy");
  auto& plain = Tagged("Untagged", {1, 0, 1});
  Step();
  Step();
  EXPECT_TRUE(map->icons.empty());
  group.SetActive(true);
  Step();
  ASSERT_EQ(map->iconHolder.size(), 1u);
  EXPECT_EQ(map->iconHolder[0].get(), &hidden);
  plain.SetTag("Goal");
  Step();
  ASSERT_EQ(map->iconHolder.size(), 2u);
  EXPECT_EQ(map->iconHolder[1].get(), &plain);
  EXPECT_EQ(map->_playerDot.get(), &plain);
  auto& late = Tagged("Enemy", {2, 0, 2});
  Step();
  Step();
  ASSERT_EQ(map->iconHolder.size(), 3u);
  EXPECT_EQ(map->iconHolder[2].get(), &late);
  // A new start forgets the icons and finds every tagged object again.
  map->OnStart();
  Step();
  EXPECT_EQ(map->iconHolder.size(), 3u);
}

// The matches by tag are kept between frames; a retag, or an entry given
// another tag, in frames where nothing else in the scene changed, is still
// found the next frame.
TEST_F(MiniMapTest, RetagsAndChangedEntriesInAQuietSceneAreFoundTheNextFrame) {
  auto& crate = Tagged("Untagged", {1, 0, 1});
  auto& barrel = Tagged("Barrel", {2, 0, 2});
  for (int i = 0; i < 3; ++i) Step();
  ASSERT_TRUE(map->icons.empty());
  crate.SetTag("Enemy");
  Step();
  ASSERT_EQ(map->iconHolder.size(), 1u);
  EXPECT_EQ(map->iconHolder[0].get(), &crate);
  for (int i = 0; i < 3; ++i) Step();
  ASSERT_EQ(map->iconHolder.size(), 1u);
  map->GameObjects[1].Tag = "Barrel";
  Step();
  ASSERT_EQ(map->iconHolder.size(), 2u);
  EXPECT_EQ(map->iconHolder[1].get(), &barrel);
  EXPECT_EQ(map->_playerDot.get(), &barrel);
  // The same tag set again is no new object: no second icon.
  for (int i = 0; i < 2; ++i) Step();
  crate.SetTag("Enemy");
  Step();
  EXPECT_EQ(map->iconHolder.size(), 2u);
}

TEST_F(MiniMapTest, TheMapTurnsWithTheFollowedObjectOrStaysFixed) {
  followed->transform().SetEulerAngles({0, 30, 0});
  Step();
  EXPECT_NEAR(map->miniMap_Camera.get()->transform().eulerAngles().y, 30.0f, 1e-3f);
  map->rotateMapWithPlayer = false;
  map->Z_Rotate = 15;
  map->playerIcon = platform::SceneObject::Create("Marker");
  Step();
  EXPECT_NEAR(map->playerIcon.get()->transform().localEulerAngles().z, 330.0f, 1e-3f);
  auto& spot = platform::SceneObject::Create("Centre");
  spot.transform().SetPosition({40, 0, -40});
  map->SetMiddle(spot);
  Step();
  EXPECT_NEAR(map->miniMap_Camera.get()->transform().position().x, 40.0f, 1e-3f);
  map->IsPaused = true;
  map->SetMiddle(*followed);
  Step();
  EXPECT_NEAR(map->miniMap_Camera.get()->transform().position().x, 40.0f, 1e-3f);
}

}  // namespace
}  // namespace game::testing
