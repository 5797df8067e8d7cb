#pragma once
// The developers' sliding test: the object slides from `startX` towards
// `endX`, 5% of the way each frame, rests 2 s, jumps back, waits 1 s and
// slides again.
#include "platform/core/Component.h"

namespace game {

class TestAnimation : public platform::Component {
 public:
  float startX = 55;
  float endX = 19;
  bool _hasWait = false;

  void OnStart() override;
  void OnUpdate() override;

 private:
  void SetX(float x);
};

}  // namespace game
