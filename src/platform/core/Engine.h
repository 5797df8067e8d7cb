#pragma once
// The frame loop. One Step(dt) runs, in this order:
//   1. time advances (scaled by Time::scale);
//   2. Input systems;
//   3. each fixed step that is due: OnPhysicsStep of live components, then the
//      FixedStep systems (the physics step and its overlap/contact notices);
//   4. OnStart of components not yet started, then OnUpdate;
//   5. PostUpdate systems (animation, particles, navigation agents);
//   6. Tweens systems (tween updates and completions);
//   7. delayed calls that are due, then routines whose waits are over;
//   8. OnAfterUpdate;
//   9. Late systems (cameras, sound output);
//  10. end of frame: frame-end waits, EndOfFrame systems, destroys, the
//      scene switch, and a requested quit: quit notices, then the quit waits
//      (writers, web requests), then the loop ends.
// A delayed call or routine wait of 0 runs in the next frame.
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

namespace platform {

enum class FramePhase { Input, FixedStep, PostUpdate, Tweens, Late, EndOfFrame };

class Engine {
 public:
  // Destroys every object and template, clears calls and routines, resets
  // time and runs the reset hooks. Systems stay registered.
  static void Reset();
  // Engine-layer services clear their own state here (tweens, physics...).
  static void AddResetHook(std::function<void()> fn);
  static void Step(float dt);
  // A system is engine-layer code run once per frame in its phase, in order
  // of `order` then of registration. It gets the phase's delta time.
  static int AddSystem(FramePhase phase, std::string name, std::function<void(float)> fn, int order = 0);
  // A plain function (or a lambda without captures) is called directly, not
  // through a std::function.
  template <typename F>
    requires std::is_convertible_v<F, void (*)(float)>
  static int AddSystem(FramePhase phase, std::string name, F fn, int order = 0) {
    return AddPlainSystem(phase, std::move(name), static_cast<void (*)(float)>(fn), order);
  }
  static void RemoveSystem(int id);

  // Run in the quit frame after the quit notices, in order of registration,
  // before finished() turns true: what must finish before the process ends
  // waits here (each with its own time limit), not in exit handlers.
  static void AddQuitWait(std::string name, std::function<void()> fn);

  static void RequestQuit();
  static bool quitRequested();
  // True once the quit notices have run: the runner stops stepping.
  static bool finished();

  static void SendAppPause(bool paused);
  static void SendAppFocus(bool focused);

 private:
  static int AddPlainSystem(FramePhase phase, std::string name, void (*fn)(float), int order);
};

}  // namespace platform
