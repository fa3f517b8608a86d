#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace molarkit {

using Action = std::function<void()>;

namespace detail {
void LogListenerFailure(const Tracked* owner, const std::exception& exception);
}

/// A notification with any number of listeners, called in the order in which they connected.
/// Listeners may connect, disconnect and destroy the signal while it is being emitted.
template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  /// The connection ends with `owner`.
  void Connect(const Tracked& owner, Listener listener) {
    std::erase_if(slots_, [](const auto& slot) { return !slot->owner; });
    slots_.push_back(std::make_shared<Slot>(Slot{owner, std::move(listener)}));
  }

  /// Ends all of `owner`'s connections.
  void Disconnect(const Tracked& owner) {
    for (const auto& slot : slots_) {
      if (slot->owner == &owner) slot->owner = nullptr;
    }
  }

  /// A listener that connects during this call hears the next one. An exception is logged with the path of its
  /// listener's owner and ends that listener only.
  void Emit(Args... args) const {
    for (const auto& slot : std::vector(slots_)) {
      try {
        if (slot->owner) slot->listener(args...);
      } catch (const std::exception& exception) {
        detail::LogListenerFailure(slot->owner.Get(), exception);
      }
    }
  }

 private:
  struct Slot {
    Ref<const Tracked> owner;
    Listener listener;
  };
  std::vector<std::shared_ptr<Slot>> slots_;
};

/// `callback`, made to do nothing once `owner` is gone. For callbacks handed to something that may outlive the caller.
template <class Callback>
auto WhileAlive(const Tracked& owner, Callback callback) {
  return [life = owner.Life(), callback = std::move(callback)](auto&&... args) mutable {
    if (life.IsAlive()) callback(std::forward<decltype(args)>(args)...);
  };
}

}  // namespace molarkit
