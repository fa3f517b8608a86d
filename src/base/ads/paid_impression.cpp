/*
 * A paid impression is queued for the main thread, turned into one record and sent from there to
 * analytics, to attribution and to the log. The currency passes through `AdsState`, so an
 * impression without a value reports the last one seen. Analytics gets the record only once
 * Firebase is initialized, while attribution gets it regardless.
 */
#include "base/ads/ads_state.h"
#include "base/string_extend.h"
#include "engine/core/log.h"
#include "engine/scene/main_thread_queue.h"
#include "platform/ads_sdk.h"
#include "platform/attribution.h"

namespace molarkit {
namespace {

using StringExtend::RegexToId;

constexpr double kMicrosPerUnit = 1'000'000;

/// One paid impression. All but the currency is empty when the SDK gave no value.
struct Impression {
  // The order of the fields matters, because `ReportImpression` fills them by position.
  std::string ad_network;
  std::string ad_unit_name;
  std::string ad_format;
  double revenue = 0;
  std::string currency;
};

/// These go past the analytics wrapper, which would cut and rename them.
void SendToAnalytics(AdMediation mediation, const Impression& impression) {
  const std::vector<platform::AnalyticsParameter> parameters{{"ad_platform", RegexToId(NameOf(mediation))},
                                                             {"ad_source", RegexToId(impression.ad_network)},
                                                             {"ad_unit_name", RegexToId(impression.ad_unit_name)},
                                                             {"ad_format", RegexToId(impression.ad_format)},
                                                             {"value", impression.revenue},
                                                             {"currency", impression.currency},
                                                             {"country", ""},
                                                             {"lifetime_revenue", 0.0}};
  auto& analytics = platform::Get<platform::Analytics>();
  // AdMob sends the standard event itself.
  if (AdsManager::DefaultMediation() != AdMediation::ADMOB && mediation != AdMediation::ADMOB) {
    analytics.LogEvent("ad_impression", parameters);
  }
  // Sent for each network, so on an Apple device one impression can produce three events.
  analytics.LogEvent("paid_ad_impression", parameters);
  if (platform::IsApple()) analytics.LogEvent("ad_impression_ios", parameters);
}

void ReportImpression(AdMediation mediation, const std::string& placement, const std::string& adUnitId,
                      const std::optional<platform::AdValue>& data) {
  // Ids are shortened once, before the record is built, so analytics and attribution receive the
  // same text.
  const auto cut = [](const std::string& text) {
    return std::string(StringExtend::Left(text, StringExtend::kMaxIdLength));
  };
  Impression impression;
  if (data) {
    // Until a first value arrives, this holds the default of `AdsState`, "USD".
    AdsState::Get().currency = data->currencyCode;
    // The placement becomes the format field. Revenue comes in millionths: 2500 micros are 0.0025.
    // The currency is left out here and set below for both branches.
    impression = {"googleadmob", cut(adUnitId), cut(placement), static_cast<double>(data->micros) / kMicrosPerUnit};
  } else {
    Log::Warning("LogImpressionData: data NULL");
  }
  impression.currency = AdsState::Get().currency;

  // An impression that comes too early for analytics is not kept for later.
  if (FirebaseManager::AnalyticStatus() == FirebaseStatus::Initialized) SendToAnalytics(mediation, impression);
  platform::Get<platform::Attribution>().LogAdRevenue(
      {.monetizationNetwork = impression.ad_network,
       .currency = impression.currency,
       .revenue = impression.revenue,
       .parameters = {{"country", ""}, {"ad_unit", impression.ad_unit_name}, {"ad_type", impression.ad_format}}});
  // The placement at the end is the full text, while the format before it is the shortened one.
  AdsManager::Log(fmt::format("--------> ad_impression {} {:.6f} {} {} {} {} {}", NameOf(mediation), impression.revenue,
                              impression.currency, impression.ad_network, impression.ad_unit_name, impression.ad_format,
                              placement));
}

}  // namespace

void AdsManager::LogImpressionData(AdMediation mediation, const std::string& placement, const std::string& adUnitId,
                                   const std::optional<platform::AdValue>& data) {
  // The lambda copies its arguments, since the caller's strings may be gone by the time the queue
  // runs it.
  MainThreadQueue::Enqueue([=] { ReportImpression(mediation, placement, adUnitId, data); });
}

}  // namespace molarkit
