#include "profile/CloudSave_IOS.h"

#include "data/Debug.h"
#include "profile/ProfileStore.h"

namespace game {

bool CloudSave_IOS::UploadSaveToCloud() {
  try {
    std::vector<uint8_t> bytes = ProfileStore::UserProfileToByteArray();
    (void)bytes;  // no cloud service: the bytes go nowhere
  } catch (const std::exception& e) {
    // Without a current profile there is nothing to make; never let it out of a button.
    Debug::LogError(e);
  }
  return true;
}

}  // namespace game
