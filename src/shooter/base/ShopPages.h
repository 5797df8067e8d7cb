#pragma once
// The page hubs of the base room and the town make their pages on demand:
// a copy of the page's template under the hub's top object, kept in a field
// until it is closed and destroyed.
#include <typeinfo>

#include "platform/base/Log.h"
#include "platform/core/Assets.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UiRect.h"

namespace game {

class ShopPages {
 public:
  // The page in `field`, made from `path` under `top` when the field is
  // empty (unit scale and, unless `keepPosition`, anchored at the origin);
  // null when the template is missing (logged by Assets) or holds no T.
  template <class T>
  static T* Open(platform::Ref<T>& field, const char* path, platform::SceneObject* top, const char* hub,
                 bool keepPosition = false) {
    if (T* page = field.get()) return page;
    auto pf = platform::Assets::LoadTemplate(path);
    if (!pf.get()) return nullptr;
    platform::SceneObject& copy = platform::Clone(*pf, top ? &top->transform() : nullptr);
    copy.transform().SetLocalScale({1, 1, 1});
    if (!keepPosition)
      if (auto* r = copy.Get<platform::UiRect>()) r->SetAnchoredPosition3D({0, 0, 0});
    copy.SetActive(true);
    T* page = copy.Get<T>();
    if (!page) page = copy.template GetInChildren<T>();
    if (!page) {
      platform::Log::Errorf("{}: the page '{}' has no {} on it", hub, path, typeid(T).name());
      platform::Destroy(copy);
      return nullptr;
    }
    field = *page;
    return page;
  }

  // Destroys the page in `field`, if any, and clears the field.
  template <class T>
  static void Kill(platform::Ref<T>& field) {
    if (auto* p = field.get()) platform::Destroy(p->object());
    field = {};
  }
};

}  // namespace game
