#pragma once
// Small shared pieces of the tower, underground and casino screens: texts by
// id, showing and hiding through references, the panels' punch opening and
// the number colours.
#include <cstdint>
#include <string>

#include "platform/base/Color.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Label.h"

namespace game {

struct BuildingUi {
  // The text of the current language; a missing id is logged and reads "".
  static std::string Text(int32_t id);
  // The short money text.
  static std::string Money(int64_t amount);
  // Green above 0, red below 0, white at 0.
  static platform::Color NumberColor(int64_t value);

  static void Show(const platform::Ref<platform::SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
  }
  static bool Shown(const platform::Ref<platform::SceneObject>& o) { return o && o->activeSelf(); }
  static void SetText(const platform::Ref<platform::Label>& l, std::string text) {
    if (l) l->SetText(std::move(text));
  }
  static std::string TextOf(const platform::Ref<platform::Label>& l) { return l ? l->text() : std::string(); }
  // Cancels the object's tweens, sets its scale to 1 and punches it.
  static void Punch(platform::SceneObject* o, float strength, float seconds, bool loop = false);
  // The tower panels' opening: select sound, object and frame shown, the
  // frame punched.
  static void OpenPanel(platform::SceneObject& self, const platform::Ref<platform::SceneObject>& frame,
                        float strength = 0.2f, float seconds = 1.0f);
  // Close sound, frame and object hidden.
  static void ClosePanel(platform::SceneObject& self, const platform::Ref<platform::SceneObject>& frame);
};

}  // namespace game
