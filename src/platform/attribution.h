#pragma once

#include <string>

namespace molarkit::platform {

/// The service that finds out which advert led to an install.
class Attribution {
 public:
  virtual ~Attribution() = default;

  /// The service's own id for this install.
  virtual std::string Id() = 0;
};

}  // namespace molarkit::platform
