/*
 * Tests the map screen and three small canvas helpers on the shared screens fixture. Opening the
 * map closes another top screen and moves the camera edge over some frames; its reset pays special
 * points by floor at once, while the return to floor 1 waits for the next-day screen. The last
 * test stands apart and checks scaling by screen height, a font switch over a tree of labels, and
 * reward boxes that leave the point balance alone.
 */
#include "ScreensFixture.h"
#include "city/screens/CanvasData.h"
#include "city/screens/ChangeTextFontManager.h"
#include "city/screens/MapRewardBoxHandler.h"
#include "city/screens/MapViewHandler.h"
#include "platform/ui/UiScaler.h"

namespace game::testing {
namespace {

class MapScreen : public ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    map = &Make<MapViewHandler>("map");
    map->group = &platform::SceneObject::Create("mapGroup");
    map->group->SetActive(false);
    map->frame = Make<platform::UiRect>("frame");
    map->specialPointReward = Make<platform::Label>("reward");
    Hud();
  }
  MapViewHandler* map = nullptr;
};

TEST_F(MapScreen, OpensAndClosesByItsOwnButton) {
  map->CloseMenuButton();  // not shown: nothing
  Frames(10);
  EXPECT_FLOAT_EQ(CameraEdge(), 0);
  SettingsGroup().SetActive(true);  // another top screen is open
  map->OpenMenuButton();
  // The height is set within the open call itself, before a frame has passed.
  EXPECT_FLOAT_EQ(map->frame->sizeDelta().y, 750);
  EXPECT_FALSE(SettingsGroup().activeSelf());  // the map took its place
  Frames(10);
  EXPECT_FLOAT_EQ(CameraEdge(), 0);
  map->CloseMenuButton();
  Frames(10);
  EXPECT_FALSE(map->group->activeSelf());
  map->OpenMenuButton();
  Frames(10);
  EXPECT_FLOAT_EQ(map->frame->sizeDelta().y, 750);
  // On this second open the settings screen is already closed and the camera edge reaches 0.5;
  // after the open that replaced that screen, the edge stayed at 0.
  EXPECT_FLOAT_EQ(CameraEdge(), 0.5f);
  // The untyped close leaves the map open: only its own button closes it.
  Hud().CloseTopUIInterface();
  Frames(10);
  EXPECT_TRUE(map->group->activeSelf());
}

TEST_F(MapScreen, TheResetGrantsWhatTheScreenShows) {
  // The reward for floor n is n * (n - 1) / 2: floor 5 gives 5 * 4 / 2 = 10 and floor 10 gives 10
  // * 9 / 2 = 45.
  const std::pair<int32_t, int32_t> cases[] = {{1, 0}, {2, 1}, {5, 10}, {10, 45}};
  for (auto [floor, reward] : cases) {
    Floor(floor);
    map->Refresh();
    EXPECT_EQ(map->specialPointReward->text(), std::to_string(reward)) << floor;
  }
  content::BuildCityBattleScreens(platform::SceneObject::Create("road"));
  Floor(5);
  const int32_t chips = GameData::specialPoint();
  map->ResetButton();
  EXPECT_EQ(GameData::specialPoint() - chips, 10);
  // Taps while the next-day screen fades in, the floor not yet back, pay nothing more.
  for (int i = 0; i < 3; ++i) {
    Frames(5);
    EXPECT_EQ(GameData::currentFloor(), 5);
    map->ResetButton();
  }
  EXPECT_EQ(GameData::specialPoint() - chips, 10);
  // The next-day screen takes the player back to the first city once it has faded in.
  Frames(180);
  EXPECT_EQ(GameData::currentFloor(), 1);
  map->ResetButton();  // floor 1: nothing
  EXPECT_EQ(GameData::specialPoint() - chips, 10);
}

TEST_F(MapScreen, CanvasScaleFontSwitchAndRewardBoxes) {
  const int height = platform::App::screenHeight;
  platform::App::screenHeight = 2274;
  auto& canvas = platform::SceneObject::Create("canvas");
  auto& scaler = canvas.Add<platform::UiScaler>();
  auto& data = canvas.Add<CanvasData>();
  data.Refresh();
  EXPECT_FLOAT_EQ(data.scaleFactorValue, 2.0f);
  EXPECT_EQ(scaler.mode, platform::ScaleMode::ConstantPixelSize);
  EXPECT_FLOAT_EQ(scaler.scaleFactor, 2.0f);
  // The height is static state shared with other tests, so the saved value goes back.
  platform::App::screenHeight = height;

  auto& root = platform::SceneObject::Create("texts");
  auto& fonts = root.Add<ChangeTextFontManager>();
  auto& a = platform::SceneObject::Create("a", &root).Add<platform::Label>();
  auto& hidden = platform::SceneObject::Create("b", &root);
  hidden.SetActive(false);
  auto& b = platform::SceneObject::Create("c", &hidden).Add<platform::Label>();
  // Collects both labels, the one below an inactive object too; with no font chosen yet, their
  // font name stays.
  fonts.ChangeFontButton();
  EXPECT_EQ(fonts.texts.size(), 2u);
  EXPECT_EQ(a.fontName, "Default");
  fonts.font = "Bold";
  fonts.ChangeFontButton();
  EXPECT_EQ(a.fontName, "Bold");
  EXPECT_EQ(b.fontName, "Bold");
  fonts.ClearButton();
  EXPECT_TRUE(fonts.texts.empty());

  auto& boxes = Make<MapRewardBoxHandler>("boxes");
  auto& box = Make<MapRewardBoxData>("box");
  box.index = 3;
  boxes.boxes.emplace_back(box);
  const int32_t chips = GameData::specialPoint();
  box.StartButton();
  boxes.RefreshMapRewardBoxes();
  EXPECT_EQ(GameData::specialPoint(), chips);
  EXPECT_EQ(box.index, 3);
}

}  // namespace
}  // namespace game::testing
