#pragma once
// Routines: C++20 coroutines that wait across frames. A routine is a member
// function returning Routine and taking its arguments by value (a capturing
// lambda coroutine would leave its captures dangling).
//
//   Routine Fade(float seconds) { co_await Wait(seconds); ... }
//   StartRoutine(Fade(0.5f));
//
// Awaitables: Wait(s) in scaled time, WaitRealtime(s), NextFrame(),
// FrameEnd(), WaitUntil(pred), WaitWhile(pred), another Routine (runs nested
// and resumes the caller when it ends) and any std::shared_ptr to an
// AsyncOperation (web requests, scene loads).
#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace platform {

class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;
  virtual bool IsDone() const = 0;
};

struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
  bool IsRunning() const;
};

enum class WaitKind : uint8_t { None, Scaled, Realtime, NextFrame, FrameEnd, Until, While, Child, Async };

struct WaitState {
  WaitKind kind = WaitKind::None;
  double due = 0.0;
  int64_t frame = 0;  // frame the wait began in
  std::function<bool()> predicate;
  uint64_t child = 0;
  std::shared_ptr<AsyncOperation> operation;
};

class Routine;

namespace detail {
void BeginWait(WaitState& w, WaitKind kind);
double ScaledNow();
double RealNow();
// Starts a nested routine for the record `parent`; false when it already ended.
bool StartChild(Routine child, uint64_t parent, uint64_t& childId);
}  // namespace detail

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  ~Routine() {
    if (h_) h_.destroy();
  }
  Handle Release() { return std::exchange(h_, {}); }
  explicit operator bool() const { return bool(h_); }

 private:
  Handle h_;
};

struct ChildAwaiter {
  Routine child;
  bool await_ready() { return false; }
  bool await_suspend(Routine::Handle h);
  void await_resume() {}
};

struct AsyncAwaiter {
  std::shared_ptr<AsyncOperation> op;
  bool await_ready() { return !op || op->IsDone(); }
  void await_suspend(Routine::Handle h);
  void await_resume() {}
};

struct Routine::promise_type {
  WaitState wait;
  std::exception_ptr error;
  uint64_t id = 0;  // record id once started

  Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { error = std::current_exception(); }

  template <typename A>
    requires requires(A a) { a.await_ready(); }
  A&& await_transform(A&& a) { return std::forward<A>(a); }
  ChildAwaiter await_transform(Routine child) { return ChildAwaiter{std::move(child)}; }
  template <typename T>
    requires std::derived_from<T, AsyncOperation>
  AsyncAwaiter await_transform(std::shared_ptr<T> op) {
    return AsyncAwaiter{std::move(op)};
  }
};

inline bool ChildAwaiter::await_suspend(Routine::Handle h) {
  uint64_t childId = 0;
  if (!detail::StartChild(std::move(child), h.promise().id, childId)) return false;
  detail::BeginWait(h.promise().wait, WaitKind::Child);
  h.promise().wait.child = childId;
  return true;
}

inline void AsyncAwaiter::await_suspend(Routine::Handle h) {
  detail::BeginWait(h.promise().wait, WaitKind::Async);
  h.promise().wait.operation = op;
}

struct WaitAwaiter {
  WaitKind kind;
  double seconds = 0.0;
  std::function<bool()> predicate;
  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle h) {
    WaitState& w = h.promise().wait;
    detail::BeginWait(w, kind);
    if (kind == WaitKind::Scaled) w.due = detail::ScaledNow() + seconds;
    if (kind == WaitKind::Realtime) w.due = detail::RealNow() + seconds;
    w.predicate = std::move(predicate);
  }
  void await_resume() {}
};

inline WaitAwaiter Wait(double seconds) { return {WaitKind::Scaled, seconds, {}}; }
inline WaitAwaiter WaitRealtime(double seconds) { return {WaitKind::Realtime, seconds, {}}; }
inline WaitAwaiter NextFrame() { return {WaitKind::NextFrame, 0.0, {}}; }
inline WaitAwaiter FrameEnd() { return {WaitKind::FrameEnd, 0.0, {}}; }
inline WaitAwaiter WaitUntil(std::function<bool()> pred) { return {WaitKind::Until, 0.0, std::move(pred)}; }
inline WaitAwaiter WaitWhile(std::function<bool()> pred) { return {WaitKind::While, 0.0, std::move(pred)}; }

}  // namespace platform
