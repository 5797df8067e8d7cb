#pragma once
// A pedestrian on the base's walkways. The body is one of eight staff bodies
// under the pedestrian, named "Staff_1" to "Staff_8"; the drawn one is shown
// with its hand gun hidden and the others hidden.
#include <string>

#include "platform/anim/AnimationController.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace game {

class BaseVillagerScript : public platform::Component {
 public:
  platform::Ref<platform::AnimationController> animator;
  std::string bodyName;

  void SetRandomMan();
  void PlayWalk() {
    if (auto* a = animator.get()) a->Play("walk");
  }
  void ToLeft();
  void ToRight();
};

}  // namespace game
