// The stand-in canvases: every template registers, and the bound buttons
// reach the screens.
#include "ScreensFixture.h"
#include "city/CharacterContent.h"
#include "city/screens/BuddyViewHandler.h"
#include "city/screens/CarViewHandler.h"
#include "city/screens/CatalogueScreensContent.h"
#include "city/screens/MapViewHandler.h"
#include "city/screens/MenuManager.h"
#include "city/screens/NoticeManager.h"
#include "city/screens/ScreensContent.h"
#include "city/screens/ShopViewHandler.h"
#include "city/screens/TeammateViewHandler.h"
#include "city/screens/TreasureBoxRewardHandler.h"
#include "city/world/AnimatorHandler.h"
#include "platform/anim/AnimationController.h"
#include "platform/core/Assets.h"
#include "platform/render/Material.h"
#include "platform/ui/Button.h"
#include "profile/UserBuddy.h"
#include "profile/UserUnlockItem.h"

namespace game::testing {
namespace {

// Adds taps by scene path, so these tests depend on the object names inside the templates as well
// as on the button bindings.
class ScreensContent : public ScreensFixture {
 protected:
  // The path starts below root and leaves out root's own name. A failed assertion returns from
  // Click only, so the calling test runs on. The event is raised directly, with no pointer input
  // involved.
  static void Click(platform::SceneObject& root, std::string_view path) {
    platform::Transform* t = root.transform().Find(path);
    ASSERT_NE(t, nullptr) << path;
    auto* button = t->object().Get<platform::Button>();
    ASSERT_NE(button, nullptr) << path;
    button->onClick.Raise();
  }
};

// Only the registration is checked here, nothing is built. A missing template is named by its path
// in the failure text.
TEST_F(ScreensContent, TemplatesRegister) {
  content::RegisterCityScreensContent();
  for (auto path : {content::kNoticeBarTemplate, content::kRewardPopupTemplate, content::kOfflineRewardTemplate,
                    content::kVideoOfferTemplate, content::kComboTemplate, content::kPoliceRewardTemplate,
                    content::kShopViewTemplate, content::kTeammateViewTemplate, content::kMapViewTemplate,
                    content::kEquipmentMenuTemplate, content::kBuddyViewTemplate, content::kCarViewTemplate})
    EXPECT_TRUE(platform::Assets::HasTemplate(std::string(path))) << path;
}

// Follows one notice from the bar to the payment. The test never connects bar and popup, so the
// tap on slot 0 has to find the popup by itself.
TEST_F(ScreensContent, ANoticeTapOpensThePopupAndGetPays) {
  auto& hud = platform::SceneObject::Create("hud");
  auto& bar = content::BuildNoticeBar(hud);
  auto& popup = content::BuildRewardPopup(hud);
  bar.AddNoticeList(NoticeType::Levelup, 3);
  Frames(1);
  Click(bar.object(), "Slot0/Button");
  EXPECT_TRUE(popup.group->activeSelf());
  Frames(60);
  // Read after the one-second wait and right before the tap, so the gain of 2 can only come from
  // Get.
  const int32_t diamonds = GameData::diamond();
  Click(popup.object(), "Group/Get");
  EXPECT_EQ(GameData::diamond(), diamonds + 2);
  // Collecting the reward also uses up the notice, which empties its slot in the bar.
  EXPECT_FALSE(bar.noticeButtons[0]->object().activeSelf());
}

// The placed popup shows the catalogue's pictures and plays its clips: the
// popup opens, the unlock or level-up picture plays, and all stop on close.
TEST_F(ScreensContent, TheRewardPopupShowsItsPicturesAndClips) {
  Effects();  // the atlases and the fly-ins
  auto& hud = platform::SceneObject::Create("hud");
  auto& popup = content::BuildRewardPopup(hud);
  // The table below takes these handlers as raw pointers and the loop uses them unchecked, so a
  // missing one must end the test here.
  ASSERT_TRUE(popup.animatorHandler && popup.unlockImageAnimatorHandler && popup.levelUpAnimatorHandler);
  // Gives "none" for a missing image or sprite, which turns a lost picture into a readable
  // mismatch.
  auto sprite = [](const platform::Image* image) {
    return image && image->sprite() ? image->sprite()->name : std::string("none");
  };
  // The field picture is the handler whose clip must play for this notice, or null where no such
  // clip is checked.
  struct Case {
    NoticeType type;
    int32_t value;
    std::string icon;
    AnimatorHandler* picture;
  };
  // The unlock icons carry the value in their name, as NewCar with 4 gives car_4, while a level-up
  // or travel chip shows a currency icon. TravelChip has to stay last, because the title check
  // after the loop reads what it left behind.
  const Case cases[] = {
      {NoticeType::NewTalent, 3, "talent_3", popup.unlockImageAnimatorHandler.get()},
      {NoticeType::NewBuddy, 2, "buddy_2", popup.unlockImageAnimatorHandler.get()},
      {NoticeType::NewCar, 4, "car_4", popup.unlockImageAnimatorHandler.get()},
      {NoticeType::Levelup, 7, "Diamond", popup.levelUpAnimatorHandler.get()},
      {NoticeType::TravelChip, 2, "SpecialPoint", nullptr},
  };
  for (const Case& c : cases) {
    NoticeData n;
    n.type = c.type;
    n.value = c.value;
    // The notice goes straight to the popup without the bar, so one popup can serve all the cases
    // in turn.
    popup.NoticeButton(n);
    EXPECT_EQ(sprite(popup.itemIcon.get()), c.icon) << static_cast<int>(c.type);
    EXPECT_TRUE(popup.animatorHandler->IsPlaying("Notice_Open"));
    if (c.picture) {
      EXPECT_TRUE(c.picture->IsPlaying("Notice_UnlockImage")) << static_cast<int>(c.type);
    }
    Frames(60);
    popup.CloseButton();
    // Both facts hold together after closing: the idle clip still counts as playing although the
    // controllers are disabled.
    EXPECT_TRUE(popup.animatorHandler->IsPlaying("Notice_Idle"));
    // All three are checked in every round, including those this notice did not start, so the next
    // case begins with everything stopped.
    for (auto* h : {popup.animatorHandler.get(), popup.unlockImageAnimatorHandler.get(),
                    popup.levelUpAnimatorHandler.get()})
      EXPECT_FALSE(h->object().Get<platform::AnimationController>()->enabled());
  }
  EXPECT_EQ(sprite(popup.titleImage.get()), "Map");  // the travel title
  popup.StartButton();
  EXPECT_EQ(sprite(popup.titleImage.get()), "TreasureBox");
  // The test does not fix which reward the box holds, so it reads rewardType back and expects the
  // icon that belongs to it.
  EXPECT_EQ(sprite(popup.itemIcon.get()), popup.rewardType == TreasureBoxRewardHandler::RewardType::Coin ? "Coin"
                                                                                                   : "SpecialPoint");
  popup.OfflineReward(100, 10, 2);
  EXPECT_EQ(sprite(popup.titleImage.get()), "Notice_OfflineReward");
}

TEST_F(ScreensContent, TeammateAndMapScreensWork) {
  auto& hud = platform::SceneObject::Create("hud");
  auto& team = content::BuildTeammateView(hud);
  // Unlocking buddy 3 and giving seat 0 the value -1 instead of a buddy id makes sure the selector
  // has someone to offer.
  GameData::localBuddyMap->at(3)->setHasUnlocked(true);
  TeammateViewHandler::Seat(0, -1);
  // There is no break, so the last car with three seats in map order becomes the current one.
  for (const auto& [id, row] : GameDatabase::carMap)
    if (row->getSeatSize() == 3) GameData::setLocalCurrentCar(id);
  team.OpenMenuButton();
  EXPECT_TRUE(team.group->activeSelf());
  auto& first = *team.selectBuddyHandler->boxes[0];
  ASSERT_TRUE(first.object().activeSelf());
  // Taken before the tap, so it is the buddy the box offered even if seating redraws the list.
  const int32_t picked = first.data->getId();
  Click(team.object(), "Group/Selector/Panel/View/List/BoxHolder0/Box");
  EXPECT_EQ(TeammateViewHandler::Seated(0), picked);
  auto& map = content::BuildMapView(hud);
  // The floor is set before the map opens, since the reward text for floor 4 is expected right
  // after opening.
  Floor(4);
  map.OpenMenuButton();
  EXPECT_EQ(map.specialPointReward->text(), "6");
  auto& shop = content::BuildShopView(hud);
  shop.OpenMenuButton();
  Click(shop.object(), "Group/Close");
  // Ten frames are about 0.17 s, which must be enough for the closing movement to end and hide the
  // group.
  Frames(10);
  EXPECT_FALSE(shop.group->activeSelf());
}

TEST_F(ScreensContent, CatalogueScreensWork) {
  auto& hud = platform::SceneObject::Create("hud");
  // The catalogue screens draw on far more texts than the fixture names, so two whole id ranges
  // are filled. This also replaces the fixture's texts from 1000 to 9999, which is fine because no
  // wording is checked here.
  for (int32_t id = 1000; id < 10000; ++id) GameLanguageManager::languageMap[id] = "t";
  for (int32_t id = 900000; id < 920000; ++id) GameLanguageManager::languageMap[id] = "t";
  GameData::setLocalTutorialIndex(18);
  auto& menu = content::BuildEquipmentMenu(hud);
  menu.OpenMenuButton();
  // Must hold before the tap below, which needs a first cell to exist.
  ASSERT_FALSE(menu.ShownBoxes().empty());
  Click(menu.object(), "Group/List/Cells/Cell0/View");
  EXPECT_TRUE(menu.detailBox->isOpen());
  Click(menu.object(), "Group/DetailBox/Close");
  EXPECT_FALSE(menu.detailBox->isOpen());

  // The buddy boxes hold character models, so their templates are registered before the view is
  // built.
  content::RegisterCharacterTemplates();
  auto& buddies = content::BuildBuddyView(hud);
  buddies.OpenMenuButton();
  EXPECT_TRUE(buddies.group->activeSelf());
  // The boxes turn the buddies' models, darkened while locked by level.
  auto& model = *buddies.scrollSnapRect->boxes[11]->skinMesh;
  // Works for either outcome, whatever level a new profile has. Reaching the unlock level exactly
  // counts as unlocked.
  const bool locked = GameData::level() < GameDatabase::buddyMap.at(11)->getUnlockLevel();
  EXPECT_EQ(model.material()->GetColor("_MainColor").r, locked ? 0.0f : 1.0f);
  Click(buddies.object(), "Group/Previous");
  // Stepping back from the first buddy wraps round to the last index.
  EXPECT_EQ(buddies.currentIndex(), static_cast<int32_t>(GameDatabase::buddyMap.size()) - 1);

  auto& cars = content::BuildCarView(hud);
  // Picks a car that is not in use, because tapping Use on the current one would prove nothing. It
  // is unlocked before the screen opens.
  const int32_t other = GameData::localCurrentCar() == 0 ? 1 : 0;
  GameData::localCarMap->at(other)->setHasUnlocked(true);
  cars.OpenMenuButton();
  cars.detailData->SetDetailInfo(other);
  Click(cars.object(), "Group/Detail/Use");
  EXPECT_EQ(GameData::localCurrentCar(), other);
}

}  // namespace
}  // namespace game::testing
