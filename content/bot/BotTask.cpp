#include "BotTask.h"

namespace content {

BotTask& BotTask::Add(std::function<bool()> run, float timeout) {
  steps_.push_back({std::move(run), timeout});
  return *this;
}

void BotTask::Then(std::deque<Step> steps) {
  for (auto& s : steps) then_.push_back(std::move(s));
}

BotTask& BotTask::OnEnd(std::function<void()> cleanUp) {
  cleanUp_ = std::move(cleanUp);
  return *this;
}

BotTask::State BotTask::Run(float now) {
  if (steps_.empty()) return State::Done;
  // A copy: the step may add steps, which moves the queue's entries.
  const Step step = steps_.front();
  if (step.run()) {
    // A step that aborted its own task has emptied the queue already.
    if (!steps_.empty()) steps_.pop_front();
    steps_.insert(steps_.begin(), then_.begin(), then_.end());
    then_.clear();
    stepStart_ = now;
    if (stop_) steps_.clear();
    return steps_.empty() ? State::Done : State::Running;
  }
  then_.clear();
  if (now - stepStart_ > step.timeout) {
    Abort();
    return State::Failed;
  }
  return State::Running;
}

void BotTask::Abort() {
  steps_.clear();
  then_.clear();
  if (cleanUp_) cleanUp_();
  cleanUp_ = nullptr;
}

}  // namespace content
