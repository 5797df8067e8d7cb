/*
 * Walks a character back and forth between _maxLeft and _maxRight by moving this node, with the
 * model placed at its origin. SetTarget supplies the model and its animation; until then OnUpdate
 * does nothing.
 */
#include "city/buildings/tower/TowerViewCharacterMoveNodeController.h"

#include "platform/base/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace game {

void TowerViewCharacterMoveNodeController::PlayWalk(bool crossFade) {
  platform::AnimationController* c = Character.get();
  // A missing controller or one without a "walk" state is skipped, so the node still moves without
  // animation.
  if (!c || !c->HasState(0, "walk")) return;
  if (crossFade)
    c->CrossFade("walk", 0.1f);
  else
    c->Play("walk");
}

void TowerViewCharacterMoveNodeController::OnActivate() { PlayWalk(true); }

void TowerViewCharacterMoveNodeController::RefreshNodePosition() {
  transform().SetLocalPosition({platform::Random::FloatRange(_maxLeft, _maxRight), 0, 0});
  PlayWalk(false);
}

void TowerViewCharacterMoveNodeController::SetTarget(platform::Transform& model) {
  // Must precede PlayWalk, which plays on Character.
  Character = platform::Ref<platform::AnimationController>(model.object().Get<platform::AnimationController>());
  PlayWalk(false);
  target = platform::Ref<platform::Transform>(model);
  model.SetLocalScale({1, 1, 1});
  model.SetLocalPosition({0, 0, 0});
  platform::Vec3 p = transform().localPosition();
  // Only x is random here; height and depth stay, whereas RefreshNodePosition sets both to 0.
  transform().SetLocalPosition({platform::Random::FloatRange(_maxLeft, _maxRight), p.y, p.z});
  isLeft = platform::Random::IntRange(0, 2) == 0;
}

void TowerViewCharacterMoveNodeController::OnUpdate() {
  if (!target) return;
  platform::Transform& t = transform();
  platform::Vec3 p = t.localPosition();
  if (isLeft) {
    // The limit is tested before the step, so the node may pass it by less than one step. With a
    // limit of -2 and a step of 0.05, -1.99 becomes -2.04; the next frame only flips the
    // direction.
    if (p.x > _maxLeft) {
      t.SetLocalPosition({p.x - _speed * platform::Time::delta, p.y, p.z});
      t.SetLocalEulerAngles({0, _leftAngle, 0});
    } else {
      isLeft = false;
    }
  } else {
    if (p.x < _maxRight) {
      t.SetLocalPosition({p.x + _speed * platform::Time::delta, p.y, p.z});
      t.SetLocalEulerAngles({0, _rightAngle, 0});
    } else {
      isLeft = true;
    }
  }
}

}  // namespace game
