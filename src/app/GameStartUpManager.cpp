#include "app/GameStartUpManager.h"

#include "app/AppKeys.h"
#include "platform/core/App.h"
#include "platform/core/SceneObject.h"
#include "platform/tweens/Tweens.h"
#include "profile/FPSData.h"
#include "profile/GameData.h"
#include "rules/StaticHelper.h"
#include "tables/GameDatabase.h"
#include "tables/shooter/VelkDatabase.h"
#include "fx/texts/GameLanguageManager.h"

namespace game {

void GameStartUpManager::OnCreate() {
  instance = this;
  platform::KeepAcrossScenes(object());
  platform::App::targetFrameRate = 60;
  // Tables first: the profile's refresh and set-up read them.
  GameDatabase::Init();
  VelkDatabase::Init();
  platform::Tweens::SetCapacity(AppKeys::TweenPoolSize);
  if (platform::App::isMobilePlatform()) platform::App::sleepTimeout = platform::SleepTimeout::NeverSleep;

  if (StaticHelper::LoadUserProfile_Locally()) {
    profileSource = ProfileSource::Loaded;
    FPSData::RefreshProfile();
    GameData::LoadSave();  // sends "BasicDataEvent" and saves
  } else {
    profileSource = ProfileSource::Created;
    // Not saved yet: its first save comes from GameData::LoadSave, once the
    // profile is complete.
    StaticHelper::CreateNewProfile();
    FPSData::OpenNewProfile();
    GameLanguageManager::DetectAndSetupLanguage();
    GameData::LoadSave();
  }
}

void GameStartUpManager::OnAppQuit() {
  if (quitSaved_) return;
  quitSaved_ = true;
  StaticHelper::SaveUserProfile_Locally();
}

}  // namespace game
