#pragma once

#include <functional>

namespace molarkit::platform {

/// The social network's SDK, which the game only starts.
class Social {
 public:
  virtual ~Social() = default;

  virtual bool IsInitialized() const = 0;
  /// `onHide` hears false when one of the SDK's screens covers the game, and true when it goes.
  virtual void Initialize(std::function<void()> onDone, std::function<void(bool gameIsShown)> onHide) = 0;
};

}  // namespace molarkit::platform
