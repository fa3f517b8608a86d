#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace molarkit::platform {

/// What one impression earned.
struct AdValue {
  std::int64_t micros = 0;
  std::string currencyCode;
};

struct AdReward {
  std::string type;
  double amount = 0;
};

/// An ad of the SDK, which raises every event on the main thread and never from inside one of the game's calls.
class Ad : public Component {
 public:
  Signal<AdValue> onPaid;

  /// Takes the ad off the screen and ends its events. The object stays valid until the end of the frame.
  virtual void Destroy() = 0;
};

/// The one holder of an ad: dropping, replacing or resetting it destroys the ad, once.
template <class T>
class OwnedAd {
 public:
  OwnedAd() = default;
  explicit OwnedAd(T& ad) : ad_(ad) {}
  OwnedAd(OwnedAd&& other) noexcept : ad_(std::exchange(other.ad_, nullptr)) {}
  OwnedAd& operator=(OwnedAd other) noexcept {
    std::swap(ad_, other.ad_);
    return *this;
  }
  ~OwnedAd() { Reset(); }

  void Reset() {
    if (const Ref<T> ad = std::exchange(ad_, nullptr)) ad->Destroy();
  }

  T* Get() const { return ad_.Get(); }
  explicit operator bool() const { return static_cast<bool>(ad_); }
  T& operator*() const { return *ad_; }
  T* operator->() const { return &*ad_; }

 private:
  Ref<T> ad_;
};

enum class FullScreenFormat { Interstitial, Rewarded, RewardedInterstitial, AppOpen };

/// A loaded ad that shows once. Every show ends in `onClosed` or in `onFailed`, and all other events come before that.
class FullScreenAd : public Ad {
 public:
  Signal<> onOpened;
  Signal<> onImpression;
  Signal<AdReward> onRewardEarned;
  Signal<> onClosed;
  Signal<std::string> onFailed;

  virtual bool CanShow() const = 0;
  virtual void Show() = 0;
};

struct FullScreenLoad {
  /// Empty when the load failed.
  OwnedAd<FullScreenAd> ad;
  std::string error;
};

/// 320 x 50, as wide as the screen, and 300 x 250, in the SDK's layout units.
enum class BannerSize { Standard, Adaptive, MediumRectangle };
enum class BannerAnchor { Top, Bottom, Centre };

/// A banner or a medium rectangle. It comes on screen when it has loaded, unless it is hidden.
class BannerView : public Ad {
 public:
  Signal<> onLoaded;
  Signal<std::string> onLoadFailed;
  Signal<> onClicked;

  virtual void Load(const std::map<std::string, std::string>& extras = {}) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;

  virtual void SetPosition(BannerAnchor anchor) = 0;
  /// The view's top left corner, in layout units from that of the safe area.
  virtual void SetPosition(Vec2i topLeft) = 0;
  virtual Vec2 SizeInPixels() const = 0;
};

struct AdapterStatus {
  std::string name;
  std::string state;
};

/// The mobile-ads SDK. Loads fail until it is initialised.
class AdsSdk {
 public:
  /// Nothing when the SDK could not start.
  using InitResult = std::optional<std::vector<AdapterStatus>>;

  virtual ~AdsSdk() = default;

  /// `pauseAppUnderAds` is for Apple's phones, where a full-screen ad leaves the app running unless asked not to.
  virtual void Initialize(const Tracked& owner, bool pauseAppUnderAds,
                          std::function<void(const InitResult&)> onDone) = 0;
  virtual void Load(const Tracked& owner, FullScreenFormat format, const std::string& unitId,
                    std::function<void(FullScreenLoad)> onDone) = 0;
  virtual OwnedAd<BannerView> CreateBanner(const std::string& unitId, BannerSize size, BannerAnchor anchor) = 0;

  /// Pixels per layout unit; 0 when it is not known.
  virtual float DeviceScale() const = 0;
  /// In layout units; 0 when it is not known.
  virtual float DeviceSafeWidth() const = 0;

  /// True when the app came to the foreground, false when it left.
  virtual Signal<bool>& OnAppStateChanged() = 0;
};

}  // namespace molarkit::platform
