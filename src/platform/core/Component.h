#pragma once
// Base of every scene component. The engine calls the hooks below; the frame
// order they run in is written in Engine.h.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace platform {

class SceneObject;
class Transform;
class Collider;
struct Contact;

class Component : public Object {
 public:
  Component() = default;
  // Copies keep the component's settings, never its identity or life state.
  Component(const Component& o) : Object(o), enabled_(o.enabled_) {}
  Component& operator=(const Component&) = delete;
  ~Component() override = default;

  // Life-cycle hooks.
  virtual void OnCreate() {}
  virtual void OnActivate() {}
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void OnAfterUpdate() {}
  virtual void OnPhysicsStep() {}
  virtual void OnDeactivate() {}
  virtual void OnDestroyed() {}
  // Application notices.
  virtual void OnAppPause(bool /*paused*/) {}
  virtual void OnAppFocus(bool /*focused*/) {}
  virtual void OnAppQuit() {}
  // Physics notices, delivered after the physics step that found them.
  virtual void OnOverlapBegin(Collider& /*other*/) {}
  virtual void OnOverlapStay(Collider& /*other*/) {}
  virtual void OnOverlapEnd(Collider& /*other*/) {}
  virtual void OnContactBegin(const Contact& /*contact*/) {}
  virtual void OnContactStay(const Contact& /*contact*/) {}
  virtual void OnContactEnd(const Contact& /*contact*/) {}

  SceneObject& object() const {
    if (!owner_) [[unlikely]] NoOwner();
    return *owner_;
  }
  Transform& transform() const {
    if (!owner_) [[unlikely]] NoOwner();
    return *objectTransform_;
  }
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const;
  // Its destroy has begun; the lookups no longer find it.
  bool destroying() const { return destroying_; }

  // Named delayed calls in scaled time. They keep running while the object is
  // inactive or the component disabled and end when the component is destroyed.
  void Schedule(std::string_view name, float delay, std::function<void()> fn);
  void ScheduleRepeating(std::string_view name, float delay, float period, std::function<void()> fn);
  void Unschedule(std::string_view name);
  void UnscheduleAll();
  bool IsScheduled(std::string_view name) const;
  bool IsScheduled() const;

  // Routines: they run until their first wait at once and stop when the
  // object is deactivated or destroyed.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  // Engine bookkeeping.
  struct Traits {
    // update: overrides OnUpdate; start: has an OnStart to run or a frame
    // hook that waits for it.
    bool update = true, start = true, afterUpdate = true, physicsStep = true;
    // Overrides a physics notice: the physics world hands notices only to these.
    bool contacts = true;
  };
  bool hearsContacts() const { return traits_.contacts; }

 private:
  friend class SceneObject;
  friend class World;
  friend class Engine;
  friend class CallScheduler;
  friend class RoutineRunner;
  [[noreturn]] static void NoOwner();
  SceneObject* owner_ = nullptr;
  // The owner's transform, kept here so that transform() needs no SceneObject.
  Transform* objectTransform_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;   // OnCreate has run
  bool live_ = false;      // between OnActivate and OnDeactivate
  bool started_ = false;   // OnStart has run
  bool destroying_ = false;
  Traits traits_;
  // Where this component sits in the world's per-hook lists (see World).
  uint32_t listIndex_[4] = {0, 0, 0, 0};
  // Pending delayed calls and running routines it owns, so that stopping
  // them does not walk every call and routine of the world.
  std::vector<uint32_t> callSlots_;
  std::vector<uint64_t> routineIds_;
};

template <typename T>
constexpr Component::Traits TraitsOf() {
  Component::Traits t;
  t.afterUpdate = !std::is_same_v<decltype(&T::OnAfterUpdate), void (Component::*)()>;
  t.update = !std::is_same_v<decltype(&T::OnUpdate), void (Component::*)()>;
  // OnUpdate and OnAfterUpdate run only once started: their components start
  // even without an OnStart of their own.
  t.start = !std::is_same_v<decltype(&T::OnStart), void (Component::*)()> || t.update || t.afterUpdate;
  t.physicsStep = !std::is_same_v<decltype(&T::OnPhysicsStep), void (Component::*)()>;
  t.contacts = !std::is_same_v<decltype(&T::OnOverlapBegin), void (Component::*)(Collider&)> ||
               !std::is_same_v<decltype(&T::OnOverlapStay), void (Component::*)(Collider&)> ||
               !std::is_same_v<decltype(&T::OnOverlapEnd), void (Component::*)(Collider&)> ||
               !std::is_same_v<decltype(&T::OnContactBegin), void (Component::*)(const Contact&)> ||
               !std::is_same_v<decltype(&T::OnContactStay), void (Component::*)(const Contact&)> ||
               !std::is_same_v<decltype(&T::OnContactEnd), void (Component::*)(const Contact&)>;
  return t;
}

}  // namespace platform
