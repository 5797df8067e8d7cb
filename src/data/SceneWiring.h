#pragma once
// One scene part reaching another through its singleton. The scene must hold
// the part: when it does not, that is a wiring fault of the scene, logged as
// an error naming the part, never a silent skip.
#include <string_view>

#include "platform/base/Log.h"
#include "platform/core/Ref.h"

namespace game {

struct SceneWiring {
  // The part, or null after logging that the scene lacks it.
  template <class T>
  static T* Need(const platform::Ref<T>& instance, std::string_view part) {
    if (T* p = instance.get()) return p;
    Missing(part, {});
    return nullptr;
  }
  // `caller`: who needed it, when that tells more than the part's name.
  static void Missing(std::string_view part, std::string_view caller) {
    if (caller.empty()) platform::Log::Errorf("wiring: the scene holds no {}", part);
    else platform::Log::Errorf("wiring: the scene holds no {} ({} needs it)", part, caller);
  }
};

}  // namespace game
