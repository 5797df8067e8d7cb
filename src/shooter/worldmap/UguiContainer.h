#pragma once
// A holder of UI references filled by index: texts, sprite switchers and
// objects, used by the screens that copy one box template many times.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fx/SpriteChooser.h"
#include "fx/SpriteSwitcher.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"

namespace game {

class UguiContainer : public platform::Component {
 public:
  std::vector<platform::Ref<platform::Label>> Text_List;
  std::vector<platform::Ref<SpriteSwitcher>> Sprite_List;
  std::vector<platform::Ref<platform::SceneObject>> Object_List;
  platform::Ref<platform::UiRect> Rect;
  platform::Ref<platform::SceneObject> Scaler;
  std::vector<platform::Ref<SpriteChooser>> SpriteC_List;
  std::vector<platform::Ref<platform::UiRect>> RectT_List;

  // Out-of-range indices and missing elements are skipped.
  void SetText(size_t i, std::string text) {
    if (i < Text_List.size()) {
      if (auto* l = Text_List[i].get()) l->SetText(std::move(text));
    }
  }
  void SetSpriteWithSize(size_t i, const std::shared_ptr<platform::Sprite>& s) {
    if (i < Sprite_List.size()) {
      if (auto* sw = Sprite_List[i].get()) sw->ChangeSpriteWithSize(s);
    }
  }
};

}  // namespace game
