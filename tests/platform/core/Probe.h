#pragma once
// Test helpers: a component that writes every hook it receives into a shared
// journal as "object:Hook", so tests can compare exact hook sequences.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

namespace coretest {

inline std::vector<std::string>& Journal() {
  static std::vector<std::string> j;
  return j;
}

// Returns what was written so far and starts a new journal.
inline std::vector<std::string> TakeJournal() {
  std::vector<std::string> out;
  out.swap(Journal());
  return out;
}

inline void Note(std::string line) { Journal().push_back(std::move(line)); }

class Probe : public platform::Component {
 public:
  void OnCreate() override { Record("OnCreate"); }
  void OnActivate() override { Record("OnActivate"); }
  void OnStart() override { Record("OnStart"); }
  void OnUpdate() override { Record("OnUpdate"); }
  void OnAfterUpdate() override { Record("OnAfterUpdate"); }
  void OnDeactivate() override { Record("OnDeactivate"); }
  void OnDestroyed() override { Record("OnDestroyed"); }

  // Off by default so per-frame hooks do not flood the life-cycle cases.
  bool recordFrames = false;

 private:
  void Record(const char* hook) {
    bool frameHook = std::string(hook) == "OnUpdate" || std::string(hook) == "OnAfterUpdate";
    if (frameHook && !recordFrames) return;
    Note(name() + ":" + hook);
  }
};

}  // namespace coretest
