#pragma once

#include "base/ads/ads_manager.h"
#include "base/ads/ads_settings.h"
#include "base/ads/ump.h"
#include "content/boot/boot.h"
#include "content/services.h"
#include "content/ui/game_ui.h"
#include "engine/draw/overlay.h"
#include "engine/input/input.h"
#include "game/ui/home_panel.h"
#include "game/ui/level_panel.h"
#include "game/ui/panel_manager.h"
#include "support/services_test.h"

namespace molarkit {

/// The game's canvas with the services that it uses, but without a clinic or a level.
class GameUiTest : public ServicesTest {
 protected:
  GameUiTest() { Launch(); }

  void Launch() {
    content::AddAdsResources();
    AdsManager::SettingsAds().adsNetWork.clear();
    Scene().AddChild("UMP").Add<UMP>();
    content::AddUiResources();
    content::AddBootServices(Scene());
    content::AddMainServices(Scene());
    Scene().Spawn("Game", [this](Node& scene) { hud_ = content::AddGameUi(scene).levelPanel; });
    Step();
    StartAnalytics();
  }

  /// Until this is called there are no ads.
  void StartAds() {
    content::AddAdsResources();
    RunToEnd(UMP::DOGatherConsent(false));
    RunToEnd(AdsManager::DOInit());
    ASSERT_TRUE(PlayUntil([] { return AdsManager::InterIsReady() && AdsManager::RewardIsReady(); }));
  }

  /// Waits for a full-screen ad, and closes it after that many real seconds.
  void WatchAd(float seconds) {
    ASSERT_TRUE(PlayUntil([] { return Scenes::Root().Find("AdClose") != nullptr; }, 5));
    Play(seconds);
    TapOn("AdClose");
    Play(1);
  }

  static Node& Named(std::string_view name) {
    Node* node = Scenes::Root().Find(name);
    if (!node) throw std::logic_error("nothing is named " + std::string(name));
    return *node;
  }
  static Vec2 PlaceOf(std::string_view name) { return Overlay::WorldToScreen(Named(name).Position()); }
  static bool IsShown(std::string_view name) { return Named(name).IsActiveInTree(); }
  static bool CanTap(std::string_view name) { return Input::TouchTargetAt(PlaceOf(name)) == &Named(name); }

  /// Waits until nothing covers the button, and taps it.
  void TapOn(std::string_view name) {
    ASSERT_TRUE(PlayUntil([&] { return CanTap(name); }, 10)) << name << " is out of reach";
    Tap(PlaceOf(name));
  }

  void WaitForVeil() {
    ASSERT_TRUE(PlayUntil([] { return !IsShown("Veil"); }, 5));
  }

  Ref<LevelPanel> hud_;
};

}  // namespace molarkit
