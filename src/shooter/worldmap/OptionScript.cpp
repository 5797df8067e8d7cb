#include "shooter/worldmap/OptionScript.h"

#include "data/UserSetting.h"
#include "fx/SoundHandler.h"
#include "fx/texts/GameText.h"
#include "platform/base/TextFormat.h"
#include "profile/CloudSaveManager.h"
#include "profile/UserKey.h"
#include "rules/StaticHelper.h"
#include "shooter/base/RealRoomScript.h"
#include "shooter/worldmap/NewOptionScript.h"

namespace game {
namespace {

UserSetting& Setting(int32_t id) { return *StaticHelper::GetUserSetting(id); }

std::string Pair(int32_t a, int32_t b) {
  return platform::TextFormat::Format("{0} {1}", {GameText::LangMap(a), GameText::LangMap(b)});
}

}  // namespace

void OptionScript::setAudio() {
  // The sound button shows the sound switch (row 302), the music button the
  // music volume of row 301.
  bool soundOn = Setting(UserKey::SoundOption_Id).getIntValue() >= 1;
  if (auto* i = Sound_icon.get()) i->ChangeSprite(soundOn ? 0 : 1);
  if (auto* t = Sound_txt.get()) t->SetText(Pair(10000043, soundOn ? 10000045 : 10000046));
  bool musicOn = Setting(UserKey::MusicOption_Id).getDoubleValue() > 0;
  if (auto* i = Music_icon.get()) i->ChangeSprite(musicOn ? 0 : 1);
  if (auto* t = Music_txt.get()) t->SetText(Pair(10000044, musicOn ? 10000045 : 10000046));
}

void OptionScript::PressSound() {
  SoundHandler::BtnSound();
  NewOptionScript::ToggleSwitch(UserKey::SoundOption_Id);
  setAudio();
}

void OptionScript::PressMusic() {
  SoundHandler::BtnSound();
  UserSetting& music = Setting(UserKey::MusicOption_Id);
  if (music.getDoubleValue() <= 0) {
    music.setDoubleValue(1);
    SoundHandler::PlayBackgroundMusic(30000);
  } else {
    music.setDoubleValue(0);
    SoundHandler::StopBackgroundMusic();
  }
  setAudio();
}

void OptionScript::PressSave() {
  SoundHandler::BtnSound();
  if (auto* cloud = CloudSaveManager::GetInstance()) cloud->UploadSaveToCloud();
}

void OptionScript::PressLoad() {
  SoundHandler::BtnSound();
  if (auto* cloud = CloudSaveManager::GetInstance()) cloud->LoadSaveFromCloud();
}

void OptionScript::PressEnglish() { NewOptionScript::SetLanguage(0); }
void OptionScript::PressChiTrad() { NewOptionScript::SetLanguage(1); }
void OptionScript::PressChiSimp() { NewOptionScript::SetLanguage(2); }

void OptionScript::PressExit() {
  SoundHandler::BtnSound();
  if (auto* room = RealRoomScript::GetInstance().get()) {
    room->KillOption();
  } else {
    platform::Destroy(object());
  }
}

}  // namespace game
