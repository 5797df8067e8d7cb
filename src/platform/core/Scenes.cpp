/*
 * Switches between scenes by running the builder registered under a name. Load and LoadAsync only
 * record a request, and EndOfFrame carries out at most one per call through LoadNow. LoadNow
 * unloads the old scene, starts services, runs the builder in a build scope and then raises the
 * loaded event. The shared state lives in one static reached through S().
 */
#include "platform/core/Scenes.h"

#include <algorithm>
#include <map>

#include "platform/base/Log.h"
#include "platform/core/BuildScope.h"
#include "platform/core/Services.h"
#include "platform/core/internal/World.h"

namespace platform {

namespace {
struct SceneState {
  // A vector keeps registration order, which FirstScene relies on; registering a name again
  // replaces its builder in place.
  std::vector<std::pair<std::string, Scenes::Builder>> builders;
  std::string active;
  std::string pending;
  std::vector<std::shared_ptr<SceneLoadOperation>> async;
  std::vector<std::string> history;
  Event<const std::string&> loaded;
};
SceneState& S() {
  static SceneState s;
  return s;
}
const Scenes::Builder* FindBuilder(const std::string& name) {
  for (auto& [n, b] : S().builders)
    if (n == name) return &b;
  return nullptr;
}
}  // namespace

void Scenes::Register(const std::string& name, Builder builder) {
  for (auto& [n, b] : S().builders)
    if (n == name) {
      b = std::move(builder);
      return;
    }
  S().builders.emplace_back(name, std::move(builder));
}

bool Scenes::Has(const std::string& name) { return FindBuilder(name) != nullptr; }

std::string Scenes::FirstScene() { return S().builders.empty() ? std::string() : S().builders.front().first; }

// There is one pending slot, so the last valid Load before the end of the frame wins.
void Scenes::Load(const std::string& name) {
  if (!Has(name)) {
    Log::Errorf("Scenes: no scene named '{}'", name);
    return;
  }
  S().pending = name;
}

void Scenes::LoadNow(const std::string& name) {
  const Builder* b = FindBuilder(name);
  if (!b) {
    Log::Errorf("Scenes: no scene named '{}'", name);
    return;
  }
  // Copied because the running builder may call Register, which can move or replace the stored
  // one.
  Builder builder = *b;
  World::Get().UnloadScene();
  // The run's services come before the first scene, so its objects find them.
  Services::StartAll();
  // Set before building, so code run by the builder already sees the new name. A failed build is
  // logged but still counts as the active scene.
  S().active = name;
  S().history.push_back(name);
  {
    BuildScope scope;
    try {
      builder();
    } catch (const std::exception& e) {
      Log::Errorf("Scenes: building '{}' failed: {}", name, e.what());
    } catch (...) {
      Log::Errorf("Scenes: building '{}' failed", name);
    }
  }
  S().loaded.Raise(name);
}

std::shared_ptr<SceneLoadOperation> Scenes::LoadAsync(const std::string& name) {
  auto op = std::make_shared<SceneLoadOperation>(name);
  if (!Has(name)) {
    Log::Errorf("Scenes: no scene named '{}'", name);
    // Finished at once, so a caller waiting on an unknown name does not wait forever.
    op->done_ = true;
    return op;
  }
  S().async.push_back(op);
  return op;
}

const std::string& Scenes::activeSceneName() { return S().active; }
const std::vector<std::string>& Scenes::loadedHistory() { return S().history; }
Event<const std::string&>& Scenes::sceneLoaded() { return S().loaded; }

void Scenes::EndOfFrame() {
  std::string toLoad;
  std::vector<std::shared_ptr<SceneLoadOperation>> finishing;
  for (auto& op : S().async) {
    // Progress runs 0.3, 0.6, 0.9, so a load can switch on its third call at the earliest. Other
    // loads that are ready stay queued for later calls.
    op->progress_ = std::min(0.9f, op->progress_ + kAsyncStep);
    if (op->progress_ >= 0.9f && !op->activationHeld && toLoad.empty()) {
      toLoad = op->name_;
      finishing.push_back(op);
    }
  }
  // An asynchronous load that completes takes this frame; a plain Load
  // asked for as well waits for the next one.
  if (!S().pending.empty() && toLoad.empty()) {
    toLoad = S().pending;
    S().pending.clear();
  }
  if (toLoad.empty()) return;
  // Removed before LoadNow, whose builder may itself queue loads and change this list.
  std::erase_if(S().async, [&](auto& op) {
    return std::find(finishing.begin(), finishing.end(), op) != finishing.end();
  });
  LoadNow(toLoad);
  for (auto& op : finishing) {
    op->progress_ = 1.0f;
    op->done_ = true;
  }
}

// Registered builders are kept.
void Scenes::Reset() {
  S().active.clear();
  S().pending.clear();
  S().async.clear();
  S().history.clear();
  S().loaded.Clear();
}

}  // namespace platform
