#pragma once
// The scene singleton of saving. A save takes the profile's bytes on the
// calling (main) thread and hands them to the run's writer thread, which
// takes the manager's lock and has the encrypted store write them.
//
// Order: every snapshot gets a number; a writer whose snapshot is older than
// the one its file already holds skips its write, so the file never goes back
// to an older snapshot and ends with the last one taken. Writers are
// queued on platform::SaveWriters; the quit frame waits for them before the
// process ends, and JoinAll waits for every one handed over.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace game {

class SaveDataManager : public platform::Component {
 public:
  inline static platform::Ref<SaveDataManager> instance;

  // The save password, read from the settings when the manager is created.
  std::string saveGameKey;
  // Held by a writer for the whole of one file write. Shared with the writer
  // threads, so it outlives a manager destroyed while a write is pending.
  std::shared_ptr<std::mutex> locker = std::make_shared<std::mutex>();

  void OnCreate() override;

  static SaveDataManager* GetInstance() { return instance.get(); }
  // Nothing when no manager exists; otherwise SaveGame_Locally on it.
  static void SaveGame_Now(bool isBackup = false);
  // Takes the bytes now and starts a writer; failures are logged.
  void SaveGame_Locally(bool isbackup = false);
  // The writer thread's body. `snapshot` orders the writes of one file.
  static void SaveInternal(const std::vector<uint8_t>& bytes, const std::string& password,
                           const std::string& filePath, bool isBackupSave, uint64_t snapshot,
                           const std::shared_ptr<std::mutex>& locker);
  // Blocks until every started writer has finished (the quit rule).
  static void WaitForWriters();
};

}  // namespace game
