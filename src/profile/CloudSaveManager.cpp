/*
 * Passes uploads to the iPhone object and reports load results as ProfileNotices events, so it
 * needs no link to the screens.
 */
#include "profile/CloudSaveManager.h"

#include "platform/base/Log.h"
#include "platform/core/App.h"
#include "profile/UserProfile.h"
#include "profile/ProfileNotices.h"

namespace game {

void CloudSaveManager::CallSave() {
  if (!isOpened) {
    ShowUp();
  } else {
    isOpened = false;
  }
}

CloudSaveManager* CloudSaveManager::Required() {
  CloudSaveManager* cloud = instance.get();
  if (!cloud) platform::Log::Error("CloudSaveManager: the scene holds no cloud save object; the cloud button does nothing");
  return cloud;
}

// Other platforms return before save_IOS is looked at, and an unset reference is skipped silently.
void CloudSaveManager::UploadSaveToCloud() {
  if (platform::App::platform != platform::RuntimePlatform::IPhonePlayer) return;
  if (CloudSave_IOS* ios = save_IOS.get()) ios->UploadSaveToCloud();
}

// The notice carries a reference, so a null profile raises nothing.
void CloudSaveManager::GameDataLoaded(const std::shared_ptr<UserProfile>& up, const std::function<void()>&) {
  if (up) ProfileNotices::cloudProfileLoaded.Raise(*up);
}

void CloudSaveManager::CloseLoading() {
  ProfileNotices::cloudLoadingClosed.Raise();
}

}  // namespace game
