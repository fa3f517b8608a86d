/*
 * Answers what the ads layer asks of its configuration: the networks, the platform's ids and the
 * id that a load should use. `adsNetWork` is the list that the lookups go by, while
 * `flagsNetWork_` mirrors it for tools: the getter derives it from the list, and the setter
 * rewrites the list from it.
 */
#include "base/ads/ads_settings.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "platform/device.h"

namespace molarkit {
namespace {

using enum AdMediation;

struct SampleIds {
  AdType type;
  const char* iPhone;
  const char* others;
  // When true, every Apple platform takes the `iPhone` id. When false, only an iPhone does, and a
  // Mac gets the one from `others`.
  bool macIsLikeIPhone;
};

constexpr SampleIds kSampleIds[] = {
    {AdType::Reward, "ca-app-pub-3940256099942544/1712485313", "ca-app-pub-3940256099942544/5224354917", false},
    {AdType::Inter, "ca-app-pub-3940256099942544/4411468910", "ca-app-pub-3940256099942544/1033173712", true},
    {AdType::RewardInter, "ca-app-pub-3940256099942544/6978759866", "ca-app-pub-3940256099942544/5354046379", false},
    {AdType::Banner, "ca-app-pub-3940256099942544/2934735716", "ca-app-pub-3940256099942544/6300978111", false},
    {AdType::Mrec, "ca-app-pub-3940256099942544/2934735716", "ca-app-pub-3940256099942544/6300978111", false},
    {AdType::AppOpen, "ca-app-pub-3940256099942544/5662855259", "ca-app-pub-3940256099942544/3419835294", true},
};

constexpr AdMediation WithAdmob(AdMediation network) {
  return static_cast<AdMediation>(static_cast<int>(network) | static_cast<int>(ADMOB));
}

}  // namespace

AdsSettings* AdsSettings::Instance() { return Resources::Find<AdsSettings>(kAssetName); }

AdMediation AdsSettings::flagsNetWork() {
  // Derived only while nothing is stored and AdMob is listed, so IRON and ADMOB in the list give
  // both flags. The result is then kept, and later edits to the list do not change it.
  if (flagsNetWork_ == NONE && Lists(ADMOB)) flagsNetWork_ = WithAdmob(Lists(IRON) ? IRON : Lists(MAX) ? MAX : NONE);
  return flagsNetWork_;
}

void AdsSettings::SetFlagsNetWork(AdMediation flags) {
  // Unchanged flags leave the list as it is. So does `NONE`, but it clears the stored flags, and
  // the next read derives them again.
  if (std::exchange(flagsNetWork_, flags) == flags || flags == NONE) return;

  if (flags == IRON || flags == MAX || flags == ADMOB) {
    adsNetWork = {flags};
    Log::Info("Use Mediation: {}", NameOf(flags));
  } else if (flags == WithAdmob(IRON) || flags == WithAdmob(MAX)) {
    // The mediation network goes first, which makes it the default, with AdMob behind it.
    adsNetWork = {flags == WithAdmob(IRON) ? IRON : MAX, ADMOB};
    Log::Info("Use Mediation: {} + ADMOB", NameOf(adsNetWork.front()));
  } else {
    // For a combination such as IRON with MAX, the flags are reset and the list keeps its former
    // networks.
    flagsNetWork_ = NONE;
    Log::Error("NOT SUPPORT");
    return;
  }
  if (Lists(IRON)) showIRON = true;
}

bool AdsSettings::Lists(AdMediation network) const { return std::ranges::count(adsNetWork, network) > 0; }

const AdUnitId& AdsSettings::AdmobIds() const { return platform::IsApple() ? ADMOB_iOS : ADMOB_Android; }

const AdUnitIdBase& AdsSettings::MaxIds() const { return platform::IsApple() ? MAX_iOS : MAX_Android; }

const std::string& AdsSettings::PrivacyPolicyUrl() const {
  return platform::IsApple() ? urlPrivacyPolicyIOS : urlPrivacyPolicyANDROID;
}

std::string AdsSettings::AdmobIdFor(AdType type, const std::string& configured) const {
  const auto sample = std::ranges::find(kSampleIds, type, &SampleIds::type);
  // A format without a row in the table keeps its configured id even with the test switch on.
  if (!useAdmobTestAdUnitId || sample == std::end(kSampleIds)) return configured;
  const bool likeIPhone = sample->macIsLikeIPhone ? platform::IsApple() : platform::IsIPhone();
  return likeIPhone ? sample->iPhone : sample->others;
}

std::string AdsSettings::TestSwitchNote() const {
  return fmt::format(" Settings.useAdmobTestAdUnitId: {}", Log::Flag(useAdmobTestAdUnitId));
}

std::optional<std::string> AdUnitRotation::Current() {
  if (ids.empty()) return std::nullopt;
  // Wrapping here lets callers simply count `index` up: with 3 ids, an index of 3 becomes 0. It
  // must not be negative, since the remainder would be too, and the cast would turn it into a huge
  // position.
  index %= static_cast<int>(ids.size());
  return ids[static_cast<size_t>(index)];
}

}  // namespace molarkit
