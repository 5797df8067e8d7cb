#include "shooter/actors/TreasureBoxScript.h"

#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/tweens/Tweens.h"
#include "shooter/run/PlayerController.h"

namespace game {

void TreasureBoxScript::Exit() {
  if (isOpened) return;
  isOpened = true;
  if (auto* player = PlayerController::GetInstance().get()) player->GetTreasureBox(*this);
  if (auto* c = object().Get<platform::Collider>()) c->SetEnabled(false);
  platform::Ref<platform::SceneObject> self(object());
  platform::Tweens::Scale(object().transform(), 0.0f, 0.6f).OnComplete([self] { platform::Destroy(self); });
}

}  // namespace game
