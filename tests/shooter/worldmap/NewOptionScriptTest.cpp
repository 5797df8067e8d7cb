/*
 * The tests call the press and move handlers of two options pages and of the view-quality chooser
 * directly, then read the outcome from the user settings, the widgets and the camera effects. One
 * fixture serves them all and wires up the newer page; tests of the older page build their own,
 * either with two labels or complete through MakeOlderPage. Widgets are assigned before Setup
 * runs, since Setup copies the stored settings into them. Panels slide over time, so tests that
 * check where one comes to rest step the engine past the slide first.
 */
#include "shooter/worldmap/NewOptionScript.h"

#include <gtest/gtest.h>

#include "platform/device/Preferences.h"
#include "platform/core/App.h"
#include "platform/render/Camera.h"
#include "shooter/base/BaseFixture.h"
#include "shooter/run/BetterCameraManager.h"
#include "shooter/worldmap/CameraPPBDetector.h"
#include "shooter/worldmap/ScrollBarHandler.h"

namespace game {
namespace {

// The page is wired but Setup is not called, so a test can store its values first. The list of bar
// handlers stays empty until the test about the bar's fill adds one.
class Options : public testing::BaseState {
 protected:
  void SetUp() override {
    BaseState::SetUp();
    auto& obj = platform::SceneObject::Create("Options");
    page = &obj.Add<NewOptionScript>();
    page->MusicBar = platform::SceneObject::Create("Music", &obj).Add<platform::Scrollbar>();
    page->SoundBar = platform::SceneObject::Create("Sound", &obj).Add<platform::Scrollbar>();
    page->SenBar = platform::SceneObject::Create("Sen", &obj).Add<platform::Scrollbar>();
    page->SSAO_Tick = platform::SceneObject::Create("SSAO", &obj);
    page->Vbull_Tick = platform::SceneObject::Create("VBullet", &obj);
    page->Tick = platform::SceneObject::Create("EarthEye", &obj);
  }
  // The reference is to the stored row itself, so a value set through it is seen by the page, and
  // a press on the page is seen through it.
  UserSetting& Setting(int32_t id) { return *StaticHelper::GetUserSetting(id); }
  NewOptionScript* page = nullptr;
};

TEST_F(Options, TheBarsShowZeroVolumesWhileTheSoundIsOff) {
  StaticHelper::SetMusic(0.7f);
  StaticHelper::SetSound(0.4f);
  StaticHelper::SetMouseSen(0.3f);
  page->Setup();
  EXPECT_FLOAT_EQ(page->MusicBar->value(), 0.7f);
  EXPECT_FLOAT_EQ(page->SoundBar->value(), 0.4f);
  EXPECT_FLOAT_EQ(page->SenBar->value(), 0.3f);
  // With the sound off the bars show 0, but the stored volume stays at 0.7. Writing the shown zero
  // back would lose the player's volume.
  Setting(UserKey::SoundOption_Id).setIntValue(0);
  page->Setup();
  EXPECT_FLOAT_EQ(page->MusicBar->value(), 0.0f);
  EXPECT_FLOAT_EQ(page->SoundBar->value(), 0.0f);
  EXPECT_FLOAT_EQ(StaticHelper::MusicVolume(), 0.7f);
  // A moved bar still stores its value while the sound is off: the music volume becomes 0.25
  // although Setup last showed 0.
  page->MoveMusic(0.25f);
  page->MoveSen(0.9f);
  EXPECT_FLOAT_EQ(StaticHelper::MusicVolume(), 0.25f);
  EXPECT_FLOAT_EQ(StaticHelper::MouseSensitivity(), 0.9f);
}

TEST_F(Options, SwitchesToggleTheirRowsAndTicks) {
  Setting(UserKey::UsingSSAO).setIntValue(0);
  page->PressSSAO();
  EXPECT_EQ(Setting(UserKey::UsingSSAO).getIntValue(), 1);
  EXPECT_TRUE(page->SSAO_Tick->activeSelf());
  page->PressSSAO();
  EXPECT_EQ(Setting(UserKey::UsingSSAO).getIntValue(), 0);
  EXPECT_FALSE(page->SSAO_Tick->activeSelf());
  // A row holding 3 counts as on, so one press must give 0. A toggle that worked out 1 minus the
  // value would leave -2 here.
  Setting(UserKey::VisbleBullet).setIntValue(3);
  page->PressVBullet();
  EXPECT_EQ(Setting(UserKey::VisbleBullet).getIntValue(), 0);
  EXPECT_FALSE(page->Vbull_Tick->activeSelf());
  // This row was not set beforehand, so the press also shows that a fresh profile counts as off.
  page->PressEarthEye();
  EXPECT_EQ(Setting(UserKey::EarthEyeOption_Id).getIntValue(), 1);
  EXPECT_TRUE(page->Tick->activeSelf());
}

TEST_F(Options, ALanguageIsWrittenToTheRowAndThePreference) {
  page->PressLang(2);
  EXPECT_EQ(StaticHelper::GetLanguageId(), 2);
  // The fallback of -1 differs from the expected 2, so a preference that was not written cannot
  // pass.
  EXPECT_EQ(platform::Preferences::GetInt(UserKey::Lang_Perf, -1), 2);
}

}  // namespace
}  // namespace game

