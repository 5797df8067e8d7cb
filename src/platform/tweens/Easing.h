#pragma once
// The tween service's ease curves: the standard families in, out and in-out,
// plus Punch (a swell that settles back to rest: 0 at both ends). `Default`
// stands for the service's default ease (Tweens::SetDefaultEase, linear
// unless changed).
#include <cstdint>
#include <string_view>

namespace platform {

enum class Ease : uint8_t {
  Default,
  Linear,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InSine, OutSine, InOutSine,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
  Punch,
};

struct Easing {
  // The eased fraction of t in [0, 1]. Back and elastic curves overshoot
  // outside [0, 1]; Punch returns 0 at both ends and peaks at 1 near t = 0.1.
  static float Evaluate(Ease ease, float t);
  // The curve as its own function (the same numbers as Evaluate), so a tween
  // picks it once when it starts.
  using Fn = float (*)(float);
  static Fn Function(Ease ease);
  static std::string_view Name(Ease ease);
};

}  // namespace platform
