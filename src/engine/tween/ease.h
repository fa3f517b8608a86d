#pragma once

#include "engine/core/enum.h"

namespace molarkit {

// clang-format off
MOLARKIT_ENUM(Ease, Linear, Step,
              InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
              InBack, OutBack, InOutBack, InElastic, OutElastic, InOutElastic, InBounce, OutBounce, InOutBounce);
// clang-format on

/// How far along a motion is at the fraction `t` of its time: exactly 0 up to the start and exactly 1 from the end.
float Eased(Ease ease, float t);

}  // namespace molarkit
