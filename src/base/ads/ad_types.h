#pragma once

#include <functional>
#include <string>

#include "engine/core/enum.h"

namespace molarkit {

/// The status of one ad. `ShowSuccess` means that it reached the player: for a rewarded ad, that the reward is earned.
/// `ShowNotTime` is a refusal by one of the facade's gates.
MOLARKIT_ENUM(AdEvent, None, LoadRequest, LoadAvaiable, LoadNotAvaiable, LoadNoInternet, LoadTimeOut, Offer,
              ShowRequest, Show, ShowFailed, ShowSuccess, ShowNoInternet, ShowNotAvailable, ShowNotTime, Click, Close,
              Cancel, Exception);

MOLARKIT_ENUM(AdType, Inter, Reward, Banner, AppOpen, Mrec, RewardInter, InGame, Native, NativeOverlay);

/// The ad networks. The values combine as flags only in `AdsSettings::flagsNetWork`.
MOLARKIT_ENUM(AdMediation, NONE = 0, IRON = 1, MAX = 2, ADMOB = 4);

MOLARKIT_ENUM(BannerPos, None, Center, TopCenter, BottomCenter, LeftCenter, RightCenter);

/// Hears the outcomes of a request, often more than one. May be empty.
using AdCallback = std::function<void(AdEvent, AdType)>;

/// The placement or item of a request that names none.
inline constexpr const char* kDefaultAdName = "default";

constexpr bool IsFullScreen(AdType type) {
  return type == AdType::Inter || type == AdType::Reward || type == AdType::AppOpen || type == AdType::RewardInter;
}

constexpr bool IsRewarded(AdType type) { return type == AdType::Reward || type == AdType::RewardInter; }

/// Calls `callback` unless it is empty. An exception in the caller's code is logged, and leaves the ads layer whole.
void Answer(const AdCallback& callback, AdEvent event, AdType type);
/// The last answer: `callback` is forgotten before it runs, so that it may start the next request.
void AnswerAndForget(AdCallback& callback, AdEvent event, AdType type);

}  // namespace molarkit
