// The save file after decryption, through the start-up's own load: the profile
// decode, then the refresh and the build every loaded profile goes through.
// A file that does not decode is no profile (the start-up makes a new one);
// one that decodes must load without fault.
#include <cstddef>
#include <cstdint>
#include <span>

#include "FuzzSetup.h"
#include "profile/FPSData.h"
#include "profile/GameData.h"
#include "profile/UserProfile.h"
#include "rules/StaticHelper.h"
#include "tables/GameDatabase.h"
#include "tables/shooter/VelkDatabase.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    fuzz::QuietEngine();
    game::GameDatabase::Init();
    game::VelkDatabase::Init();
    return true;
  }();
  (void)ready;
  auto profile = game::StaticHelper::ByteArrayToUserProfile(std::span(data, size));
  if (profile) {
    // No save manager exists here, so the load's closing save writes nothing.
    game::StaticHelper::UpdateUserProfile(profile);
    game::FPSData::RefreshProfile();
    game::GameData::LoadSave();
  }
  game::StaticHelper::staticDataDictionary.clear();
  fuzz::AfterInput();
  return 0;
}
