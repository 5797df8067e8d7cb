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
  Setting(UserKey::SoundOption_Id).setIntValue(0);
  page->Setup();
  EXPECT_FLOAT_EQ(page->MusicBar->value(), 0.0f);
  EXPECT_FLOAT_EQ(page->SoundBar->value(), 0.0f);
  EXPECT_FLOAT_EQ(StaticHelper::MusicVolume(), 0.7f);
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
  Setting(UserKey::VisbleBullet).setIntValue(3);
  page->PressVBullet();
  EXPECT_EQ(Setting(UserKey::VisbleBullet).getIntValue(), 0);
  EXPECT_FALSE(page->Vbull_Tick->activeSelf());
  page->PressEarthEye();
  EXPECT_EQ(Setting(UserKey::EarthEyeOption_Id).getIntValue(), 1);
  EXPECT_TRUE(page->Tick->activeSelf());
}

TEST_F(Options, ALanguageIsWrittenToTheRowAndThePreference) {
  page->PressLang(2);
  EXPECT_EQ(StaticHelper::GetLanguageId(), 2);
  EXPECT_EQ(platform::Preferences::GetInt(UserKey::Lang_Perf, -1), 2);
}

}  // namespace
}  // namespace game

#include "shooter/worldmap/OptionScript.h"

namespace game {
namespace {

TEST_F(Options, TheOlderPagesSoundButtonSwitchesTheSound) {
  for (int32_t id = 10000043; id <= 10000046; ++id) GameLanguageManager::languageMap[id] = "t" + std::to_string(id);
  auto& obj = platform::SceneObject::Create("OptionMenu");
  auto& older = obj.Add<OptionScript>();
  older.Sound_txt = platform::SceneObject::Create("S", &obj).Add<platform::Label>();
  older.Music_txt = platform::SceneObject::Create("M", &obj).Add<platform::Label>();
  Setting(UserKey::SoundOption_Id).setIntValue(1);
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

TEST_F(Options, TheViewQualitySwitchDrivesTheCamerasPostProcessing) {
  auto& obj = platform::SceneObject::Create("Cameras");
  auto& chooser = obj.Add<CameraPPBDetector>();
  auto& cam = platform::SceneObject::Create("Cam", &obj);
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
  Setting(UserKey::UsingSSAO).setIntValue(1);
  // A small device: no question, no post-processing, the switch left alone.
  platform::App::systemMemorySize = 3500;
  chooser.OpenChooser();
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_FALSE(chooser.CamList[0]->enabled());
  EXPECT_EQ(Setting(UserKey::UsingSSAO).getIntValue(), 1);
  EXPECT_EQ(starts, 1);
  platform::App::systemMemorySize = 4096;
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
  auto& handler = bar.Add<ScrollBarHandler>();
  EXPECT_EQ(handler.FillBar.get(), &fill);
  scroll.SetValue(0.25f);
  EXPECT_FLOAT_EQ(fill.fillAmount(), 0.25f);
  page->MusicBar = scroll;
  page->Handler.emplace_back(handler);
  StaticHelper::SetMusic(0.6f);
  page->Setup();
  EXPECT_FLOAT_EQ(fill.fillAmount(), 0.6f);
}

TEST_F(Options, TheEarthEyeSwitchOpensAndClosesTheStreetCamerasView) {
  auto& cam = platform::SceneObject::Create("StreetCam").Add<BetterCameraManager>();
  BetterCameraManager::instance_Earth = cam;
  page->PressEarthEye();
  EXPECT_TRUE(page->Tick->activeSelf());
  EXPECT_TRUE(cam.IsScheduled("VarurAdar"));
  page->PressEarthEye();
  EXPECT_FALSE(page->Tick->activeSelf());
  EXPECT_FALSE(cam.IsScheduled("VarurAdar"));
  EXPECT_EQ(Setting(UserKey::EarthEyeOption_Id).getIntValue(), 0);
}

}  // namespace
}  // namespace game
