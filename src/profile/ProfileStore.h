#pragma once
// The profile store: holds the one current player profile for the whole run
// (main thread only), turns it into save bytes and back, and is the save and
// load entry point of the whole game. The game calls it as StaticHelper
// (rules/StaticHelper.h adds the shooter facade); the layers below the rules
// call it by this name.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Routine.h"
#include "platform/device/DateTime.h"
#include "data/IContent.h"

namespace platform {
class Component;
}

namespace game {

class UserCity;
class UserProfile;
class UserSetting;
class UserShop;
class UserWeapon;

struct ProfileStore {
  inline static std::map<std::string, std::shared_ptr<IContent>, std::less<>> staticDataDictionary;

  static constexpr std::string_view kMainSaveFile = "savedGames";
  static constexpr std::string_view kBackupSaveFile = "savedGamesBackup";
  static constexpr std::string_view kPasswordParameters = "?encrypt=true&password=";

  // Stores the record under the key, replacing what was there.
  static void PutValue(std::shared_ptr<IContent> value, std::string_view key);
  static std::shared_ptr<IContent> GetValue(std::string_view key);
  // Nothing before a profile was loaded or created.
  static std::shared_ptr<UserProfile> GetUserProfile();
  // The same profile without taking a share of it, for reads every frame:
  // valid until the next change. Change the dictionary only by PutValue or clear().
  static UserProfile* CurrentUserProfile();
  static void UpdateUserProfile(std::shared_ptr<UserProfile> profile);
  // A profile with the record's defaults, made current. Not saved: a
  // defaults-only profile must never become the saved one, so its first save
  // comes once the shooter fill and the city build have completed it.
  static std::shared_ptr<UserProfile> CreateNewProfile();

  // The current profile's save bytes; throws when there is none or it cannot be written.
  static std::vector<uint8_t> UserProfileToByteArray();
  // The profile in the bytes, or nothing when they do not decode to one.
  static std::shared_ptr<UserProfile> ByteArrayToUserProfile(std::span<const uint8_t> arrBytes);

  // The save folder, ending in "/".
  static std::string SaveFilePath();
  // The save-file store's address of a file: folder, name, parameters, password.
  static std::string SaveAddress(std::string_view folder, std::string_view file, std::string_view password);

  // Asks the save manager for a save of the main file; never throws (failures are logged).
  static void SaveUserProfile_Locally();
  // The main file, else the backup; true when a profile was loaded and made current.
  static bool LoadUserProfile_Locally();
  // Which file the last LoadUserProfile_Locally took the profile from.
  enum class LoadSource { None, MainFile, BackupFile };
  inline static LoadSource lastLoadSource = LoadSource::None;

};

}  // namespace game
