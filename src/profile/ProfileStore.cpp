#include "profile/ProfileStore.h"

#include <filesystem>
#include <optional>
#include <system_error>
#include <typeinfo>

#include "data/Debug.h"
#include "platform/base/Log.h"
#include "platform/core/App.h"
#include "platform/device/SaveStore.h"
#include "platform/device/Settings.h"
#include "profile/GameKey.h"
#include "profile/ProfileSaveFormat.h"
#include "profile/SaveDataManager.h"
#include "profile/UserProfile.h"

namespace game {
namespace {

constexpr std::string_view kProfileKey = GameKey::GameSettingKey::StaticHelper_UserProfile;

// The dictionary changes only through PutValue or by being cleared, so the
// last profile read stays right while no PutValue came since and the
// dictionary is not empty: the per-frame reads skip the key search.
uint64_t dictionaryChanges = 0;
struct ProfileRead {
  uint64_t changes = ~uint64_t{0};
  UserProfile* profile = nullptr;
};
ProfileRead lastProfileRead;

// Reads and decodes one save file; nothing on any failure (no log: an
// unreadable save counts as no profile).
std::shared_ptr<UserProfile> LoadFrom(const std::string& address) {
  try {
    // No existence check first: a missing file is a failed read, one file
    // system call fewer on every start.
    platform::BytesResult read = platform::SaveStore::Read(address);
    if (!read) return nullptr;
    return ProfileStore::ByteArrayToUserProfile(read.bytes);
  } catch (...) {
    return nullptr;
  }
}

// Keeps an unreadable save under a name of its own in the same folder, so no
// later save can overwrite what may still be recovered. Gives the kept name,
// or nothing when the file could not be moved (that is logged here).
std::optional<std::string> MoveAside(const std::string& address) {
  platform::SaveAddress parsed = platform::SaveStore::ParseAddress(address);
  if (!parsed.ok) return std::nullopt;
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path from(parsed.path);
  for (int n = 1; n < 10000; ++n) {
    fs::path to = from;
    to += ".unreadable-" + std::to_string(n);
    if (fs::exists(to, ec)) continue;
    fs::rename(from, to, ec);
    if (ec) {
      Debug::LogError("The save file " + from.filename().string() +
                      " cannot be read, and it could not be kept aside: " + ec.message());
      return std::nullopt;
    }
    return to.filename().string();
  }
  Debug::LogError("The save file " + from.filename().string() + " cannot be read, and no free name was left to keep it");
  return std::nullopt;
}

}  // namespace

void ProfileStore::PutValue(std::shared_ptr<IContent> value, std::string_view key) {
  ++dictionaryChanges;
  auto it = staticDataDictionary.find(key);
  if (it != staticDataDictionary.end()) staticDataDictionary.erase(it);
  staticDataDictionary.emplace(std::string(key), std::move(value));
}

std::shared_ptr<IContent> ProfileStore::GetValue(std::string_view key) {
  auto it = staticDataDictionary.find(key);
  return it == staticDataDictionary.end() ? nullptr : it->second;
}

std::shared_ptr<UserProfile> ProfileStore::GetUserProfile() {
  auto it = staticDataDictionary.find(kProfileKey);
  if (it == staticDataDictionary.end() || !it->second) return nullptr;
  // Stored as a profile itself in every run: the exact type needs no search of the bases.
  const IContent& stored = *it->second;
  if (typeid(stored) == typeid(UserProfile)) return std::static_pointer_cast<UserProfile>(it->second);
  return std::dynamic_pointer_cast<UserProfile>(it->second);
}

UserProfile* ProfileStore::CurrentUserProfile() {
  if (staticDataDictionary.empty()) return nullptr;
  if (lastProfileRead.changes == dictionaryChanges) return lastProfileRead.profile;
  UserProfile* profile = nullptr;
  auto it = staticDataDictionary.find(kProfileKey);
  if (it != staticDataDictionary.end() && it->second) {
    IContent* stored = it->second.get();
    profile = typeid(*stored) == typeid(UserProfile) ? static_cast<UserProfile*>(stored)
                                                     : dynamic_cast<UserProfile*>(stored);
  }
  lastProfileRead = {dictionaryChanges, profile};
  return profile;
}

void ProfileStore::UpdateUserProfile(std::shared_ptr<UserProfile> profile) { PutValue(std::move(profile), kProfileKey); }

std::shared_ptr<UserProfile> ProfileStore::CreateNewProfile() {
  auto profile = std::make_shared<UserProfile>();
  UpdateUserProfile(profile);
  return profile;
}

std::vector<uint8_t> ProfileStore::UserProfileToByteArray() {
  auto profile = GetUserProfile();
  if (!profile) throw std::runtime_error("no current profile to save");
  return ProfileSaveFormat::Write(*profile);
}

std::shared_ptr<UserProfile> ProfileStore::ByteArrayToUserProfile(std::span<const uint8_t> arrBytes) {
  try {
    return ProfileSaveFormat::Read(arrBytes);
  } catch (...) {
    return nullptr;
  }
}

std::string ProfileStore::SaveFilePath() {
  // Every platform saves in the persistent data folder: the folder shipped
  // with the application may be read-only.
  return platform::App::persistentDataPath() + "/";
}

std::string ProfileStore::SaveAddress(std::string_view folder, std::string_view file, std::string_view password) {
  std::string address;
  address.reserve(folder.size() + file.size() + kPasswordParameters.size() + password.size());
  address.append(folder).append(file).append(kPasswordParameters).append(password);
  return address;
}

void ProfileStore::SaveUserProfile_Locally() {
  try {
    SaveDataManager::SaveGame_Now();
  } catch (const std::exception& e) {
    Debug::LogError(e);
  } catch (...) {
    Debug::LogError("saving the profile failed");
  }
}

bool ProfileStore::LoadUserProfile_Locally() {
  const std::string password = platform::Settings::saveGameKey();
  // SaveFilePath's folder; a read does not make it (the first save does).
  const std::string folder = platform::App::persistentDataPathAsSet() + "/";
  const std::string main = SaveAddress(folder, kMainSaveFile, password);
  lastLoadSource = LoadSource::None;
  if (auto profile = LoadFrom(main)) {
    UpdateUserProfile(profile);
    lastLoadSource = LoadSource::MainFile;
    return true;
  }
  // An unreadable main file is set aside before anything can be written, so
  // the next save never replaces it, wherever the profile then comes from.
  bool mainExists = false;
  try {
    mainExists = platform::SaveStore::Exists(main);
  } catch (...) {
  }
  std::optional<std::string> kept;
  if (mainExists) kept = MoveAside(main);
  if (auto profile = LoadFrom(SaveAddress(folder, kBackupSaveFile, password))) {
    UpdateUserProfile(profile);
    lastLoadSource = LoadSource::BackupFile;
    if (kept) {
      // The game goes on with its backup: a warning, not an error.
      platform::Log::Warningf("The save file {} cannot be read; it is kept as {} and the backup is loaded.",
                              kMainSaveFile, *kept);
    }
    return true;
  }
  if (kept) {
    Debug::LogError("The save file " + std::string(kMainSaveFile) +
                    " cannot be read and no backup replaces it; it is kept as " + *kept + " and a new profile starts.");
  }
  return false;
}

}  // namespace game
