#pragma once
// The steps a bot takes towards one goal, in order. Each step is tried once
// a frame until it reports done; a step not done within its time-out fails
// the task, which then runs its clean-up (leaving whatever screen it had
// opened). A step may put further steps right after itself (Then), as a
// player decides the next tap from what the last one showed.
#include <deque>
#include <functional>
#include <string>

namespace content {

class BotTask {
 public:
  enum class State { Running, Done, Failed };
  struct Step {
    std::function<bool()> run;  // true once done
    float timeout = 5;          // game seconds
  };

  BotTask() = default;
  explicit BotTask(std::string name) : name_(std::move(name)) {}

  BotTask& Add(std::function<bool()> run, float timeout = 5);
  BotTask& Add(Step step) { return Add(std::move(step.run), step.timeout); }
  // Steps to run right after the current one (in the given order).
  void Then(std::deque<Step> steps);
  void Then(std::function<bool()> run, float timeout = 5) { Then(std::deque<Step>{{std::move(run), timeout}}); }
  // Ends the task after the current step.
  void Stop() { stop_ = true; }
  BotTask& OnEnd(std::function<void()> cleanUp);

  // One try of the current step at game second `now`.
  State Run(float now);
  // Time the task spent paused does not count against its step.
  void Shift(float seconds) { stepStart_ += seconds; }
  void Start(float now) { stepStart_ = now; }
  // Fails the task now (its clean-up runs).
  void Abort();

  const std::string& name() const { return name_; }
  bool empty() const { return steps_.empty(); }

 private:
  std::string name_;
  std::deque<Step> steps_;
  std::deque<Step> then_;
  std::function<void()> cleanUp_;
  float stepStart_ = 0;
  bool stop_ = false;
};

}  // namespace content
