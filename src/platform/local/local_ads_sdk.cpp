/*
 * Plays an ad SDK whose answers come from the shared backend after its latency. Both full-screen
 * loads and banners go through `Fill`, which turns the outcome into an error text. Initialisation
 * must have been answered before a load is requested, or that load fails. Banners use the scale
 * and safe width given here to turn window pixels into layout units.
 */
#include "platform/local/local_ads_sdk.h"

#include <algorithm>

#include "engine/core/screen.h"
#include "engine/scene/scenes.h"
#include "platform/local/local_backend.h"
#include "platform/local/local_banner.h"
#include "platform/local/local_full_screen_ad.h"
#include "platform/local/local_settings.h"
#include "platform/local/screens.h"

namespace molarkit::platform {
namespace {

/// In the order of `FullScreenFormat`.
constexpr std::string_view kLoadRequests[] = {"ads.load.interstitial", "ads.load.rewarded",
                                              "ads.load.rewardedInterstitial", "ads.load.appOpen"};

// Inverts the engine's pause flag, so listeners get true on return to the foreground and false on
// leaving it.
class AppStateNotifier final : public Component {
 public:
  Signal<bool> onChanged;

 private:
  void OnAppPause(bool paused) override { onChanged.Emit(!paused); }
};

}  // namespace

void LocalAdsSdk::Initialize(const Tracked& owner, bool, std::function<void(const InitResult&)> onDone) {
  // Like a real SDK it starts offline too, and leaves the failing to its loads.
  LocalBackend::Get().Answer("ads.init", owner, WhileAlive(*this, [this, onDone](bool ok) {
                               // Set on the reply and not in the call, so a load requested in
                               // between still counts as uninitialised.
                               isInitialized_ = true;
                               onDone(std::vector<AdapterStatus>{{"Local", ok ? "Ready" : "NotReady"}});
                             }));
}

void LocalAdsSdk::Fill(std::string_view request, const Tracked& owner,
                       std::function<void(const std::string&)> reply) const {
  // The flag is captured when the request is made. A load that started too early fails even if
  // initialisation completes while it waits.
  LocalBackend::Get().AnswerOverNetwork(request, owner, [reply, wasInitialized = isInitialized_](bool ok) {
    if (!wasInitialized) return reply("The SDK is not initialized.");
    if (!ok) return reply("Network error.");
    reply(LocalSettings::Value("ads", "noFill", false) ? "No fill." : "");
  });
}

void LocalAdsSdk::Load(const Tracked& owner, FullScreenFormat format, const std::string&,
                       std::function<void(FullScreenLoad)> onDone) {
  // The format serves as the index, so a new or moved `FullScreenFormat` value needs the same
  // change in `kLoadRequests`. The ad's node is created only once the load has succeeded.
  Fill(kLoadRequests[static_cast<size_t>(format)], owner, [format, onDone](const std::string& error) {
    if (!error.empty()) return onDone({.error = error});
    onDone({.ad = OwnedAd<FullScreenAd>(Scenes::Persistent().AddChild("LoadedAd").Add<LocalFullScreenAd>(format))});
  });
}

OwnedAd<BannerView> LocalAdsSdk::CreateBanner(const std::string&, BannerSize size, BannerAnchor anchor) {
  Node& view =
      Screens::Open("BannerView", Screens::kBanner, [&](Node& node) { node.Add<LocalBanner>(*this, size, anchor); });
  return OwnedAd<BannerView>(view.Require<LocalBanner>());
}

// A window 1440 pixels high gives a scale of 2. The lower bound of 1 pixel keeps the scale above
// zero, since other code divides by it.
float LocalAdsSdk::DeviceScale() const { return static_cast<float>(std::max(Screen::Size().y, 1)) / kScreenHeight; }

float LocalAdsSdk::DeviceSafeWidth() const { return Screen::SafeArea().size.x / DeviceScale(); }

Signal<bool>& LocalAdsSdk::OnAppStateChanged() { return Scenes::Persistent().GetOrAdd<AppStateNotifier>().onChanged; }

}  // namespace molarkit::platform
