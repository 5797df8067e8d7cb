#pragma once
// Resources by path. Object templates are built once by the builder content
// registered under their path, kept inactive outside the scene, and handed to
// Clone. Other resources are registered objects or come from a loader for
// their type (text assets are read from files under the content folder). A
// missing resource reads as null and logs one error naming the path.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "platform/base/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneObject.h"

namespace platform {

class Assets {
 public:
  using TemplateBuilder = std::function<void(SceneObject& root)>;
  static void RegisterTemplate(const std::string& path, TemplateBuilder builder);
  static bool HasTemplate(const std::string& path);

  template <typename T>
  static void Register(const std::string& path, std::shared_ptr<T> resource) {
    Store()[Key(typeid(T), path)] = std::static_pointer_cast<void>(std::move(resource));
  }
  // A loader answers paths of one type that were not registered (null if none).
  template <typename T>
  static void RegisterLoader(std::function<std::shared_ptr<T>(const std::string&)> loader) {
    Loaders()[std::type_index(typeid(T))] = [loader](const std::string& p) {
      return std::static_pointer_cast<void>(loader(p));
    };
  }

  template <typename T>
  static auto Load(const std::string& path) {
    if constexpr (std::is_same_v<T, SceneObject>) {
      return LoadTemplate(path);
    } else {
      auto found = Find(typeid(T), path);
      if (!found) Log::Errorf("Assets: missing resource '{}'", path);
      return std::static_pointer_cast<T>(found);
    }
  }
  // Like Load without the error, for optional resources.
  template <typename T>
  static std::shared_ptr<T> TryLoad(const std::string& path) {
    return std::static_pointer_cast<T>(Find(typeid(T), path));
  }

  static Ref<SceneObject> LoadTemplate(const std::string& path);
  // Where text assets and other resource files live.
  static std::string contentFolder();
  static void SetContentFolder(const std::string& folder);
  static void Reset();

 private:
  static std::string Key(const std::type_info& t, const std::string& path) {
    return std::string(t.name()) + "|" + path;
  }
  static std::map<std::string, std::shared_ptr<void>>& Store();
  static std::map<std::type_index, std::function<std::shared_ptr<void>(const std::string&)>>& Loaders();
  static std::shared_ptr<void> Find(const std::type_info& t, const std::string& path);
};

}  // namespace platform