#include "shooter/worldmap/OptionScript.h"
#include "platform/core/Engine.h"
#include "platform/tweens/Tweens.h"
#include "profile/UserProfile.h"
#include "shooter/base/RealRoomScript.h"

namespace game {
namespace {

TEST_F(Options, TheOlderPagesSoundButtonSwitchesTheSound) {
  // Each label joins a title and a state: 10000043 is the sound title and 10000044 the music
  // title, 10000045 means on and 10000046 off. Using the id as the text makes a mixed-up pair
  // visible.
  for (int32_t id = 10000043; id <= 10000046; ++id) GameLanguageManager::languageMap[id] = "t" + std::to_string(id);
  auto& obj = platform::SceneObject::Create("OptionMenu");
  auto& older = obj.Add<OptionScript>();
  older.Sound_txt = platform::SceneObject::Create("S", &obj).Add<platform::Label>();
  older.Music_txt = platform::SceneObject::Create("M", &obj).Add<platform::Label>();
  Setting(UserKey::SoundOption_Id).setIntValue(1);
  // The music switch is kept in its row's double value, while the sound switch uses the integer
  // value. Setting the wrong one would leave the page reading something else.
  Setting(UserKey::MusicOption_Id).setDoubleValue(1);
  older.Setup();
  EXPECT_EQ(older.Sound_txt->text(), "t10000043 t10000045");
  older.PressSound();
  EXPECT_EQ(Setting(UserKey::SoundOption_Id).getIntValue(), 0);
  EXPECT_EQ(Setting(UserKey::MusicOption_Id).getDoubleValue(), 1);
  EXPECT_EQ(older.Sound_txt->text(), "t10000043 t10000046");
  older.PressMusic();
  EXPECT_EQ(Setting(UserKey::MusicOption_Id).getDoubleValue(), 0);
  EXPECT_EQ(older.Music_txt->text(), "t10000044 t10000046");
  older.PressChiTrad();
  EXPECT_EQ(StaticHelper::GetLanguageId(), 1);
}

// Both pointers are borrowed from the scene; after the page's exit has run they no longer point at
// anything.
struct OlderPage {
  platform::SceneObject* obj = nullptr;
  OptionScript* page = nullptr;
};

// This builds the older page with all three panels, their covers, the load box and the loading
// box. It comes back already active, with its panels in their starting state and Setup not yet
// called.
OlderPage MakeOlderPage() {
  auto& obj = platform::SceneObject::Create("OptionMenu");
  // The object stays off while its parts are attached, so that the page first becomes active with
  // every reference in place.
  obj.SetActive(false);
  auto& page = obj.Add<OptionScript>();
  // The return type is spelled out because a lambda would otherwise deduce a plain value and drop
  // the reference to the component in the scene.
  auto rect = [&obj](const char* name) -> platform::UiRect& {
    return platform::SceneObject::Create(name, &obj).Add<platform::UiRect>();
  };
  auto cover = [&obj](const char* name) -> platform::Image& {
    return platform::SceneObject::Create(name, &obj).Add<platform::Image>();
  };
  page.Scaler = rect("Scaler");
  page.ScalerII = rect("ScalerII");
  page.ScalerIII = rect("ScalerIII");
  page.BlackI = cover("BlackI");
  page.BlackII = cover("BlackII");
  page.BlackIII = cover("BlackIII");
  for (auto& c : page.Content) c = platform::SceneObject::Create("Content", &obj).Add<platform::Label>();
  page.Load_UI = platform::SceneObject::Create("Load_UI", &obj);
  // The text is a child of the loading box, so hiding the box hides it too.
  page.Load_Text = platform::SceneObject::Create("Load_Text", &*page.Load_UI).Add<platform::Label>();
  obj.SetActive(true);
  return {&obj, &page};
}

// Time advances in steps of a sixtieth of a second and may run over by one: 0.7 s takes at least
// 42 steps. Callers should leave some room around a limit.
void RunFor(float seconds) {
  for (float t = 0; t < seconds; t += 1.0f / 60.0f) platform::Engine::Step(1.0f / 60.0f);
}

TEST_F(Options, TheOlderPageSlidesInAndOutAndItsOpenerDestroysIt) {
  auto& room = platform::SceneObject::Create("Room").Add<RealRoomScript>();
  OlderPage older = MakeOlderPage();
  // The room holds the page, so this reference turning empty is how the test sees that the page is
  // gone.
  room.optionScript = *older.page;
  OptionScript& p = *older.page;
  EXPECT_EQ(p.Scaler->anchoredPosition(), (platform::Vec2{0, 2000}));
  EXPECT_EQ(p.ScalerIII->anchoredPosition(), (platform::Vec2{0, 2000}));
  EXPECT_TRUE(p.BlackI->object().activeSelf());
  EXPECT_FALSE(p.ScalerII->object().activeSelf());
  EXPECT_FALSE(p.BlackIII->object().activeSelf());
  EXPECT_FALSE(p.Load_UI->activeSelf());
  p.Setup();
  RunFor(0.7f);
  EXPECT_FLOAT_EQ(p.Scaler->anchoredPosition().y, 0.0f);
  EXPECT_FLOAT_EQ(p.BlackI->color().a, 0.4f);
  // The language panel comes in over it and goes again, its cover hidden after.
  p.PressLanguage();
  EXPECT_TRUE(p.ScalerIII->object().activeSelf());
  RunFor(0.7f);
  EXPECT_FLOAT_EQ(p.ScalerIII->anchoredPosition().y, 0.0f);
  p.PressChiSimp();
  EXPECT_EQ(StaticHelper::GetLanguageId(), 2);
  EXPECT_FLOAT_EQ(p.ScalerIII->anchoredPosition().y, 0.0f);  // a language leaves the panel open
  p.CloseLangauge();
  RunFor(0.7f);
  // A closed panel comes to rest at 1000, not at the 2000 it was created with, so the two states
  // must not be compared with one number.
  EXPECT_FLOAT_EQ(p.ScalerIII->anchoredPosition().y, 1000.0f);
  EXPECT_FALSE(p.BlackIII->object().activeSelf());
  // Exit waits for the slide before the base room drops the page.
  p.PressExit();
  // Straight after the press the page must still exist, or its slide out would have nothing to
  // move.
  EXPECT_TRUE(room.optionScript);
  RunFor(0.7f);
  EXPECT_FALSE(room.optionScript);
}

TEST_F(Options, TheOlderPagesLoadBoxShowsTheCloudProfileAndCancelDropsIt) {
  GameLanguageManager::languageMap[10000022] = "Floor";
  GameLanguageManager::languageMap[10000049] = "Level";
  GameLanguageManager::languageMap[10000056] = "Loading";
  // The stage name is looked up by prefix plus floor number, so floor 12 of the cloud profile must
  // give "Harbour".
  GameLanguageManager::languageMap[GameText::stageName_prefix + 12] = "Harbour";
  OlderPage older = MakeOlderPage();
  OptionScript& p = *older.page;
  UserProfile cloud;
  // The cloud profile starts as a copy of the player's own, and then the four shown values are
  // changed, so each text can only match if it was read from the cloud one.
  cloud.copyFrom(StaticHelper::GetUserProfile().get());
  cloud.setUserCurrentFloor(12);
  cloud.setUserLevel(7);
  cloud.setUserCoins(4321);
  cloud.setUserDiamond(55);
  const int32_t floorBefore = StaticHelper::GetUserProfile()->getUserCurrentFloor();
  p.CallLoadSaveMenu(cloud);
  ASSERT_TRUE(p.tempUp);
  EXPECT_EQ(p.Content[0]->text(), "Floor 12");
  EXPECT_EQ(p.Content[1]->text(), "Harbour");
  EXPECT_EQ(p.Content[2]->text(), "Level 7");
  EXPECT_EQ(p.Content[3]->text(), "4321");
  EXPECT_EQ(p.Content[4]->text(), "55");
  EXPECT_TRUE(p.ScalerII->object().activeSelf());
  EXPECT_TRUE(p.BlackII->object().activeSelf());
  RunFor(0.7f);
  EXPECT_FLOAT_EQ(p.ScalerII->anchoredPosition().y, 0.0f);
  p.PressCancelLoad();
  // Cancelling drops the waiting profile at once, before the box has finished sliding away.
  EXPECT_FALSE(p.tempUp);
  RunFor(0.7f);
  EXPECT_FLOAT_EQ(p.ScalerII->anchoredPosition().y, 1000.0f);
  EXPECT_FALSE(p.BlackII->object().activeSelf());
  // Showing and cancelling must leave the player's own profile as it was.
  EXPECT_EQ(StaticHelper::GetUserProfile()->getUserCurrentFloor(), floorBefore);
  // The loading dots run back and forth until closed.
  p.OpenLoading();
  EXPECT_TRUE(p.Load_UI->activeSelf());
  RunFor(0.05f);
  EXPECT_EQ(p.Load_Text->text(), "Loading .");
  // About 0.9 s have now passed since the box opened, and the text has grown from one dot to
  // three.
  RunFor(0.85f);
  EXPECT_EQ(p.Load_Text->text(), "Loading ...");
  p.CloseLoading();
  EXPECT_FALSE(p.Load_UI->activeSelf());
  // Hiding the box is not enough: the dots' tween has to be stopped too, or it would go on running
  // behind the closed box.
  EXPECT_FALSE(platform::Tweens::IsTweening(p.tweenId_Load));
}

TEST_F(Options, TheViewQualitySwitchDrivesTheCamerasPostProcessing) {
  auto& obj = platform::SceneObject::Create("Cameras");
  auto& chooser = obj.Add<CameraPPBDetector>();
  auto& cam = platform::SceneObject::Create("Cam", &obj);
  // The page is not given this chooser; its switch has to reach the cameras without help from the
  // test.
  chooser.CamList.emplace_back(cam.Add<platform::PostEffects>());
  chooser.Setup();
  EXPECT_FALSE(chooser.CamList[0]->enabled());
  page->PressSSAO();
  EXPECT_EQ(Setting(UserKey::UsingSSAO).getIntValue(), 1);
  EXPECT_TRUE(page->SSAO_Tick->activeSelf());
  EXPECT_TRUE(chooser.CamList[0]->enabled());
  page->PressSSAO();
  EXPECT_FALSE(chooser.CamList[0]->enabled());
}

TEST_F(Options, TheChooserAsksOnlyADeviceWithEnoughMemory) {
  auto& obj = platform::SceneObject::Create("Cameras");
  auto& panel = platform::SceneObject::Create("Chooser", &obj);
  auto& rect = panel.Add<platform::UiRect>();
  auto& chooser = obj.Add<CameraPPBDetector>();
  chooser.SSAOsetter_rect = rect;
  panel.SetActive(false);  // as creation leaves it in the scene
  chooser.CamList.emplace_back(platform::SceneObject::Create("Cam", &obj).Add<platform::PostEffects>());
  int starts = 0;
  chooser.onGoToTutor.Subscribe([&starts] { ++starts; });
  // The switch starts on, so the check that a small device leaves it alone could not pass on a row
  // that is 0 anyway.
  Setting(UserKey::UsingSSAO).setIntValue(1);
  // A small device: no question, no post-processing, the switch left alone.
  platform::App::systemMemorySize = 3500;
  // Too little memory must not hold up the story: the panel is skipped, the effects go off and the
  // start signal fires at once.
  chooser.OpenChooser();
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_FALSE(chooser.CamList[0]->enabled());
  EXPECT_EQ(Setting(UserKey::UsingSSAO).getIntValue(), 1);
  EXPECT_EQ(starts, 1);
  platform::App::systemMemorySize = 4096;
  // With 4096 the question opens and the start signal waits for the answer; the count stays at 1
  // until the button is pressed. The limit lies above 3500 and no higher than 4096.
  chooser.OpenChooser();
  EXPECT_TRUE(panel.activeSelf());
  EXPECT_EQ(starts, 1);
  chooser.PressNotUse_tutor();
  EXPECT_EQ(Setting(UserKey::UsingSSAO).getIntValue(), 0);
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_EQ(starts, 2);
}

TEST_F(Options, ABarsFillFollowsItsValueAndTheSetup) {
  auto& bar = platform::SceneObject::Create("Bar");
  auto& scroll = bar.Add<platform::Scrollbar>();
  auto& fill = bar.Add<platform::Image>();
  // The handler finds the image on its own object without being told, so the scrollbar and the
  // image are added before it.
  auto& handler = bar.Add<ScrollBarHandler>();
  EXPECT_EQ(handler.FillBar.get(), &fill);
  scroll.SetValue(0.25f);
  EXPECT_FLOAT_EQ(fill.fillAmount(), 0.25f);
  page->MusicBar = scroll;
  page->Handler.emplace_back(handler);
  StaticHelper::SetMusic(0.6f);
  // Setup moves the bar from 0.25 to the stored 0.6, and the fill must follow as it does when the
  // bar is moved directly.
  page->Setup();
  EXPECT_FLOAT_EQ(fill.fillAmount(), 0.6f);
}

TEST_F(Options, TheEarthEyeSwitchOpensAndClosesTheStreetCamerasView) {
  auto& cam = platform::SceneObject::Create("StreetCam").Add<BetterCameraManager>();
  BetterCameraManager::instance_Earth = cam;
  page->PressEarthEye();
  EXPECT_TRUE(page->Tick->activeSelf());
  // The open view shows as a scheduled call on the camera. Closing must cancel that call as well
  // as clear the tick and the row.
  EXPECT_TRUE(cam.IsScheduled("VarurAdar"));
  page->PressEarthEye();
  EXPECT_FALSE(page->Tick->activeSelf());
  EXPECT_FALSE(cam.IsScheduled("VarurAdar"));
  EXPECT_EQ(Setting(UserKey::EarthEyeOption_Id).getIntValue(), 0);
}

}  // namespace
}  // namespace game
