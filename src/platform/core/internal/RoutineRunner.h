#pragma once
// Keeps the running routines and resumes those whose wait is over: scaled and
// real-time waits, next frame and predicates in the frame's routine phase,
// frame-end waits at the end of the frame. Routines that fall due together
// resume in start order.
//
// A frame costs what is due: time waits sit in heaps by due time, next-frame
// and frame-end waits in lists; only predicates, nested routines and
// operations are asked each frame.
#include <cstdint>
#include <unordered_map>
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
    uint64_t id = 0;
    ObjectId owner;
    ObjectId object;
    Routine::Handle handle;
    uint64_t parent = 0;
    bool used = false;
    bool running = false;
    bool finished = false;
    std::vector<uint64_t> children;  // nested routines, in start order
    // Copy of the routine's current wait; `waitSeq` tells a filed wait from
    // an older one of the same routine.
    WaitKind kind = WaitKind::None;
    double due = 0.0;
    int64_t frame = 0;
    uint32_t waitSeq = 0;
  };
  // A filed wait: heaps order by due time, walks by start order (id).
  struct Filed {
    double due;
    uint64_t id;
    uint32_t waitSeq;
    uint32_t slot;  // where the record sits (checked against the id)
  };
  // Frees the frames of routines still waiting when the process ends.
  struct Records : std::vector<Record> {
    ~Records() {
      for (auto& r : *this)
        if (r.used && r.handle && !r.running) r.handle.destroy();
    }
  };
  static uint64_t Launch(ObjectId owner, ObjectId object, Routine routine, uint64_t parent);
  static Record* Find(uint64_t id);
  static bool Ready(const WaitState& w);
  static bool Ready(const Record& r);
  static bool Valid(const Filed& f);
  static Record* At(const Filed& f);
  static void ResumeAt(uint64_t id);
  static void ResumeSlot(uint32_t slot);
  static void File(Record& r);
  static void Finish(Record& r);
  static void Sweep();
  static void PruneHeaps();
  static void Walk(bool frameEnd);

  inline static Records records_;
  inline static std::vector<uint32_t> freeSlots_;
  inline static std::unordered_map<uint64_t, uint32_t> slotOf_;
  inline static std::vector<uint64_t> finished_;  // ids to free at the next sweep
  inline static std::vector<Filed> scaled_, realtime_;  // heaps
  inline static std::vector<Filed> nextFrame_, frameEnd_, polled_;
  inline static std::vector<Filed> walk_;  // the present walk's candidates (heap by id)
  inline static bool walking_ = false;
  inline static bool walkFrameEnd_ = false;
  inline static uint64_t walkAt_ = 0, walkLast_ = 0;
  inline static uint64_t nextId_ = 1;
  inline static size_t live_ = 0;
};

}  // namespace platform
