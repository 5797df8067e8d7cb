#pragma once
// The profile's sound and music switches and volumes as the sound facade
// reads them: settings rows 302 (sound) and 301 (music), integer value above
// 0 for on, double value for the volume. Before a profile exists (or while a
// row is missing) both count as on at full volume, so start-up sounds are
// not lost.
#include <cstdint>
#include <memory>

#include "profile/StaticHelper.h"
#include "profile/UserKey.h"
#include "profile/UserProfile.h"

namespace game {

struct SoundSwitches {
  static std::shared_ptr<UserSetting> Row(int32_t id) {
    auto profile = StaticHelper::GetUserProfile();
    if (!profile) return nullptr;
    const auto& map = *profile->getUserSettingMap();
    auto it = map.find(id);
    return it == map.end() ? nullptr : it->second;
  }
  static bool haveSound() {
    auto row = Row(UserKey::SoundOption_Id);
    return !row || row->getIntValue() > 0;
  }
  static float SoundVolume() {
    auto row = Row(UserKey::SoundOption_Id);
    return row ? static_cast<float>(row->getDoubleValue()) : 1.0f;
  }
  static bool haveMusic() {
    auto row = Row(UserKey::MusicOption_Id);
    return !row || row->getIntValue() > 0;
  }
  static float MusicVolume() {
    auto row = Row(UserKey::MusicOption_Id);
    return row ? static_cast<float>(row->getDoubleValue()) : 1.0f;
  }
};

}  // namespace game
