#include "engine/core/signal.h"

#include "engine/core/log.h"

namespace molarkit {

void detail::LogListenerFailure(const Tracked* owner, const std::exception& exception) {
  // The log has listeners too: one that fails on this very line is not reported again.
  static bool isLogging = false;
  if (std::exchange(isLogging, true)) return;
  Log::Exception(owner ? owner->Path() : "a listener", exception);
  isLogging = false;
}

}  // namespace molarkit
