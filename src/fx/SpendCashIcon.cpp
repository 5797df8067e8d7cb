/*
 * Sets the text, then fades and shrinks cashCanvas together; the end of the shrink destroys the
 * object. Without cashCanvas only the text changes and the object stays.
 */
#include "fx/SpendCashIcon.h"

#include <cstdlib>
#include <string>

#include "platform/core/SceneObject.h"
#include "platform/tweens/Tweens.h"

namespace game {

void SpendCashIcon::ShowSpendInfo(int32_t cashValue) {
  // In 64 bits, so the most negative amount has a magnitude too.
  if (platform::Label* text = textCanvas.get())
    text->SetText("-" + std::to_string(std::llabs(static_cast<long long>(cashValue))));
  platform::UiGroup* group = cashCanvas.get();
  if (!group) return;
  // The callback runs 0.7 s later, when the object may already be gone, so it holds a Ref and
  // checks it.
  platform::Ref<platform::SceneObject> label(object());
  platform::Tweens::Fade(*group, 0.0f, 0.7f);
  platform::Tweens::Scale(group->transform(), 0.0f, 0.7f).OnComplete([label] {
    if (platform::SceneObject* o = label.get()) platform::Destroy(*o);
  });
}

}  // namespace game
