/*
 * Forwards a component's timed calls to CallScheduler and its routines to RoutineRunner, passing
 * the component as owner. One-shot and repeating calls share one Add: the flag tells them apart,
 * and the one-shot passes a period of 0. StopRoutine differs from the rest in passing only the
 * handle, not the component.
 */
#include "platform/core/Component.h"

#include "platform/core/internal/CallScheduler.h"
#include "platform/core/internal/RoutineRunner.h"

namespace platform {

void Component::Schedule(std::string_view name, float delay, std::function<void()> fn) {
  CallScheduler::Add(*this, name, delay, 0.0, false, std::move(fn));
}

void Component::ScheduleRepeating(std::string_view name, float delay, float period, std::function<void()> fn) {
  CallScheduler::Add(*this, name, delay, period, true, std::move(fn));
}

void Component::Unschedule(std::string_view name) { CallScheduler::Cancel(*this, name); }
void Component::UnscheduleAll() { CallScheduler::CancelAllOf(*this); }
bool Component::IsScheduled(std::string_view name) const { return CallScheduler::Has(*this, name); }
bool Component::IsScheduled() const { return CallScheduler::HasAny(*this); }

RoutineHandle Component::StartRoutine(Routine routine) { return RoutineRunner::Start(*this, std::move(routine)); }
void Component::StopRoutine(RoutineHandle handle) { RoutineRunner::Stop(handle); }
void Component::StopAllRoutines() { RoutineRunner::StopAllOf(*this); }

}  // namespace platform
