/*
 * Connects the option page's widgets to the stored settings and guards the replacement of the
 * running profile by one from the cloud. Setup copies stored values into the widgets, while the
 * Move and Press methods write a changed value first and then tell the camera, player or text
 * component that depends on it. A cloud profile arrives through a notice, waits in tempUp, and is
 * either dropped by cancel or taken over by confirm, which ends the application.
 */
#include "shooter/worldmap/NewOptionScript.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "data/UserSetting.h"
#include "fx/SoundHandler.h"
#include "fx/texts/GameLanguageManager.h"
#include "fx/texts/GameText.h"
#include "platform/core/App.h"
#include "platform/device/Preferences.h"
#include "profile/CloudSaveManager.h"
#include "profile/SaveDataManager.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"
#include "rules/StaticHelper.h"
#include "rules/VelkUtils.h"
#include "shooter/run/BetterCameraManager.h"
#include "shooter/run/PlayerController.h"
#include "shooter/worldmap/CameraPPBDetector.h"

namespace game {
namespace {

UserSetting& Setting(int32_t id) { return *StaticHelper::GetUserSetting(id); }

}  // namespace

void NewOptionScript::OnCreate() {
  instance = this;
  Show(ScalerII, false);
  Show(LoadSaveBox, false);
  Show(LoadingMark, false);
  Show(EarthEyeDes, false);
  // The static instance names the page created last, so with several pages subscribed only that
  // one opens its box.
  ProfileNotices::cloudProfileLoaded.Subscribe(*this, [this](const UserProfile& up) {
    if (GetInstance() == this) SetLoadSaveBox(up);
  });
}

void NewOptionScript::Setup() {
  // With sound off both volume bars show 0, but the stored volumes are not written here and return
  // once sound is on.
  bool soundOn = StaticHelper::haveSound();
  if (auto* b = MusicBar.get()) b->SetValueWithoutNotify(soundOn ? StaticHelper::MusicVolume() : 0.0f);
  if (auto* b = SoundBar.get()) b->SetValueWithoutNotify(soundOn ? StaticHelper::SoundVolume() : 0.0f);
  if (auto* b = SenBar.get()) b->SetValueWithoutNotify(StaticHelper::MouseSensitivity());
  int32_t lang = StaticHelper::GetLanguageId();
  for (size_t i = 0; i < LangageBtn.size(); ++i) {
    if (auto* b = LangageBtn[i].get()) b->ChangeSprite(static_cast<int32_t>(i) == lang ? 1 : 0);
  }
  Show(SSAO_Tick, Setting(UserKey::UsingSSAO).getIntValue() > 0);
  // The bars were set without notice: their fills follow here.
  for (auto& h : Handler)
    if (auto* p = h.get()) p->Refresh();
}

void NewOptionScript::MoveMusic(float f) {
  StaticHelper::SetMusic(f);
  SoundHandler::SetMusicVolume(f);
}

void NewOptionScript::MoveSound(float f) { StaticHelper::SetSound(f); }
void NewOptionScript::MoveSen(float f) { StaticHelper::SetMouseSen(f); }

void NewOptionScript::SetLanguage(int32_t id) {
  // Both stores hold the new id before ChangeLanguage runs, so the reload cannot meet the old one
  // in either.
  Setting(UserKey::LanguageStatus).setDoubleValue(id);
  platform::Preferences::SetInt(UserKey::Lang_Perf, id);
  if (auto* texts = GameLanguageManager::instance.get()) texts->ChangeLanguage();
}

void NewOptionScript::PressLang(int32_t id) {
  SoundHandler::BtnSound();
  SetLanguage(id);
}

bool NewOptionScript::ToggleSwitch(int32_t settingId) {
  UserSetting& row = Setting(settingId);
  // Any value below 1 counts as off, so 0 and -3 both become 1, while 1 and 2 both become 0.
  row.setIntValue(row.getIntValue() < 1 ? 1 : 0);
  return row.getIntValue() >= 1;
}

void NewOptionScript::PressSSAO() {
  Show(SSAO_Tick, ToggleSwitch(UserKey::UsingSSAO));
  if (auto* cams = CameraPPBDetector::GetInstance().get()) cams->Setup();
}

void NewOptionScript::PressVBullet() {
  Show(Vbull_Tick, ToggleSwitch(UserKey::VisbleBullet));
  if (auto* p = PlayerController::GetInstance().get()) p->SetBulletTail();
}

void NewOptionScript::PressEarthEye() {
  const bool on = ToggleSwitch(UserKey::EarthEyeOption_Id);
  Show(Tick, on);
  if (auto* cam = BetterCameraManager::GetInstance_Earth().get()) {
    if (on) cam->OpenEarthEye();
    else cam->CloseEarthEye();
  }
}

void NewOptionScript::PressUpload() {
  SoundHandler::BtnSound();
  if (auto* cloud = CloudSaveManager::Required()) cloud->UploadSaveToCloud();
}

void NewOptionScript::PressDownload() {
  SoundHandler::BtnSound();
  if (auto* cloud = CloudSaveManager::Required()) cloud->LoadSaveFromCloud();
}

void NewOptionScript::SetLoadSaveBox(const UserProfile& up) {
  // The reference belongs to the caller, so a separate object is filled for the time until the
  // player answers. A second offer replaces the one still waiting.
  tempUp = std::make_shared<UserProfile>();
  tempUp->copyFrom(&up);
  Show(LoadSaveBox, true);
  // The play time is looked up in the offered profile's own map, because Setting() does not take a
  // profile to read from. A missing or null row counts as 0.
  auto row = up.getUserSettingMap()->find(UserKey::Time_HourGone);
  double played = row == up.getUserSettingMap()->end() || !row->second ? 0.0 : row->second->getDoubleValue();
  // The negated test also catches NaN, which fails every ordered comparison, so NaN and -5 both
  // become 0. The cap of 9.0e15 below keeps infinity out of the cast to float.
  if (!(played > 0)) played = 0;
  const std::string texts[] = {
      "Lv." + std::to_string(up.getUserLevel()),
      up.getUserDisplayName(),
      GameText::LangMap(15000032) + ":" + std::to_string(up.getUserCurrentFloor()),
      std::to_string(up.getUserCoins()),
      std::to_string(up.getUserDiamond()),
      VelkUtils::SecondToTime(static_cast<float>(std::min(played, 9.0e15)), 0),
  };
  // Texts and labels are paired by position, and the shorter list ends the loop, so reordering one
  // needs the same change in the other.
  for (size_t i = 0; i < Text_List.size() && i < std::size(texts); ++i) {
    if (platform::Label* label = Text_List[i].get()) label->SetText(texts[i]);
  }
}

// The order matters: the save must follow UpdateUserProfile to contain the new profile, and
// quitting must come last. The caller's pointer is taken by reference and emptied, so a second
// confirm returns at the null check.
void NewOptionScript::TakeLoadedProfileAndQuit(std::shared_ptr<UserProfile>& loaded) {
  if (!loaded) return;
  StaticHelper::UpdateUserProfile(loaded);
  loaded = nullptr;
  SaveDataManager::SaveGame_Now();
  // Quitting waits for the save file to be written completely.
  SaveDataManager::WaitForWriters();
  platform::App::Quit();
}

void NewOptionScript::PressConfirmLoad() {
  SoundHandler::BtnSound();
  TakeLoadedProfileAndQuit(tempUp);
}

void NewOptionScript::PressCancelLoad() {
  SoundHandler::BtnSound();
  // Without the held copy, a later PressConfirmLoad changes nothing.
  tempUp = nullptr;
  Show(LoadSaveBox, false);
}

}  // namespace game
