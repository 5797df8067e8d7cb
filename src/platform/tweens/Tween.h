#pragma once
// Handle to one tween of the tween service: an index plus a generation, so a
// handle to a finished or killed tween is simply inactive. The setters shape
// the tween right after it is made (before its first update, which comes in
// the next frame); on an inactive handle they do nothing.
//
//   Tweens::MoveAnchored(rect, {0, 40}, 0.5f).SetEase(Ease::OutCubic).OnComplete([&] { ... });
#include <cstdint>
#include <functional>
#include <string>

#include "platform/base/Color.h"
#include "platform/base/Vec2.h"
#include "platform/base/Vec3.h"
#include "platform/base/Vec4.h"
#include "platform/tweens/Easing.h"

namespace platform {

class Component;
class SceneObject;

struct TweenId {
  uint32_t index = 0;  // 0 is the null handle
  uint32_t generation = 0;
  constexpr bool operator==(const TweenId&) const = default;
  constexpr explicit operator bool() const { return index != 0; }
};

// Restart jumps back to the start value at each new play; PingPong runs the
// odd plays backwards (there and back is two plays).
enum class LoopType : uint8_t { Restart, PingPong };

class Tween {
 public:
  static constexpr int32_t kEndless = -1;

  Tween() = default;
  explicit Tween(TweenId id) : id_(id) {}
  TweenId id() const { return id_; }
  bool active() const;

  Tween& SetEase(Ease ease);
  // Seconds before the tween starts; its start value is read when it starts.
  Tween& SetDelay(float seconds);
  // Number of plays (1 = once, the default) or kEndless.
  Tween& SetLoops(int32_t plays, LoopType type = LoopType::Restart);
  // Runs on real frame time, ignoring Time::scale.
  Tween& SetUnscaled(bool unscaled = true);
  // Ids for Kill/IsTweening/Pause by id; several tweens may share one id.
  Tween& SetId(int32_t id);
  Tween& SetId(std::string id);
  // A fixed start value instead of the target's value at start.
  // On a one-axis tween the number is that axis's start.
  Tween& SetFrom(float v) { return SetFromScalar(v); }
  Tween& SetFrom(Vec2 v) { return SetFromRaw({v.x, v.y, 0, 0}); }
  Tween& SetFrom(Vec3 v) { return SetFromRaw({v.x, v.y, v.z, 0}); }
  Tween& SetFrom(Color c) { return SetFromRaw({c.r, c.g, c.b, c.a}); }
  // Ties the tween to an object: it ends quietly when that object is
  // destroyed, and Kill/IsTweening by target find it.
  Tween& BindTo(const SceneObject& object);
  Tween& BindTo(const Component& component);

  Tween& OnStart(std::function<void()> fn);
  Tween& OnUpdate(std::function<void()> fn);
  Tween& OnComplete(std::function<void()> fn);

  // Ends the tween; with complete, it jumps to its end value and its
  // completion runs.
  void Kill(bool complete = false) const;
  void Pause() const;
  void Resume() const;

 private:
  Tween& SetFromRaw(Vec4 v);
  Tween& SetFromScalar(float v);
  TweenId id_;
};

}  // namespace platform
