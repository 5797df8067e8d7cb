#pragma once
// Keeps the running routines in start order and resumes those whose wait is
// over: scaled and real-time waits, next frame and predicates in the frame's
// routine phase, frame-end waits at the end of the frame.
#include <cstdint>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {

class Component;
class SceneObject;

class RoutineRunner {
 public:
  static RoutineHandle Start(Component& owner, Routine routine);
  static void Stop(RoutineHandle handle);
  static void StopAllOf(const Component& owner);
  static void StopAllOfObject(const SceneObject& object);
  static bool IsRunning(RoutineHandle handle);
  static void ResumeDue();
  static void ResumeFrameEnd();
  static void Clear();
  static size_t Count();

 private:
  friend bool detail::StartChild(Routine, uint64_t, uint64_t&);
  struct Record {
    uint64_t id;
    ObjectId owner;
    ObjectId object;
    Routine::Handle handle;
    uint64_t parent;
    bool running;
    bool finished;
    bool hasChildren;
    // Copy of the routine's current wait, so the per-frame walk reads the
    // common waits without touching every coroutine frame.
    WaitKind kind = WaitKind::None;
    double due = 0.0;
    int64_t frame = 0;
  };
  // Frees the frames of routines still waiting when the process ends.
  struct Records : std::vector<Record> {
    ~Records() {
      for (auto& r : *this)
        if (r.handle && !r.running) r.handle.destroy();
    }
  };
  static uint64_t Launch(ObjectId owner, ObjectId object, Routine routine, uint64_t parent);
  static Record* Find(uint64_t id);
  static bool Ready(const WaitState& w);
  static bool Ready(const Record& r);
  static void ResumeAt(size_t index);
  static void Finish(Record& r);
  static void Sweep();

  inline static Records records_;
  inline static uint64_t nextId_ = 1;
  inline static bool dirty_ = false;
  inline static bool frameEndWaits_ = false;  // some routine waits for the frame end
};

}  // namespace platform
