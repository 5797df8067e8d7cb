#include "profile/CloudSaveManager.h"

#include "city/screens/LoadingViewHandler.h"
#include "platform/core/App.h"
#include "profile/UserProfile.h"
#include "shooter/worldmap/NewOptionScript.h"

namespace game {

void CloudSaveManager::CallSave() {
  if (!isOpened) {
    ShowUp();
  } else {
    isOpened = false;
  }
}

void CloudSaveManager::UploadSaveToCloud() {
  if (platform::App::platform != platform::RuntimePlatform::IPhonePlayer) return;
  if (CloudSave_IOS* ios = save_IOS.get()) ios->UploadSaveToCloud();
}

void CloudSaveManager::GameDataLoaded(const std::shared_ptr<UserProfile>& up, const std::function<void()>&) {
  NewOptionScript* options = NewOptionScript::GetInstance();
  if (options != nullptr && up) options->SetLoadSaveBox(*up);
}

void CloudSaveManager::CloseLoading() {
  if (LoadingViewHandler* loading = LoadingViewHandler::instance.get()) loading->DisableConnectingLoading();
}

}  // namespace game
