#include "platform/local/local_attribution.h"

#include "platform/device.h"
#include "platform/services.h"

namespace molarkit::platform {

std::string LocalAttribution::Id() { return "local-" + Get<Device>().UniqueId(); }

}  // namespace molarkit::platform
