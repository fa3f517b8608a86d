/*
 * Delivers outcomes to callers' callbacks and keeps a std::exception thrown there from spreading.
 */
#include "base/ads/ad_types.h"

#include "engine/core/log.h"

namespace molarkit {

void Answer(const AdCallback& callback, AdEvent event, AdType type) {
  try {
    if (callback) callback(event, type);
  } catch (const std::exception& exception) {
    Log::Exception("an ad's callback", exception);
  }
}

void AnswerAndForget(AdCallback& callback, AdEvent event, AdType type) {
  // Emptying the stored callback first means that one stored during the call is not wiped
  // afterwards.
  Answer(std::exchange(callback, nullptr), event, type);
}

}  // namespace molarkit
