#include "platform/local/local_services.h"

#include "platform/local/local_analytics.h"
#include "platform/local/local_attribution.h"
#include "platform/local/local_device.h"
#include "platform/local/local_remote_config.h"
#include "platform/services.h"

namespace molarkit::platform {

void InstallLocalServices() {
  Install<Device, LocalDevice>();
  Install<Analytics, LocalAnalytics>();
  Install<RemoteConfig, LocalRemoteConfig>();
  Install<Attribution, LocalAttribution>();
}

}  // namespace molarkit::platform
