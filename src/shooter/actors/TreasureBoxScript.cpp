/*
 * Gives a box its model and runs its pick-up. OnStart and Setup both lead to dataInput, which
 * clones the model for a star count under this object and finds the animation controller that Open
 * plays. Exit works once per box and ends with the whole object destroyed.
 */
#include "shooter/actors/TreasureBoxScript.h"

#include "data/ResourcePaths.h"
#include "platform/core/Assets.h"
#include "platform/physics/Collider.h"
#include "platform/tweens/Tweens.h"
#include "shooter/run/PlayerController.h"

namespace game {

void TreasureBoxScript::OnStart() {
  // A box placed with a model already (Setup before its first frame) keeps it.
  if (theBox.get()) return;
  star = 1;
  dataInput(1);
}

void TreasureBoxScript::Setup(int32_t _star) {
  star = _star;
  dataInput(_star);
}

void TreasureBoxScript::dataInput(int32_t _star) {
  // The old model goes before the new one loads, so a failed load leaves the box bare, with both
  // references null.
  if (auto* old = theBox.get()) platform::Destroy(*old);
  theBox = nullptr;
  boxAni = nullptr;
  auto pf = platform::Assets::Load<platform::SceneObject>(ResourcePaths::ItemBoxPath(_star));
  auto* src = pf.get();
  if (!src) return;
  auto& copy = platform::Clone(*src, &transform());
  copy.transform().SetLocalScale({1, 1, 1});
  copy.transform().SetLocalPosition({0, 0, 0});
  copy.SetActive(true);
  theBox = copy;
  boxAni = copy.GetInChildren<platform::AnimationController>(true);
}

void TreasureBoxScript::Open() {
  if (auto* player = PlayerController::GetInstance().get()) player->GetTreasureBox(*this);
  if (auto* ani = boxAni.get()) ani->Play("open");
}

void TreasureBoxScript::Exit() {
  if (isOpened) return;
  isOpened = true;
  if (auto* player = PlayerController::GetInstance().get()) player->GetTreasureBox(*this);
  platform::Collider* c = boxColl.get();
  if (!c) c = object().Get<platform::Collider>();
  if (c) c->SetEnabled(false);
  // The tween holds a reference instead of a raw pointer, because the box may be gone before the
  // 0.6 seconds are over.
  platform::Ref<platform::SceneObject> self(object());
  platform::Tweens::Scale(object().transform(), 0.0f, 0.6f).OnComplete([self] { platform::Destroy(self); });
}

}  // namespace game
