// The city canvas on the runner's screen is sized by the screen's height
// (laid out for 1137 pixels high): every screen on it hangs from the canvas,
// so the HUD and the popups scale together, stay on the screen, and a tap at
// a button's shown centre picks that button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CitySceneFixture.h"
#include "PlayerInput.h"
#include "city/screens/CanvasData.h"
#include "city/screens/DailyRewardViewHandler.h"
#include "city/screens/InterfaceManager.h"
#include "city/screens/NoticeManager.h"
#include "city/screens/SetupNewAccountHandler.h"
#include "city/screens/ShopViewHandler.h"
#include "city/screens/TreasureBoxRewardHandler.h"
#include "city/world/GameController.h"
#include "platform/base/Rect.h"
#include "platform/core/App.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiEvents.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiScaler.h"
#include "profile/GameData.h"

namespace {

using platform::SceneObject;

class CityCanvasScale : public testrun::CitySceneFixture {
 protected:
  static platform::UiCanvas* Canvas() {
    game::InterfaceManager* hud = game::InterfaceManager::instance.get();
    return hud ? hud->object().GetInParent<platform::UiCanvas>(true) : nullptr;
  }
  static std::string PathOf(const SceneObject& o) {
    std::string path = o.name();
    for (platform::Transform* t = o.transform().parent(); t; t = t->parent()) path = t->object().name() + "/" + path;
    return path;
  }
  static platform::Vec2 Centre(const platform::Rect& r) { return {r.x + r.width * 0.5f, r.y + r.height * 0.5f}; }
  // The button's centre in canvas units, from the canvas's centre.
  static platform::Vec2 CanvasCentre(const platform::UiRect& rect) {
    const platform::Rect own = rect.rect();
    return rect.ToCanvas().Apply({own.x + own.width * 0.5f, own.y + own.height * 0.5f});
  }
  // The live buttons under `root` that a pick at their centre misses.
  static std::vector<std::string> Unreachable(SceneObject& root) {
    std::vector<std::string> out;
    for (platform::Button* b : root.GetAllInChildren<platform::Button>()) {
      SceneObject& o = b->object();
      if (!o.activeInHierarchy() || !b->IsInteractable() || !platform::UiGroup::AllowsPointer(*b)) continue;
      if (!platform::Mask::Shows(*b, Centre(o.Get<platform::UiRect>()->screenRect()))) continue;
      if (!content::PlayerInput::IsOnTop(o)) {
        auto* hit = platform::UiEvents::PickUi(Centre(o.Get<platform::UiRect>()->screenRect()));
        out.push_back(PathOf(o) + " UNDER " + (hit ? PathOf(*hit) : "-"));
      }
    }
    return out;
  }
  // The new account confirmed and the city loaded past the tutorials.
  void LoadCity() {
    OpenCity(19);
    // The login's daily reward, over everything: every button of it reachable.
    game::DailyRewardViewHandler* daily = game::DailyRewardViewHandler::instance.get();
    ASSERT_NE(daily, nullptr);
    ASSERT_TRUE(daily->group->activeSelf());
    Frames(90);  // the window's punch
    EXPECT_EQ(Unreachable(*daily->group), std::vector<std::string>{});
    CloseDailyReward();
  }
};

// The canvas takes the screen's height over 1137 as its scale, and every
// button on it (but the tower's floors, tapped through the tower camera)
// hangs from the canvas through its parents' rectangles and lies wholly on
// the screen, unless a scrolled list clips it.
TEST_F(CityCanvasScale, TheCanvasScalesByTheScreensHeightAndEveryButtonHangsFromItOnTheScreen) {
  platform::UiCanvas* canvas = Canvas();
  ASSERT_NE(canvas, nullptr);
  auto* data = canvas->object().Get<game::CanvasData>();
  ASSERT_NE(data, nullptr);
  const float k = static_cast<float>(platform::App::screenHeight) / 1137.0f;
  EXPECT_FLOAT_EQ(data->scaleFactorValue, k);
  EXPECT_NEAR(k, 0.66f, 0.01f);  // the runner's 750 pixels
  ASSERT_NE(canvas->object().Get<platform::UiScaler>(), nullptr);
  EXPECT_EQ(canvas->object().Get<platform::UiScaler>()->mode, platform::ScaleMode::ConstantPixelSize);
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), k);

  const platform::UiRect* canvasRect = canvas->object().Get<platform::UiRect>();
  const float w = static_cast<float>(platform::App::screenWidth), h = static_cast<float>(platform::App::screenHeight);
  std::vector<std::string> loose, off;
  int32_t checked = 0;
  for (platform::Button* b : canvas->object().GetAllInChildren<platform::Button>(true)) {
    SceneObject& o = b->object();
    if (o.Get<platform::BoxCollider>()) continue;
    const platform::UiRect* rect = o.Get<platform::UiRect>();
    ASSERT_NE(rect, nullptr) << PathOf(o);
    ++checked;
    const platform::UiRect* top = rect;
    while (const platform::UiRect* up = top->parentRect()) top = up;
    if (top != canvasRect) loose.push_back(PathOf(o));
    if (o.GetInParent<platform::Mask>(true)) continue;
    const platform::Rect r = rect->screenRect();
    if (r.x < 0 || r.y < 0 || r.xMax() > w || r.yMax() > h) off.push_back(PathOf(o));
  }
  EXPECT_GT(checked, 500);
  EXPECT_EQ(loose, std::vector<std::string>{});
  EXPECT_EQ(off, std::vector<std::string>{});
}

