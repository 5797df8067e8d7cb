#include "app/GameStartUpManager.h"

#include "app/AppKeys.h"
#include "platform/App.h"
#include "platform/SceneObject.h"
#include "platform/Tweens.h"
#include "profile/FPSData.h"
#include "profile/GameData.h"
#include "profile/StaticHelper.h"
#include "profile/UserProfile.h"
#include "tables/GameDatabase.h"
#include "tables/shooter/VelkDatabase.h"
#include "tables/texts/GameLanguageManager.h"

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
    // Made current without a save: a profile is saved only once it is
    // complete (GameData::LoadSave saves it), so an interrupted first start
    // never leaves a bare profile on disk.
    StaticHelper::UpdateUserProfile(std::make_shared<UserProfile>());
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
