/*
 * Guards an animation controller behind a lock and a clip check. The short Play and CrossFade
 * forms fill in defaults and go through Prepare, which sets speed and enables the controller
 * before it reports whether the clip can run; the queries go straight to the controller.
 */
#include "city/world/AnimatorHandler.h"

#include "platform/core/SceneObject.h"

namespace game {

// An empty result is not kept as final: the lookup runs again on the next call, so a controller
// added later is found.
platform::AnimationController* AnimatorHandler::ani() {
  if (!_ani) _ani = platform::Ref<platform::AnimationController>(object().Get<platform::AnimationController>());
  return _ani.get();
}

// Null means locked, no controller or no such clip; callers then skip the play.
platform::AnimationController* AnimatorHandler::Prepare(const std::string& name, float speed) {
  if (_isLook) return nullptr;
  platform::AnimationController* a = ani();
  if (!a) return nullptr;
  a->SetSpeed(speed);
  a->SetEnabled(true);
  return a->HasClip(name) ? a : nullptr;
}

void AnimatorHandler::Play(const std::string& name) { Play(name, 0, 1.0f); }

void AnimatorHandler::Play(const std::string& name, float speed) { Play(name, 0, speed); }

void AnimatorHandler::Play(const std::string& name, int32_t layer, float speed) {
  if (auto* a = Prepare(name, speed)) a->Play(name, layer, 0.0f);
}

void AnimatorHandler::CrossFade(const std::string& name) { CrossFade(name, 1.0f); }

void AnimatorHandler::CrossFade(const std::string& name, float speed) {
  if (auto* a = Prepare(name, speed)) a->CrossFade(name, 0.0f);
}

void AnimatorHandler::CrossFade(const std::string& name, int32_t layer, float speed) {
  if (auto* a = Prepare(name, speed)) a->CrossFade(name, 0.2f, layer, 0.0f);
}

void AnimatorHandler::Enable(bool on) {
  if (auto* a = ani()) a->SetEnabled(on);
}

float AnimatorHandler::Length(const std::string& name) {
  auto* a = ani();
  return a ? a->ClipLength(name) : 0.0f;
}

float AnimatorHandler::Speed() {
  auto* a = ani();
  return a ? a->speed() : 1.0f;
}

// The layer count is checked first because layer 0 is read next.
bool AnimatorHandler::IsPlaying(const std::string& name) {
  auto* a = ani();
  return a && a->layerCount() > 0 && a->GetCurrentAnimatorStateInfo(0).IsName(name);
}

bool AnimatorHandler::HasAnimationClip(const std::string& name) {
  auto* a = ani();
  return a && a->HasClip(name);
}

}  // namespace game
