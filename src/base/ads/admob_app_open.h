#pragma once

#include "base/ads/admob_component.h"
#include "platform/ads_sdk.h"

namespace molarkit {

/// The ad that greets the player's return to the app.
class AdmobAppOpen final : public AdmobComponent {
 public:
  AdmobAppOpen();

  bool isReady() const;

  /// Shows an ad and runs until it has gone. One that must be loaded first has `timeOut` seconds to come; if it comes
  /// later it is kept for the next request.
  Routine WaitUntilShow(AdCallback result, std::string placement, std::string item, float timeOut);

  // Its steps.
  Routine DOInitAd();
  void DOLoadAd();
  Routine IEShowAd(AdCallback result, std::string placement, std::string item);

 private:
  void OnLoadAnswer(platform::FullScreenLoad answer);
  void Listen();
  /// Destroys the ad and gives the caller its last answer.
  void End(AdEvent outcome);

  platform::OwnedAd<platform::FullScreenAd> openAd_;
  AdCallback onResult_;
};

}  // namespace molarkit
