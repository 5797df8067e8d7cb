/*
 * Turns a list of named builders into root objects that outlive scene changes. The started flag
 * keeps StartAll from making a service twice, and Reset clears it without touching the list.
 * Adding a known name swaps its builder but leaves the flag alone, so a started service is not
 * rebuilt.
 */
#include "platform/core/Services.h"

#include "platform/base/Log.h"
#include "platform/core/BuildScope.h"
#include "platform/core/SceneObject.h"

namespace platform {

namespace {
struct Service {
  std::string name;
  std::function<void(SceneObject&)> build;
  bool started = false;
};
std::vector<Service>& All() {
  static std::vector<Service> services;
  return services;
}
}  // namespace

void Services::Add(std::string name, std::function<void(SceneObject&)> build) {
  for (auto& s : All())
    if (s.name == name) {
      s.build = std::move(build);
      return;
    }
  All().push_back({std::move(name), std::move(build), false});
}

void Services::StartAll() {
  // By index: a builder may add a service, which then starts in this pass.
  for (size_t i = 0; i < All().size(); ++i) {
    if (All()[i].started) continue;
    // Set before building, so a nested StartAll skips this service; one whose build throws also
    // stays marked.
    All()[i].started = true;
    // Name and builder are copied because a builder that calls Add can reallocate the list.
    const std::string name = All()[i].name;
    const auto build = All()[i].build;
    BuildScope scope;
    SceneObject& object = SceneObject::Create(name);
    KeepAcrossScenes(object);
    try {
      if (build) build(object);
    } catch (const std::exception& e) {
      Log::Errorf("Services: making '{}' failed: {}", name, e.what());
    }
  }
}

bool Services::Started(std::string_view name) {
  for (const auto& s : All())
    if (s.name == name) return s.started;
  return false;
}

std::vector<std::string> Services::Names() {
  std::vector<std::string> names;
  for (const auto& s : All()) names.push_back(s.name);
  return names;
}

void Services::Reset() {
  for (auto& s : All()) s.started = false;
}

void Services::Clear() { All().clear(); }

}  // namespace platform
