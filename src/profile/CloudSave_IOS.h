#pragma once
// The iPhone cloud-save object. Uploading produces the profile's save bytes
// and sends them nowhere; loading does nothing.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

namespace game {

class CloudSave_IOS : public platform::Component {
 public:
  bool initSuccess = false;
  platform::Ref<platform::Image> imageRef;

  void init(platform::Ref<platform::Image> img) { imageRef = img; }
  // Makes the bytes (a failure to make them is logged) and returns true.
  bool UploadSaveToCloud();
  void LoadSavedGames() {}
  void OnCloundDataChangedAction() {}
  void OnDestroyed() override {}
};

}  // namespace game
