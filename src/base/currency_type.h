#pragma once

#include "engine/core/enum.h"

namespace molarkit {

/// What something is paid with. The values are stored in the save file.
MOLARKIT_ENUM(CurrencyType, Level, Ad, Soft, Hard, VIP, Other);

}  // namespace molarkit
