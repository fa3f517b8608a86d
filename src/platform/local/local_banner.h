#pragma once

#include "platform/ads_sdk.h"
#include "platform/local/local_ads_sdk.h"

namespace molarkit {
class RectTransform;
}

namespace molarkit::platform {

/// A tip in a strip or a medium rectangle, on a canvas node of its own. While it is seen it changes its tip, and is
/// paid, twice a minute. A tap only counts as a click.
class LocalBanner final : public BannerView {
 public:
  LocalBanner(const LocalAdsSdk& sdk, BannerSize size, BannerAnchor anchor) : sdk_(sdk), size_(size), anchor_(anchor) {}

  void Load(const std::map<std::string, std::string>& extras) override;
  void Show() override { isHidden_ = false; }
  void Hide() override;
  void Destroy() override;

  void SetPosition(BannerAnchor anchor) override;
  void SetPosition(Vec2i topLeft) override;
  Vec2 SizeInPixels() const override;

 private:
  void OnUpdate() override;
  /// In layout units.
  Vec2 Size() const;
  /// Where the view lies in the safe area, in layout units with y up.
  Rect Frame() const;
  void ShowNextTip();

  Ref<const LocalAdsSdk> sdk_;
  BannerSize size_;
  BannerAnchor anchor_;
  /// A custom position: x from the middle of the screen, so that it holds when the window is resized, and y from the
  /// top.
  std::optional<Vec2> custom_;
  bool isLoaded_ = false;
  bool isHidden_ = false;
  float untilNextTip_ = 0;
  Ref<RectTransform> card_;
};

}  // namespace molarkit::platform
