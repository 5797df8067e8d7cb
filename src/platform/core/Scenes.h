#pragma once
// Scenes are builders registered by name (content registers them). Load
// replaces the scene's objects, except those kept across scenes, at the end
// of the frame. LoadAsync reports progress over a few frames; it stops at 0.9
// while activationHeld is set, and switches once it is released.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Routine.h"

namespace platform {

class SceneLoadOperation : public AsyncOperation {
 public:
  explicit SceneLoadOperation(std::string name) : name_(std::move(name)) {}
  bool IsDone() const override { return done_; }
  float progress() const { return progress_; }
  const std::string& sceneName() const { return name_; }
  // While true the load stops at 0.9 and the scene is not switched.
  bool activationHeld = false;

 private:
  friend class Scenes;
  std::string name_;
  float progress_ = 0.0f;
  bool done_ = false;
};

class Scenes {
 public:
  using Builder = std::function<void()>;
  static void Register(const std::string& name, Builder builder);
  static bool Has(const std::string& name);
  // The first registered scene, where the runner starts.
  static std::string FirstScene();
  static void Load(const std::string& name);
  // Builds the scene at once (start-up and tests), after starting the
  // services not started yet (Services.h).
  static void LoadNow(const std::string& name);
  static std::shared_ptr<SceneLoadOperation> LoadAsync(const std::string& name);
  static const std::string& activeSceneName();
  static const std::vector<std::string>& loadedHistory();
  // Raised after a scene was built, with its name.
  static Event<const std::string&>& sceneLoaded();

  static void EndOfFrame();
  static void Reset();

  // Progress added per frame while an asynchronous load runs.
  static constexpr float kAsyncStep = 0.3f;
};

}  // namespace platform
