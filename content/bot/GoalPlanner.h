#pragma once
// Picks what a bot does next from what it sees. Goals are registered once
// with a priority; each frame, when no task runs and the world lets the
// player act, the planner asks the goals in priority order (ties in the
// order added) whether they are wanted now and starts the first one's task;
// a goal waits `every` game seconds between two starts. While a task runs
// the planner only drives it, one step a frame. Pausing (a tutorial or a
// cut-scene taking the screen) stops the task's clock.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "BotTask.h"

namespace content {

class GoalPlanner {
 public:
  struct Goal {
    std::string name;
    int32_t priority = 0;
    float every = 0;                 // game seconds between two starts
    std::function<bool()> wanted;    // worth doing now, from observations
    std::function<BotTask()> plan;   // the steps towards it
  };
  struct Record {
    int64_t started = 0, done = 0, failed = 0;
  };

  void Add(Goal goal);
  // One frame at game second `now`; `free` says the world lets the player
  // start something (a running task goes on regardless).
  void Update(float now, bool free);
  void Pause(float now);
  void Resume(float now);
  // Ends the running task (its clean-up runs).
  void Abort();
  // Lets a goal start again at once.
  void Due(const std::string& name);

  bool busy() const { return task_.has_value(); }
  // The running task (null when idle): a step adds its follow-ups through it.
  BotTask* running() { return task_ ? &*task_ : nullptr; }
  const BotTask* running() const { return task_ ? &*task_ : nullptr; }
  // The running goal's name, empty when idle.
  std::string current() const { return task_ ? task_->name() : std::string(); }
  Record record(const std::string& name) const;

 private:
  struct Entry {
    Goal goal;
    float nextAt = 0;
    Record record;
  };
  std::vector<Entry> goals_;
  std::optional<BotTask> task_;
  size_t running_ = 0;
  bool paused_ = false;
  float pausedAt_ = 0;
};

}  // namespace content
