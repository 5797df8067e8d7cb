/*
 * Saves the current profile without making the caller wait for the disk: the bytes are taken and
 * numbered on the calling thread, and a queued job writes them. SaveGame_Now finds the manager,
 * SaveGame_Locally takes the snapshot, and SaveInternal does the writing inside the job. The
 * snapshot counter and the record of what each file holds belong to no manager, so the order of
 * writes holds even when one manager replaces another.
 */
#include "profile/SaveDataManager.h"

#include <atomic>
#include <map>

#include "data/Debug.h"
#include "platform/device/SaveStore.h"
#include "platform/device/SaveWriters.h"
#include "platform/device/Settings.h"
#include "profile/ProfileSaveFormat.h"
#include "profile/ProfileStore.h"

namespace game {
namespace {

// Raised before use, so the first snapshot is 1 and 0 can stand for a file not yet written in this
// run.
std::atomic<uint64_t> lastSnapshot{0};

// The newest snapshot each file holds, by file name.
struct WrittenSnapshots {
  std::mutex mutex;
  std::map<std::string, uint64_t, std::less<>> byFile;
};

WrittenSnapshots& Written() {
  static auto* w = new WrittenSnapshots();  // writers may run during exit
  return *w;
}

}  // namespace

void SaveDataManager::OnCreate() {
  instance = this;
  saveGameKey = platform::Settings::saveGameKey();
}

void SaveDataManager::SaveGame_Now(bool isBackup) {
  SaveDataManager* manager = GetInstance();
  if (manager == nullptr) return;
  manager->SaveGame_Locally(isBackup);
}

void SaveDataManager::SaveGame_Locally(bool isbackup) {
  try {
    std::string password = saveGameKey;
    std::string folder = ProfileStore::SaveFilePath();
    std::vector<uint8_t> bytes = ProfileStore::UserProfileToByteArray();
    // Numbered after the bytes are taken: with no current profile the call above throws, and no
    // number or writer is used.
    uint64_t snapshot = ++lastSnapshot;
    auto lock = locker;
    platform::SaveWriters::Start(
        "SaveDataManager", [bytes = std::move(bytes), password = std::move(password), folder = std::move(folder),
                            isbackup, snapshot, lock]() mutable {
          SaveInternal(bytes, password, folder, isbackup, snapshot, lock);
          ProfileSaveFormat::Recycle(std::move(bytes));
        });
  } catch (const std::exception& e) {
    Debug::LogError(e);
  } catch (...) {
    Debug::LogError("saving the profile failed");
  }
}

void SaveDataManager::SaveInternal(const std::vector<uint8_t>& bytes, const std::string& password,
                                   const std::string& filePath, bool isBackupSave, uint64_t snapshot,
                                   const std::shared_ptr<std::mutex>& locker) {
  std::string_view file = isBackupSave ? ProfileStore::kBackupSaveFile : ProfileStore::kMainSaveFile;
  try {
    std::lock_guard hold(*locker);
    // Check, write and record as one step for every manager's writers alike.
    std::lock_guard guard(Written().mutex);
    std::string key = filePath + std::string(file);
    // A file's first write inserts 0 here, which every snapshot passes. With 7 recorded, a late 6
    // is dropped.
    uint64_t& newest = Written().byFile[key];
    if (newest > snapshot) return;  // the file already holds a newer snapshot
    platform::IoStatus status =
        platform::SaveStore::Write(ProfileStore::SaveAddress(filePath, file, password), bytes);
    if (!status) {
      // The store's error names the path only, never the password.
      Debug::LogError("Saving " + std::string(file) + " failed: " + status.error);
      return;
    }
    // Set only after a successful write, so a failed one does not block other pending snapshots.
    newest = snapshot;
  } catch (const std::exception& e) {
    Debug::LogError("Saving " + std::string(file) + " failed: " + e.what());
  } catch (...) {
    Debug::LogError("Saving " + std::string(file) + " failed");
  }
}

void SaveDataManager::WaitForWriters() { platform::SaveWriters::JoinAll(); }

}  // namespace game
