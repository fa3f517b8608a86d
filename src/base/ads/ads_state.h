#pragma once

#include "base/ads/ads_manager.h"
#include "engine/core/run_state.h"
#include "game/data/game_config.h"
#include "game/data/user_data.h"
#include "platform/device.h"

namespace molarkit {

/// What the facade remembers for one run. Only its own sources include this.
struct AdsState {
  AdsState();
  static AdsState& Get() { return RunState<AdsState>(); }

  bool isInit = false;
  bool testForceBackup = false;
  UserData fallbackUserData;
  GameConfig fallbackGameConfig;

  bool isShowBannerRequest = false;
  bool isShowMrecRequest = false;
  BannerPos lastMrecPos = BannerPos::None;
  Vec2i lastOffsetPosition{0};
  /// Hidden for an app-open ad, and still wanted by the game.
  bool restoreBanner = false;
  bool restoreMrec = false;
  std::vector<Ref<AdsBannerArea>> bannerAreas;

  AdEvent lastAdEvent = AdEvent::None;
  AdType lastAdType = AdType::Inter;
  AdMediation lastMediation = AdMediation::NONE;
  WallTime lastTimeShowAd;
  int totalInterSuccess = 0;
  int totalRewardSuccess = 0;
  platform::Reachability internetStatus{};
  /// Of the last paid impression.
  std::string currency = "USD";
  AdsManager::AdsDelegate onStateChanged;
};

}  // namespace molarkit
