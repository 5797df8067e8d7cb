#pragma once
// The walker of one tower floor: carries the assigned buddy's model and walks
// it left and right across the floor.
#include <cstdint>

#include "platform/anim/AnimationController.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace game {

class TowerViewCharacterMoveNodeController : public platform::Component {
 public:
  void OnActivate() override;
  void OnUpdate() override;

  // A new random place on the floor.
  void RefreshNodePosition();
  // Carries the model, which must be this walker's child already.
  void SetTarget(platform::Transform& model);

  int32_t currentBuddyId = -1;
  platform::Ref<platform::AnimationController> Character;
  platform::Ref<platform::Transform> target;
  float _speed = 10;
  bool isLeft = true;
  float _maxLeft = -30;
  float _maxRight = 40;
  float _leftAngle = 270;
  float _rightAngle = 90;

 private:
  void PlayWalk(bool crossFade);
};

}  // namespace game
