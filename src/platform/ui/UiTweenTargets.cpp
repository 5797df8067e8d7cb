/*
 * Pairs a getter with a setter for each widget value that can be tweened, packs the value into a
 * Vec4 with zeros in the spare lanes, and starts the tweens by handing such a pair to Drive. The
 * pairs cast the Object without a check, so each must be driven with the widget type it was
 * written for. The Tweens forms keep that rule by taking that type as their parameter.
 */
#include "platform/ui/UiTweenTargets.h"

#include "platform/tweens/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiRect.h"

namespace platform {

// All three lanes are carried, so this one target serves the 3D, XY and single-axis moves.
const TweenTarget UiTweenTargets::anchored{
    [](Object& o) {
      Vec3 p = static_cast<UiRect&>(o).anchoredPosition3D();
      return Vec4{p.x, p.y, p.z, 0};
    },
    [](Object& o, const Vec4& v) { static_cast<UiRect&>(o).SetAnchoredPosition3D({v.x, v.y, v.z}); }};

const TweenTarget UiTweenTargets::size{
    [](Object& o) {
      Vec2 s = static_cast<UiRect&>(o).sizeDelta();
      return Vec4{s.x, s.y, 0, 0};
    },
    [](Object& o, const Vec4& v) { static_cast<UiRect&>(o).SetSizeDelta({v.x, v.y}); }};

const TweenTarget UiTweenTargets::fill{
    [](Object& o) { return Vec4{static_cast<Image&>(o).fillAmount(), 0, 0, 0}; },
    [](Object& o, const Vec4& v) { static_cast<Image&>(o).SetFillAmount(v.x); }};

const TweenTarget UiTweenTargets::groupAlpha{
    [](Object& o) { return Vec4{static_cast<UiGroup&>(o).alpha(), 0, 0, 0}; },
    [](Object& o, const Vec4& v) { static_cast<UiGroup&>(o).SetAlpha(v.x); }};

Tween Tweens::MoveAnchored(UiRect& r, Vec2 to, float seconds) {
  return Drive(r, UiTweenTargets::anchored, {to.x, to.y, 0, 0}, seconds, TweenAxes::XY);  // z is left alone
}
Tween Tweens::MoveAnchored3D(UiRect& r, Vec3 to, float seconds) {
  return Drive(r, UiTweenTargets::anchored, {to.x, to.y, to.z, 0}, seconds);
}
// The zeros for y and z are fillers: the X mask keeps the tween from pulling those axes to 0.
Tween Tweens::MoveAnchoredX(UiRect& r, float to, float seconds) {
  return Drive(r, UiTweenTargets::anchored, {to, 0, 0, 0}, seconds, TweenAxes::X);
}
Tween Tweens::MoveAnchoredY(UiRect& r, float to, float seconds) {
  return Drive(r, UiTweenTargets::anchored, {0, to, 0, 0}, seconds, TweenAxes::Y);
}
Tween Tweens::Resize(UiRect& r, Vec2 to, float seconds) {
  return Drive(r, UiTweenTargets::size, {to.x, to.y, 0, 0}, seconds);
}
Tween Tweens::Fill(Image& image, float to, float seconds) {
  return Drive(image, UiTweenTargets::fill, {to, 0, 0, 0}, seconds);
}
Tween Tweens::Fade(UiGroup& group, float to, float seconds) {
  return Drive(group, UiTweenTargets::groupAlpha, {to, 0, 0, 0}, seconds);
}

}  // namespace platform
