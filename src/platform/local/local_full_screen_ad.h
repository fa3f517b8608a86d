#pragma once

#include "platform/ads_sdk.h"

namespace molarkit {
class Button;
class Image;
}  // namespace molarkit

namespace molarkit::platform {

/// A tip over the whole screen. Its button "AdClose" comes after a second, and a reward is earned after five, both in
/// real time. Its request is "ads.show".
class LocalFullScreenAd final : public FullScreenAd {
 public:
  static constexpr float kSecondsToClose = 1;
  static constexpr float kSecondsToReward = 5;

  explicit LocalFullScreenAd(FullScreenFormat format) : format_(format) {}

  bool CanShow() const override { return !isSpent_; }
  void Show() override;
  void Destroy() override;

 private:
  bool HasReward() const;
  void Build(Node& screen);
  Routine Play(bool succeeds);
  void Close();

  FullScreenFormat format_;
  bool isSpent_ = false;
  Ref<Node> screen_;
  Ref<Button> close_;
  Ref<Image> rewardBar_;
  Ref<Node> rewardStar_;
};

}  // namespace molarkit::platform
