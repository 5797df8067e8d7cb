#pragma once
// Cycles a text outline's colour through a list, one step per period, and
// starts over from the first colour (the named call "repeat").
#include <vector>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Label.h"
#include "platform/Ref.h"
#include "platform/TextOutline.h"
#include "platform/Tween.h"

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
