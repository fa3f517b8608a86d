/*
 * Delivers events to listeners filed by event in `listenersDict_`. The free functions at the end
 * are the way in, and pass the work to the one `EventDispatcher`. Delivery is immediate and in
 * order of registration, and skips listeners whose owner is gone. `UpdateChanger` instead spreads
 * a list of listeners over several frames.
 */
#include "game/data/event_bus.h"

#include <algorithm>
#include <stdexcept>

#include "base/keep_first.h"

namespace molarkit {
namespace {

// For callers that cannot do without a dispatcher; those that can test `Instance` first.
EventDispatcher& Bus() {
  if (EventDispatcher::Instance) return *EventDispatcher::Instance;
  throw std::logic_error("there is no EventDispatcher: add one to a scene that loads before this one");
}

}  // namespace

void EventDispatcher::OnCreate() { KeepFirst(Instance, *this); }

// An owner may register more than once for an event and is then called once for each entry.
void EventDispatcher::RegisterListener(EventID eventID, const Tracked& owner, EventListener listener) {
  auto& list = listenersDict_[eventID];
  if (!list) list = std::make_shared<List>();
  list->push_back({owner, std::move(listener)});
  if (eventID == EventID::CloseMouthAnimEvent) Log::Info("RegisterListener:{}", list->size());
}

// Takes out only the owner's first entry for this event, so each registration needs its own
// removal.
void EventDispatcher::RemoveListener(EventID eventID, const Tracked& owner) {
  const auto found = listenersDict_.find(eventID);
  if (found == listenersDict_.end()) return;
  List& list = *found->second;
  const auto entry = std::ranges::find_if(list, [&](const Entry& each) { return each.owner == &owner; });
  if (entry != list.end()) list.erase(entry);
  if (list.empty()) listenersDict_.erase(found);
}

void EventDispatcher::PostEvent(EventID eventID, Component& sender, const EventParam& param) {
  // Keeps the lookup below from creating an empty entry for an event without listeners.
  if (!listenersDict_.contains(eventID)) return;
  // Shares ownership, so the list outlives this delivery even if a listener empties it and
  // `RemoveListener` drops it from the map.
  const std::shared_ptr<List> list = listenersDict_[eventID];
  // Owners go between frames, so this never shifts the list under a delivery that is in progress.
  std::erase_if(*list, [](const Entry& entry) { return !entry.owner; });
  if (eventID == EventID::CloseMouthAnimEvent) Log::Info("PostEvent:{}", list->size());
  // The size is read afresh on each pass, so a listener added to this list during the delivery
  // still hears the event.
  for (size_t i = 0; i < list->size(); ++i) {
    const Entry entry = (*list)[i];  // A copy, as the listener may remove itself or move the list.
    if (entry.owner) entry.listener(sender, param);
  }
}

void EventDispatcher::RemoveRedundancies() {
  for (const auto& [eventID, list] : listenersDict_) {
    std::erase_if(*list, [](const Entry& entry) { return !entry.owner; });
  }
  // A separate pass, because erasing from the map inside the loop above would invalidate its
  // iterator.
  std::erase_if(listenersDict_, [](const auto& event) { return event.second->empty(); });
}

// Calls one listener a frame and stops early if the sender goes. The list and the parameter are
// taken by value, because the routine outlives the call that started it.
Routine EventDispatcher::UpdateChanger(EventID eventID, std::vector<EventListener> actionList, Ref<Component> sender,
                                       EventParam param) {
  for (const EventListener& listener : actionList) {
    if (!sender) break;
    listener(*sender, param);
    co_await NextFrame();
  }
  // Reached after an early stop too, so the event is always marked as ended and taken out of the
  // waiting ones.
  EventHolder& holder = eventHolders[eventID];
  holder.endCurrentEvent = true;
  std::erase(holder.eventContainers, holder.current);
}

inline namespace EventDispatcherExtension {

void RegisterListener(const Tracked& owner, EventID eventID, EventListener listener) {
  Bus().RegisterListener(eventID, owner, std::move(listener));
}

void RemoveListener(const Tracked& owner, EventID eventID) {
  if (EventDispatcher::Instance) Bus().RemoveListener(eventID, owner);
}

// Throws without a dispatcher, unlike the two forms below, which then drop the event.
void PostEvent(Component& sender, EventID eventID, const EventParam& param) { Bus().PostEvent(eventID, sender, param); }

void PostEvent(Component& sender, EventID eventID) {
  if (EventDispatcher::Instance) Bus().PostEvent(eventID, sender);
}

void PostEvent(EventID eventID) {
  // With no sender given, the dispatcher itself stands in as one.
  if (EventDispatcher::Instance) PostEvent(Bus(), eventID);
}

}  // namespace EventDispatcherExtension
}  // namespace molarkit
