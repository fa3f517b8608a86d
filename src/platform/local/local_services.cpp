/*
 * Sets up the simulated network from the "network" settings, then installs a local implementation
 * for each platform interface listed here. Calling it again replaces the installed services with
 * new ones, which start without the state of the old.
 */
#include "platform/local/local_services.h"

#include "platform/local/local_ads_sdk.h"
#include "platform/local/local_analytics.h"
#include "platform/local/local_attribution.h"
#include "platform/local/local_backend.h"
#include "platform/local/local_consent.h"
#include "platform/local/local_device.h"
#include "platform/local/local_remote_config.h"
#include "platform/local/local_settings.h"
#include "platform/local/local_social.h"
#include "platform/local/local_store.h"
#include "platform/services.h"

namespace molarkit::platform {

void InstallLocalServices() {
  LocalBackend& backend = LocalBackend::Get();
  // The backend's present value is the fallback, so a setting that is missing or of the wrong type
  // changes nothing.
  backend.offline = LocalSettings::Value("network", "offline", backend.offline);
  backend.latency = LocalSettings::Value("network", "latency", backend.latency);
  backend.faults = LocalSettings::Value("network", "faults", backend.faults);

  Install<Device, LocalDevice>();
  Install<Analytics, LocalAnalytics>();
  Install<RemoteConfig, LocalRemoteConfig>();
  Install<AdsSdk, LocalAdsSdk>();
  Install<Consent, LocalConsent>();
  Install<Attribution, LocalAttribution>();
  Install<Social, LocalSocial>();
  Install<Store, LocalStore>();
}

}  // namespace molarkit::platform
