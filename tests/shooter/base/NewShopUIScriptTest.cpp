// The town's page hub and the shop interiors of the 3D scene.
#include "shooter/base/NewShopUIScript.h"

#include <gtest/gtest.h>

#include "shooter/base/AllItemController.h"
#include "shooter/base/BaseFixture.h"
#include "shooter/base/BaseRoomContent.h"
#include "shooter/base/DisplayPanelScript.h"
#include "shooter/base/ItemListController.h"
#include "shooter/base/NewShopScript.h"
#include "shooter/base/OneShopScript.h"

namespace game {
namespace {

// Gives each test a hub with its cover already wired. The page templates have to be registered
// before a page is opened, because the hub makes its pages from them.
class TownPages : public testing::BaseState {
 protected:
  void SetUp() override {
    BaseState::SetUp();
    content::RegisterBaseRoomTemplates();
    // The page's captions.
    for (int32_t id = 10000000; id < 10000100; ++id) GameLanguageManager::languageMap[id] = "t" + std::to_string(id);
    auto& o = platform::SceneObject::Create("NewShopUI");
    cover = &platform::SceneObject::Create("ExitCover", &o);
    hub = &o.Add<NewShopUIScript>();
    hub->ExitCover = *cover;
    hub->OnCreate();  // the cover is set after creation here; the scene sets it before
  }
  // Lets a destroyed page really go away, since its object is removed by the next engine step.
  static void Frame() { platform::Engine::Step(1.0f / 60); }
  NewShopUIScript* hub = nullptr;
  platform::SceneObject* cover = nullptr;
};

TEST_F(TownPages, TheGarageAfterTheWeaponShopIsANewPageOnTheCars) {
  EXPECT_FALSE(cover->activeSelf());
  hub->OpenOneShop();
  ASSERT_TRUE(hub->oneShop);
  EXPECT_EQ(&hub->oneShop->object().transform().parent()->object(), &hub->object());
  EXPECT_EQ(hub->oneShop->allItemController->pageId, 0);
  // This reference does not keep the page alive; it turns empty once the object is destroyed,
  // which is how the test sees the old page go.
  platform::Ref<platform::SceneObject> weapons(hub->oneShop->object());
  hub->CloseOneShop();
  Frame();
  EXPECT_FALSE(hub->oneShop);
  EXPECT_FALSE(weapons);  // destroyed
  hub->OpenOneShop_Car();
  ASSERT_TRUE(hub->oneShop);
  // Page 5 holds the cars and page 0 the weapons. A reused page would still stand on 0, so the
  // garage needs a new one.
  EXPECT_EQ(hub->oneShop->allItemController->pageId, 5);
  hub->CloseOneShop();
  hub->CloseOneShop();  // closing what is not open does nothing
  EXPECT_FALSE(hub->oneShop);
}

TEST_F(TownPages, ABaseStyleShopOpensTheListWithItsFirstEntryAndTheCover) {
  hub->OpenMedhicineShop();
  ASSERT_TRUE(hub->itemListController);
  ASSERT_TRUE(hub->displayPanelScript);
  EXPECT_TRUE(cover->activeSelf());
  // Kept only to compare addresses: the second open must return the same list.
  ItemListController* list = hub->itemListController.get();
  hub->OpenShop(2);  // a second open reuses the pages
  EXPECT_EQ(hub->itemListController.get(), list);
  hub->CloseShop();
  // No frame runs between closing and these checks, so the hub has to drop its references at once
  // and not wait for the objects to be destroyed.
  EXPECT_FALSE(hub->itemListController);
  EXPECT_FALSE(hub->displayPanelScript);
  EXPECT_FALSE(cover->activeSelf());
}

TEST(TownShopInteriors, OneInteriorAtATimeWithTheCameraAtItsSpot) {
  // This test has no fixture, so it clears the scene itself.
  platform::Engine::Reset();
  auto& o = platform::SceneObject::Create("NewShop");
  auto& cam = platform::SceneObject::Create("TheCam");
  auto& group = platform::SceneObject::Create("TheShopGroup");
  std::vector<platform::SceneObject*> shops, spots;
  auto& script = o.Add<NewShopScript>();
  script.TheCam = cam;
  script.TheShopGroup = group;
  for (int i = 0; i < 3; ++i) {
    shops.push_back(&platform::SceneObject::Create("Shop" + std::to_string(i), &group));
    spots.push_back(&platform::SceneObject::Create("Spot" + std::to_string(i)));
    // The spots stand at x 0, 10 and 20. Entry i of TheCamPos belongs to entry i of TheShop, so
    // both lists must be filled in the same order.
    spots.back()->transform().SetPosition({10.0f * i, 0, 5});
    script.TheShop.emplace_back(*shops.back());
    script.TheCamPos.emplace_back(*spots.back());
  }
  script.init();
  EXPECT_FALSE(cam.activeSelf());
  for (auto* s : shops) EXPECT_FALSE(s->activeSelf());

  // An offset other than zero shows that GoIntoShop clears the local position after it changes the
  // parent. At spot 2 the camera then stands at world x 20, with local z 0 although the spot
  // itself is at z 5.
  cam.transform().SetLocalPosition({3, 3, 3});
  script.GoIntoShop(2);
  EXPECT_TRUE(cam.activeSelf());
  EXPECT_EQ(std::vector<bool>({shops[0]->activeSelf(), shops[1]->activeSelf(), shops[2]->activeSelf()}),
            std::vector<bool>({false, false, true}));
  EXPECT_EQ(cam.transform().parent(), &spots[2]->transform());
  EXPECT_FLOAT_EQ(cam.transform().position().x, 20);
  EXPECT_FLOAT_EQ(cam.transform().localPosition().z, 0);

  script.GoIntoWeaponShop();  // interior 0 on, the others as they were
  EXPECT_TRUE(shops[0]->activeSelf());
  EXPECT_TRUE(shops[2]->activeSelf());

  // Leaving switches off both interiors that are on now, not just the last one entered, and hangs
  // the camera back under the group.
  script.ExitShop();
  EXPECT_FALSE(cam.activeSelf());
  for (auto* s : shops) EXPECT_FALSE(s->activeSelf());
  EXPECT_EQ(cam.transform().parent(), &group.transform());
}

}  // namespace
}  // namespace game
