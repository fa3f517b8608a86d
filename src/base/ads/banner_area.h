#pragma once

#include "base/ads/ad_types.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace molarkit {

/// A placeholder of the banner's shape. It tells the settings how much room banner areas must give up.
class AdsBannerObj final : public Component {
 public:
  float defaultScreenWidth = 480;
  /// The banner's width over its height.
  float defaultAspectRatio = 6.8f;
  bool isDebug = false;

  void SetActive(bool active);

 private:
  void OnLateUpdate() override;

  Vec2 parentSizeDelta_{0};
};

/// A rectangle of the UI that leaves room for the banner.
class AdsBannerArea final : public Component {
 public:
  /// Moves the anchor on the banner's side inwards by `newAnchor`, a fraction of the UI's height.
  void SetArea(float newAnchor, BannerPos bannerPos);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnTeardown() override;

  // As designed.
  Vec2 anchorMin_{0};
  Vec2 anchorMax_{1};
};

/// A rectangle whose offsets are a margin for the banner. It drops them while the build is in store review.
class AdsBannerAreaCustom final : public Component {
  void OnCreate() override;
  void OnEnable() override;

  // As designed.
  Vec2 offsetMin_{0};
  Vec2 offsetMax_{0};
};

}  // namespace molarkit