// A HUD button and the reward popup's button are drawn at k times their
// canvas size and offset from the screen's centre, so they keep their
// layout to each other; every shown HUD button takes a pick at its centre,
// and taps there open the notice's popup, take its reward and open the shop.
TEST_F(CityCanvasScale, AHudButtonAndAPopupButtonScaleTogetherAndTakeTapsAtTheirShownCentres) {
  LoadCity();
  game::InterfaceManager* hud = game::InterfaceManager::instance.get();
  game::NoticeManager* bar = game::NoticeManager::instance.get();
  game::TreasureBoxRewardHandler* popup = game::TreasureBoxRewardHandler::instance.get();
  game::ShopViewHandler* shop = game::ShopViewHandler::instance.get();
  ASSERT_TRUE(hud && bar && popup && shop && hud->shopButton);
  const float k = Canvas()->scaleFactor();
  const platform::Vec2 middle{static_cast<float>(platform::App::screenWidth) * 0.5f,
                              static_cast<float>(platform::App::screenHeight) * 0.5f};
  EXPECT_EQ(Unreachable(hud->object()), std::vector<std::string>{});

  const int32_t free = bar->getDisableNotice();
  ASSERT_GE(free, 0);
  bar->AddNoticeList(game::NoticeType::Levelup, 3);
  Frames(2);
  SceneObject& notice = bar->noticeButtons[static_cast<size_t>(free)]->object();
  ASSERT_TRUE(content::PlayerInput::IsOnTop(notice));
  ASSERT_TRUE(content::PlayerInput::PressButton(notice));
  Frames(60);  // the popup's opening
  ASSERT_TRUE(popup->group->activeInHierarchy());
  SceneObject* get = nullptr;
  for (platform::Button* b : popup->group->GetAllInChildren<platform::Button>())
    if (b->object().name() == "Get") get = &b->object();
  ASSERT_NE(get, nullptr);

  SceneObject& shopButton = hud->shopButton->object();
  for (SceneObject* o : {&shopButton, get}) {
    const platform::UiRect& rect = *o->Get<platform::UiRect>();
    const platform::Rect shown = rect.screenRect();
    EXPECT_NEAR(shown.width, rect.size().x * k, 0.01f) << o->name();
    EXPECT_NEAR(shown.height, rect.size().y * k, 0.01f) << o->name();
    const platform::Vec2 at = middle + CanvasCentre(rect) * k;
    EXPECT_NEAR(Centre(shown).x, at.x, 0.01f) << o->name();
    EXPECT_NEAR(Centre(shown).y, at.y, 0.01f) << o->name();
  }
  // The two screens' buttons: k times their distance on the canvas.
  const platform::Vec2 apart = Centre(get->Get<platform::UiRect>()->screenRect()) -
                               Centre(shopButton.Get<platform::UiRect>()->screenRect());
  const platform::Vec2 canvasApart =
      CanvasCentre(*get->Get<platform::UiRect>()) - CanvasCentre(*shopButton.Get<platform::UiRect>());
  EXPECT_NEAR(apart.x, canvasApart.x * k, 0.01f);
  EXPECT_NEAR(apart.y, canvasApart.y * k, 0.01f);

  const int32_t diamonds = game::GameData::diamond();
  EXPECT_EQ(Unreachable(*popup->group), std::vector<std::string>{});
  ASSERT_TRUE(content::PlayerInput::PressButton(*get));
  Frames(180);  // the diamonds fly in and land
  EXPECT_FALSE(popup->group->activeSelf());
  EXPECT_GT(game::GameData::diamond(), diamonds);

  ASSERT_TRUE(content::PlayerInput::IsOnTop(shopButton));
  ASSERT_TRUE(content::PlayerInput::PressButton(shopButton));
  Frames(60);
  EXPECT_TRUE(shop->isOpen());
  EXPECT_EQ(Unreachable(*shop->group), std::vector<std::string>{});
}

// The scale follows the screen each time the canvas data is enabled: on a
// screen 2274 pixels high the HUD is drawn at twice its canvas size and a
// tap at its button's new centre still picks it.
TEST_F(CityCanvasScale, TheScaleFollowsTheScreenEachTimeItIsEnabled) {
  LoadCity();
  platform::UiCanvas* canvas = Canvas();
  ASSERT_NE(canvas, nullptr);
  auto* data = canvas->object().Get<game::CanvasData>();
  ASSERT_NE(data, nullptr);
  game::InterfaceManager* hud = game::InterfaceManager::instance.get();
  ASSERT_TRUE(hud && hud->shopButton);
  SceneObject& shopButton = hud->shopButton->object();
  const platform::UiRect& rect = *shopButton.Get<platform::UiRect>();
  const int width = platform::App::screenWidth, height = platform::App::screenHeight;

  platform::App::screenWidth = 4044;
  platform::App::screenHeight = 2274;
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), static_cast<float>(height) / 1137.0f);  // until it runs again
  data->SetEnabled(false);
  data->SetEnabled(true);
  EXPECT_FLOAT_EQ(data->scaleFactorValue, 2.0f);
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.0f);
  const platform::Rect shown = rect.screenRect();
  EXPECT_NEAR(shown.width, rect.size().x * 2, 0.01f);
  EXPECT_NEAR(Centre(shown).x, 2022 + CanvasCentre(rect).x * 2, 0.01f);
  EXPECT_NEAR(Centre(shown).y, 1137 + CanvasCentre(rect).y * 2, 0.01f);
  EXPECT_TRUE(content::PlayerInput::IsOnTop(shopButton));

  platform::App::screenWidth = width;
  platform::App::screenHeight = height;
  data->SetEnabled(false);
  data->SetEnabled(true);
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), static_cast<float>(height) / 1137.0f);
}

}  // namespace
