#pragma once
// Cycles a text outline's colour through a list, one step per period, and
// starts over from the first colour (the named call "repeat").
#include <vector>

#include "platform/base/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/tweens/Tween.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextOutline.h"

namespace game {

class ShinningOutline : public platform::Component {
 public:
  platform::Ref<platform::TextOutline> outline;
  platform::Ref<platform::Label> text;
  std::vector<platform::Color> Color;
  float period = 0.0f;
  bool IsAwake = false;
  std::vector<platform::TweenId> tweenIds;

  void OnCreate() override;
  void OnStart() override;
  void Play() { repeat(); }
  // With fewer than two colours there is nothing to cycle: no tween, no repeat.
  void repeat();
  void Stop();
  void changeColor(platform::Color c);
  void Setup() {}
  void Opening() {}
  void Closing() {}
  void Exit() {}
  void dataInput() {}
};

}  // namespace game
