#pragma once
// The scene singleton behind the option screens' cloud buttons. No cloud
// service exists: uploading makes the bytes on iPhone and drops them, loading
// does nothing, and nothing calls GameDataLoaded or CloseLoading.
#include <functional>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "profile/CloudSave_An.h"
#include "profile/CloudSave_IOS.h"

namespace game {

class UserProfile;

class CloudSaveManager : public platform::Component {
 public:
  inline static platform::Ref<CloudSaveManager> instance;

  platform::Ref<CloudSave_An> save_AN;
  platform::Ref<CloudSave_IOS> save_IOS;
  bool isOpened = false;

  void OnCreate() override { instance = this; }

  static CloudSaveManager* GetInstance() { return instance.get(); }
  // The instance for a cloud button; a scene without one is a wiring error,
  // logged, and the button does nothing.
  static CloudSaveManager* Required();
  void CallSave();
  void ShowUp() { isOpened = true; }
  void FadeOutBoard() { isOpened = false; }
  void UploadSaveToCloud();
  void LoadSaveFromCloud() {}
  // Hands the profile to the option screen's load box; ok_action is not used.
  void GameDataLoaded(const std::shared_ptr<UserProfile>& up, const std::function<void()>& ok_action);
  // Hides the "connecting" overlay.
  void CloseLoading();
};

}  // namespace game
