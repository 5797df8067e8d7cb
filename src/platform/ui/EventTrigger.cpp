/*
 * Matches pointer events against entries by kind, in list order.
 */
#include "platform/ui/EventTrigger.h"

namespace platform {

// The returned reference holds only until the next append, which may move the entries.
EventTrigger::Entry& EventTrigger::Add(EventTriggerType type, std::function<void(PointerEventData&)> fn) {
  Entry& e = triggers.emplace_back();
  e.eventID = type;
  e.callback.Subscribe(std::move(fn));
  return e;
}

void EventTrigger::Run(EventTriggerType type, PointerEventData& e) {
  // By index: a callback may append entries.
  for (size_t i = 0; i < triggers.size(); ++i)
    if (triggers[i].eventID == type) triggers[i].callback.Raise(e);
}

}  // namespace platform
