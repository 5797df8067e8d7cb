/*
 * Runs one task at a time: with none under way, Update starts the first goal in priority order
 * that is due and wanted, and tries its first step in the same call. Later calls carry it on until
 * its end is counted in the goal's record.
 */
#include "GoalPlanner.h"

#include <algorithm>

namespace content {

void GoalPlanner::Add(Goal goal) {
  Entry e{std::move(goal), 0, {}};
  // Stable: equal priorities keep the order they were added in.
  auto at = std::find_if(goals_.begin(), goals_.end(),
                         [&](const Entry& g) { return g.goal.priority < e.goal.priority; });
  goals_.insert(at, std::move(e));
}

// `free` matters only for starting; a running task goes on without it.
void GoalPlanner::Update(float now, bool free) {
  if (paused_) return;
  if (!task_) {
    if (!free) return;
    for (size_t i = 0; i < goals_.size(); ++i) {
      Entry& e = goals_[i];
      if (now < e.nextAt || (e.goal.wanted && !e.goal.wanted())) continue;
      // Counted from the start, whatever the outcome: started at 100 with `every` 60, the goal is
      // due again at 160.
      e.nextAt = now + e.goal.every;
      ++e.record.started;
      task_ = e.goal.plan ? e.goal.plan() : BotTask(e.goal.name);
      task_->Start(now);
      running_ = i;
      break;
    }
    if (!task_) return;
  }
  const BotTask::State s = task_->Run(now);
  if (s == BotTask::State::Running) return;
  Record& r = goals_[running_].record;
  ++(s == BotTask::State::Done ? r.done : r.failed);
  task_.reset();
}

void GoalPlanner::Pause(float now) {
  if (paused_) return;
  paused_ = true;
  pausedAt_ = now;
}

void GoalPlanner::Resume(float now) {
  if (!paused_) return;
  paused_ = false;
  // Paused at 10 and resumed at 25, a step begun at 8 now counts from 23, its 2 seconds used.
  if (task_) task_->Shift(now - pausedAt_);
}

void GoalPlanner::Abort() {
  if (!task_) return;
  task_->Abort();
  ++goals_[running_].record.failed;
  task_.reset();
}

// Lifts only the wait; `wanted` is still asked.
void GoalPlanner::Due(const std::string& name) {
  for (Entry& e : goals_)
    if (e.goal.name == name) e.nextAt = 0;
}

GoalPlanner::Record GoalPlanner::record(const std::string& name) const {
  for (const Entry& e : goals_)
    if (e.goal.name == name) return e.record;
  return {};
}

}  // namespace content
