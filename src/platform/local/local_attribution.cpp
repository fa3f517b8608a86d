/*
 * Stands in for an attribution service by writing to a journal and answering the conversion
 * listener with fixed data. `Initialize` belongs before `Start`, which records the app id and
 * later reports to the listener stored there. The answer needs the network, so being offline leads
 * to the failure callback.
 */
#include "platform/local/local_attribution.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "platform/device.h"
#include "platform/local/local_backend.h"

namespace molarkit::platform {

void LocalAttribution::Initialize(const std::string&, const std::string& appleAppId, Ref<ConversionListener> listener) {
  appleAppId_ = appleAppId;
  listener_ = std::move(listener);
}

void LocalAttribution::Start() {
  // Written before the request, so the start is on record whatever the answer. The tracking wait
  // is only recorded and delays nothing.
  journal_.Append({{"attribution", "start"}, {"apple_app_id", appleAppId_}, {"tracking_wait", trackingWait_}});
  LocalBackend::Get().AnswerOverNetwork("attribution.start", *this, [this](bool ok) {
    // The listener is looked up when the answer arrives; if none is set by then, the outcome is
    // dropped.
    if (!listener_) return;
    ok ? listener_->onConversionDataSuccess(R"({"status":"Organic"})")
       : listener_->onConversionDataFail("No connection");
  });
}

std::string LocalAttribution::Id() { return "local-" + Get<Device>().UniqueId(); }

void LocalAttribution::LogAdRevenue(const AdRevenue& revenue) {
  journal_.Append({{"attribution", "ad_revenue"},
                   {"network", revenue.monetizationNetwork},
                   {"mediation", NameOf(revenue.mediationNetwork)},
                   {"currency", revenue.currency},
                   {"revenue", revenue.revenue},
                   {"params", revenue.parameters}});
}

void LocalAttribution::DebugLog(const std::string& name, const std::string& text) {
  if (isDebug_) Log::Info("{} {}", name, text);
}

}  // namespace molarkit::platform
