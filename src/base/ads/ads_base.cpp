/*
 * Carries the course of a full-screen ad that the network adapters share. `BeginShow` stores the
 * caller in the format's slot. The outcome handlers then answer that caller, report through
 * `SetStatus` and, after a failure or a close, see to the next load.
 */
#include "base/ads/ads_base.h"

#include <stdexcept>

#include "base/ads/ads_manager.h"

namespace molarkit {
namespace {

constexpr float kSecondsBeforeShow = 0.5f;

}  // namespace

std::optional<float> AdSlot::TakeReload() {
  // With a step of 5 and a maximum of 3, failures in a row wait 5, 10 and 15 seconds. The fourth
  // gets nothing, until `BeginShow` sets the count back to 0.
  if (reloadCount >= reloadMax) return std::nullopt;
  return reloadStep * static_cast<float>(++reloadCount);
}

AdSlot& AdsBase::Slot(AdType type) {
  for (AdSlot* slot : {&reward_, &inter_, &rewardInter_, &banner_}) {
    if (slot->type == type) return *slot;
  }
  throw std::invalid_argument(TAG() + "has no format " + NameOf(type));
}

void AdsBase::SetStatus(AdType type, AdEvent status) {
  AdSlot& slot = Slot(type);
  if (std::exchange(slot.status, status) == status) return;
  AdsManager::SetStatus(mediation, type, status, slot.placementName, slot.itemName,
                        type == AdType::RewardInter ? std::string() : slot.adUnitId);
}

void AdsBase::OnLoadFailed(AdType format, const std::string&) {
  AdSlot& slot = Slot(format);
  AdsManager::PauseApp(false);
  SetStatus(format, AdEvent::LoadNotAvaiable);
  AnswerAndForget(slot.pending, AdEvent::LoadNotAvaiable, format);
  if (const auto delay = slot.TakeReload()) Invoke(NameOf(format) + "Load", *delay, [this, format] { Load(format); });
}

void AdsBase::OnShowFailed(AdType format, const std::string&) {
  AdsManager::PauseApp(false);
  SetStatus(format, AdEvent::ShowFailed);
  AnswerAndForget(Slot(format).pending, AdEvent::ShowFailed, format);
  Load(format);
}

void AdsBase::OnShowSuscess(AdType format) {
  SetStatus(format, AdEvent::ShowSuccess);
  // To its caller a rewarded interstitial's reward is like any other.
  AnswerAndForget(Slot(format).pending, AdEvent::ShowSuccess, IsRewarded(format) ? AdType::Reward : format);
}

void AdsBase::OnClose(AdType format, const Action& actionOnClose) {
  AdSlot& slot = Slot(format);
  AdsManager::PauseApp(false);
  // A caller still waiting hears the status from before the close, for example `Show` when no
  // reward was earned, so this must come before `SetStatus` overwrites it. A rewarded interstitial
  // reports `Close` instead.
  AnswerAndForget(slot.pending, format == AdType::RewardInter ? AdEvent::Close : slot.status, format);
  SetStatus(format, AdEvent::Close);
  if (actionOnClose) actionOnClose();
  Load(format);
}

Routine AdsBase::BeginShow(AdType format, AdCallback callback) {
  AdSlot& slot = Slot(format);
  AdsManager::PauseApp(false);
  SetStatus(format, AdEvent::Show);
  slot.pending = callback;
  if (format != AdType::RewardInter) Answer(callback, AdEvent::Show, format);
  co_await Seconds(kSecondsBeforeShow);
  slot.reloadCount = 0;
}

}  // namespace molarkit
