#pragma once

#include "platform/attribution.h"

namespace molarkit::platform {

/// Knows of no advert, and sends nothing.
class LocalAttribution : public Attribution {
 public:
  std::string Id() override;
};

}  // namespace molarkit::platform
