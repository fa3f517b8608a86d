#pragma once

#include <string>

#include "base/ads/ad_types.h"

namespace molarkit {

/// An interstitial or rewarded request that has passed the facade's gates.
struct AdRequest {
  AdType type;
  AdCallback callback;
  std::string placement;
  std::string item;
};

/// Hands the request to the default network, or to the first fallback that has an ad ready. False when none has: the
/// caller then hears of the failure, and whatever could serve the next request is set up.
bool RouteAd(const AdRequest& request);

/// Queues AdMob's initialisation, and runs `onSuccess` if that succeeds.
void QueueAdmobInit(std::function<void()> onSuccess);

}  // namespace molarkit
