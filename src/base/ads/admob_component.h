#pragma once

#include <string>

#include "base/ads/ad_types.h"
#include "engine/scene/component.h"

namespace molarkit {

/// A component that owns one AdMob ad and drives it through load, show and teardown with a time limit. A time-out only
/// ends the wait: the SDK's later answer still sets the status and keeps the ad.
class AdmobComponent : public Component {
 public:
  static constexpr AdMediation mediation = AdMediation::ADMOB;
  const std::string TAG;
  const AdType type;

  AdEvent status() const { return status_; }

 protected:
  AdmobComponent(std::string tag, AdType reportedAs) : TAG(std::move(tag)), type(reportedAs) {}

  /// Reports to the sink, unless the status is unchanged.
  void SetStatus(AdEvent status);
  bool IsOnShow() const { return status_ == AdEvent::Show || status_ == AdEvent::ShowSuccess; }

  /// Starts the clock of a load that may take `timeOut` seconds of game time.
  void BeginLoad(float timeOut);
  /// Until the load is answered or its time is up. The status is then still `LoadRequest` only in the second case.
  Routine AwaitLoad();

  // Pieces of log lines.
  static std::string OrUnknown(const std::string& error) { return error.empty() ? "Unknown Error" : error; }
  /// " in 0.42/8.60".
  std::string LoadTimeNote() const;

  // Reported with each status.
  std::string placementName_ = kDefaultAdName;
  std::string itemName_ = kDefaultAdName;
  std::string adUnitId_;

  /// The game time that `AwaitLoad` has waited.
  float elapsed_ = 0;

 private:
  AdEvent status_ = AdEvent::None;
  float timeOut_ = 0;
  double requestedAt_ = 0;
};

}  // namespace molarkit
