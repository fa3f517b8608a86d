#pragma once

#include <glm/common.hpp>

#include "base/ads/ads_manager.h"
#include "base/ads/ads_settings.h"
#include "base/ads/full_screen.h"
#include "content/boot/boot.h"
#include "engine/audio/audio.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/startup/ads_splash.h"
#include "platform/local/local_ads_sdk.h"
#include "platform/local/local_backend.h"
#include "platform/services.h"
#include "support/services_test.h"

namespace molarkit {

/// Prints a failure's statuses by name.
inline void PrintTo(AdEvent event, std::ostream* out) { *out << NameOf(event); }

/// The stand-in SDK, with a note of every ad-unit id that it was asked for.
class WatchedAdsSdk final : public platform::LocalAdsSdk {
 public:
  std::vector<std::string> ids;

  void Load(const Tracked& owner, platform::FullScreenFormat format, const std::string& unitId,
            std::function<void(platform::FullScreenLoad)> onDone) override {
    ids.push_back(unitId);
    LocalAdsSdk::Load(owner, format, unitId, std::move(onDone));
  }

  platform::OwnedAd<platform::BannerView> CreateBanner(const std::string& unitId, platform::BannerSize size,
                                                       platform::BannerAnchor anchor) override {
    ids.push_back(unitId);
    return LocalAdsSdk::CreateBanner(unitId, size, anchor);
  }
};

/// The real boot scene in front of two empty scenes.
class AdsTest : public ServicesTest {
 protected:
  AdsTest() { Install(); }

  /// Starts a new run on the same data folder, with `services` as its "services.json".
  void Relaunch(std::string_view services = "{}") {
    Files::WriteAtomically(Files::InDataDir("services.json"), services);
    Restart();
    Install();
  }

  void Boot() {
    Scenes::Load(0);
    Step(2);
  }

  static platform::LocalBackend& Backend() { return platform::LocalBackend::Get(); }
  static AdsSettings& Settings() { return AdsManager::SettingsAds(); }

  /// The node of that name that is on screen, or null.
  static Node* Shown(std::string_view name) {
    for (RectTransform* rect : Scenes::Root().GetAllBelow<RectTransform>()) {
      if (rect->GetNode().name == name && rect->GetNode().IsActiveInTree()) return &rect->GetNode();
    }
    return nullptr;
  }

  /// In screen pixels.
  static Rect FrameOf(std::string_view name) {
    const Rect world = Ref(Shown(name))->Require<RectTransform>().WorldBounds();
    const Vec2 min = Overlay::WorldToScreen(world.min);
    return {glm::round(min), glm::round(Overlay::WorldToScreen(world.Max()) - min)};
  }

  static bool CanTap(std::string_view name) {
    const Node* node = Shown(name);
    return node && Input::TouchTargetAt(FrameOf(name).Centre()) == node;
  }

  /// Waits until the button is there and nothing covers it, and taps it.
  void TapOn(std::string_view name) {
    ASSERT_TRUE(PlayUntil([&] { return CanTap(name); })) << name << " is out of reach";
    Tap(FrameOf(name).Centre());
  }

  /// Plays, closing every full-screen ad, until the splash has handed over.
  [[nodiscard]] bool FinishBoot(float maxSeconds = 30) {
    return PlayUntil(
        [this] {
          if (Shown("AdClose")) TapOn("AdClose");
          return !AdsSplash::IsShowing();
        },
        maxSeconds);
  }

  static bool IsRunning() { return Time::Scale() == 1 && !Audio::IsPaused() && Audio::MasterVolume() == 1; }

  static int TimesSent(const std::string& event) { return static_cast<int>(std::ranges::count(SentEvents(), event)); }

  WatchedAdsSdk* sdk_ = nullptr;

 private:
  void Install() {
    sdk_ = &platform::Install<platform::AdsSdk, WatchedAdsSdk>();
    content::AddAdsResources();
    Scenes::Register(0, {"Boot", content::BuildBootScene});
    Scenes::Register(1, {"Main", [](Node&) {}});
    Scenes::Register(3, {"Game", [](Node&) {}});
  }
};

}  // namespace molarkit
