/*
 * Runs the entries that match a touch event, in list order, and asks for drags when an entry
 * listens for them.
 */
#include "engine/ui/event_trigger.hpp"

#include <algorithm>

namespace tb {

// One drag entry of any kind is enough, even if its call is empty.
bool EventTrigger::WantsDrag(Axis) const {
  return std::ranges::any_of(triggers, [](const Entry& entry) {
    return entry.type == TriggerType::BeginDrag || entry.type == TriggerType::Drag ||
           entry.type == TriggerType::EndDrag;
  });
}

void EventTrigger::Fire(TriggerType type, const Touch& touch) const {
  // A copy: an entry may change the list.
  for (const Entry& entry : std::vector(triggers)) {
    if (entry.type == type && entry.call) entry.call(touch);
  }
}

}  // namespace tb
