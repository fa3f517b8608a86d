#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace molarkit {

// clang-format off
MOLARKIT_ENUM(EventID,
              None,
              IsStartOpenMouth,
              DoneHaMom,            // The mouth is open.
              TaskDone,
              ItemCompeteReturn,    // A finished instrument is back in its place.
              UpdateTaskProcess,    // int: the progress of the task so far.
              DoneCloseMouth,
              CloseMouthAnimEvent,
              ItemDown,             // Vec3: where the instrument is in the world.
              ItemDrag,             // Vec3: the same.
              ItemUp,
              StartLevel,           // int: the patient's `LevelId`.
              UpdateStar,
              LuoiBanClicked,       // The dirty tongue was tapped.
              MouthClicked,
              ChangeTheme,
              BuyChar,              // std::string: the name of the patient's `LevelId`.
              CamEndMove,
              StartCloseMouth);
// clang-format on

using EventParam = std::variant<std::monostate, int, Vec3, std::string>;

/// A callback of the bus. It may take nothing, the event's parameter as its own type, or the sender and an
/// `EventParam`.
class EventListener {
 public:
  template <std::invocable<Component&, const EventParam&> Callback>
  EventListener(Callback callback) : call_(std::move(callback)) {}
  template <std::invocable Callback>
  EventListener(Callback callback) : call_([callback](Component&, const EventParam&) { callback(); }) {}
  template <std::invocable<int> Callback>
  EventListener(Callback callback) : call_(Taking<int>(callback)) {}
  template <std::invocable<Vec3> Callback>
  EventListener(Callback callback) : call_(Taking<Vec3>(callback)) {}
  template <std::invocable<std::string> Callback>
  EventListener(Callback callback) : call_(Taking<std::string>(callback)) {}

  /// Throws when `param` is not of the type that the callback takes.
  void operator()(Component& sender, const EventParam& param) const { call_(sender, param); }

 private:
  template <class T>
  static auto Taking(auto callback) {
    return [callback](Component&, const EventParam& param) { callback(std::get<T>(param)); };
  }

  std::function<void(Component&, const EventParam&)> call_;
};

/// One post that is delivered over several frames.
struct EventContainer {
  EventID eventID = EventID::None;
  std::vector<EventListener> actionList;
  Ref<Component> sender;
  EventParam param;
};

/// The posts of one event that wait for such a delivery.
struct EventHolder {
  std::vector<std::shared_ptr<EventContainer>> eventContainers;
  std::shared_ptr<EventContainer> current;
  bool endCurrentEvent = true;
};

/// The game's event bus, which lives for the whole run. A post calls the event's listeners at once, in the order in
/// which they registered. Game code uses the free functions below.
///
/// Delivery goes by position in the live list: a listener that is added meanwhile is called too, and removing one at or
/// before the current position skips the next. A listener's exception ends the delivery and reaches the poster.
class EventDispatcher final : public Component {
 public:
  static inline Ref<EventDispatcher> Instance;

  /// For `UpdateChanger`.
  std::map<EventID, EventHolder> eventHolders;

  /// The listener stays until it is removed or `owner` is gone. Registering twice is being called twice.
  void RegisterListener(EventID eventID, const Tracked& owner, EventListener listener);
  /// Removes the first listener of that event that `owner` registered, if there is one.
  void RemoveListener(EventID eventID, const Tracked& owner);
  void PostEvent(EventID eventID, Component& sender, const EventParam& param = {});

  void ClearAllListener() { listenersDict_.clear(); }
  /// Forgets the listeners whose owners are gone.
  void RemoveRedundancies();

  /// Calls one listener of `actionList` a frame, for as long as `sender` exists. Then it ends the current post of the
  /// event's holder.
  Routine UpdateChanger(EventID eventID, std::vector<EventListener> actionList, Ref<Component> sender,
                        EventParam param);

 private:
  struct Entry {
    Ref<const Tracked> owner;
    EventListener listener;
  };
  using List = std::vector<Entry>;

  void OnCreate() override;

  /// A delivery shares its list, which therefore outlives its place in the table.
  std::map<EventID, std::shared_ptr<List>> listenersDict_;
};

/// The live bus, as any component reaches it.
inline namespace EventDispatcherExtension {

/// `RegisterListener(*this, EventID::UpdateTaskProcess, [this](int progress) { … })`. Throws when there is no bus.
void RegisterListener(const Tracked& owner, EventID eventID, EventListener listener);
void RemoveListener(const Tracked& owner, EventID eventID);
/// Throws when there is no bus.
void PostEvent(Component& sender, EventID eventID, const EventParam& param);
/// An event without a parameter is dropped when there is no bus.
void PostEvent(Component& sender, EventID eventID);
/// For code without a component: the bus is the sender.
void PostEvent(EventID eventID);

}  // namespace EventDispatcherExtension
}  // namespace molarkit
