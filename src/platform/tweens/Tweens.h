#pragma once
// The tween service: moves, scales, rotations, colours, alphas, fills, sizes
// and plain values over time. It runs in the frame's Tweens phase (after
// OnUpdate, before delayed calls and routines) and is cleared by
// Engine::Reset.
//
// Timing is deterministic: a tween made in frame f first advances in frame
// f + 1; with delay w and duration d (per play) it starts in the first frame
// where w has elapsed and reaches its end value, and runs its completion, in
// the first frame where w + d x plays has elapsed (accumulated in double,
// compared with Time::kDueSlack). A tween of duration 0 ends in the frame it
// starts. Start values are read from the target when the tween starts (after
// its delay) unless SetFrom gave one.
//
// A tween bound to a target (every target form below, or BindTo) ends
// quietly, without callbacks, once the target is destroyed. Callbacks may
// start and kill tweens, the running one included. Kill by target finds the
// tweens whose target component sits on the object, or that were bound to it.
//
// Punch: with Ease::Punch the end value is an amplitude: the value swings
// from its start towards start + amplitude and settles back to the start.
//
// Colour targets: Image and Label (any IColorTarget), sprite renderers, a
// renderer's own material colour (TintMaterial: the renderer's material()
// copy, so a shared material is never tinted), or any getter/setter pair
// through TintVia/FadeVia.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/base/Color.h"
#include "platform/base/IColorTarget.h"
#include "platform/base/Vec2.h"
#include "platform/base/Vec3.h"
#include "platform/tweens/Easing.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/TweenSequence.h"
#include "platform/tweens/TweenTarget.h"

namespace platform {

class Component;
class Image;
class Renderer;
class SceneObject;
class SpriteRenderer;
class Transform;
class UiGroup;
class UiRect;

class Tweens {
 public:
  // Pool size; the game sets 1200 at start-up. A full pool grows (with one
  // warning in the log) rather than dropping a tween.
  static void SetCapacity(int32_t capacity);
  static int32_t capacity();
  static int32_t activeCount();
  static void SetDefaultEase(Ease ease);
  static Ease defaultEase();

  // Transforms. The one-axis forms leave the other axes alone.
  static Tween Move(Transform& t, Vec3 to, float seconds);
  static Tween MoveX(Transform& t, float to, float seconds) { return MoveAxis(t, 0, to, seconds, false); }
  static Tween MoveY(Transform& t, float to, float seconds) { return MoveAxis(t, 1, to, seconds, false); }
  static Tween MoveZ(Transform& t, float to, float seconds) { return MoveAxis(t, 2, to, seconds, false); }
  static Tween MoveLocal(Transform& t, Vec3 to, float seconds);
  static Tween MoveLocalX(Transform& t, float to, float seconds) { return MoveAxis(t, 0, to, seconds, true); }
  static Tween MoveLocalY(Transform& t, float to, float seconds) { return MoveAxis(t, 1, to, seconds, true); }
  static Tween MoveLocalZ(Transform& t, float to, float seconds) { return MoveAxis(t, 2, to, seconds, true); }
  static Tween Scale(Transform& t, Vec3 to, float seconds);
  static Tween Scale(Transform& t, float to, float seconds) { return Scale(t, Vec3{to, to, to}, seconds); }
  // Interpolates the Euler angles component by component from the present
  // ones, so (0, 0, 0) to (0, 1080, 0) turns three times.
  static Tween RotateEuler(Transform& t, Vec3 toEuler, float seconds);        // local angles
  static Tween RotateEulerWorld(Transform& t, Vec3 toEuler, float seconds);   // world angles
  // Turns by `degrees` about `localAxis` from the rotation at start.
  static Tween RotateAround(Transform& t, Vec3 localAxis, float degrees, float seconds);

  // Any component through its read/write pair; bound to the component.
  static Tween Drive(Component& target, const TweenTarget& adapter, Vec4 to, float seconds,
                     TweenAxes axes = TweenAxes::All);

  // UI (defined with the widgets, in UiTweenTargets.cpp).
  static Tween MoveAnchored(UiRect& r, Vec2 to, float seconds);
  static Tween MoveAnchored3D(UiRect& r, Vec3 to, float seconds);
  static Tween MoveAnchoredX(UiRect& r, float to, float seconds);
  static Tween MoveAnchoredY(UiRect& r, float to, float seconds);
  static Tween Resize(UiRect& r, Vec2 toSize, float seconds);
  static Tween Fill(Image& image, float to, float seconds);
  static Tween Fade(UiGroup& group, float toAlpha, float seconds);
  static Tween Fade(IColorTarget& target, float toAlpha, float seconds);
  static Tween Tint(IColorTarget& target, Color to, float seconds);
  // Renderers (defined with them, in RenderTweenTargets.cpp).
  static Tween Tint(SpriteRenderer& sprite, Color to, float seconds);
  static Tween Fade(SpriteRenderer& sprite, float toAlpha, float seconds);
  static Tween TintMaterial(Renderer& renderer, Color to, float seconds, std::string property = "_Color");
  static Tween FadeMaterial(Renderer& renderer, float toAlpha, float seconds, std::string property = "_Color");
  // Colour through a getter and a setter (outline effects and the like). Bind
  // it to the owning object with BindTo so it ends with it.
  static Tween TintVia(std::function<Color()> get, std::function<void(Color)> set, Color to, float seconds);
  static Tween FadeVia(std::function<Color()> get, std::function<void(Color)> set, float toAlpha, float seconds);

  // Plain values: the setter gets each new value (ints are rounded to nearest).
  static Tween Value(float from, float to, float seconds, std::function<void(float)> onValue);
  static Tween Value(int32_t from, int32_t to, float seconds, std::function<void(int32_t)> onValue);
  static Tween Value(Vec2 from, Vec2 to, float seconds, std::function<void(Vec2)> onValue);
  static Tween Value(Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> onValue);
  static Tween Value(Color from, Color to, float seconds, std::function<void(Color)> onValue);

  // A call after `delay` seconds; a tween like the others (ids, kill, bind).
  static Tween DelayedCall(float delay, std::function<void()> fn);
  static TweenSequence NewSequence();

  // Control. `complete` jumps to the end value and runs the completion.
  static void Kill(TweenId id, bool complete = false);
  static void Kill(int32_t id, bool complete = false);
  static void Kill(std::string_view id, bool complete = false);
  static void KillTarget(const SceneObject& object, bool complete = false);
  static void KillTarget(const Component& target, bool complete = false);
  static void KillAll(bool complete = false);
  static bool IsTweening(TweenId id);
  static bool IsTweening(int32_t id);
  static bool IsTweening(std::string_view id);
  static bool IsTweening(const SceneObject& object);
  static bool IsTweening(const Component& target);
  static void Pause(int32_t id);
  static void Pause(std::string_view id);
  static void Pause(const SceneObject& object);
  static void Resume(int32_t id);
  static void Resume(std::string_view id);
  static void Resume(const SceneObject& object);

  // The frame step (registered as the Tweens system on first use).
  static void Update();
  static void Clear();

 private:
  friend class Tween;
  friend class TweenSequence;
  static Tween MoveAxis(Transform& t, int axis, float to, float seconds, bool local);
};

}  // namespace platform
