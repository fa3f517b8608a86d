#pragma once

#include "engine/core/enum.h"

namespace molarkit {

/// The patients. The names go into saved keys and analytics as they are spelt here.
/// `Chuot` is the mouse, `Cao` the fox, `GauTruc` the panda and `HaMa` the hippo.
// clang-format off
MOLARKIT_ENUM(LevelId, None, Bunny, Cat2, Shiba, Dinosaur, Kat, Chuot, Monkey, Pig, Cao, GauTruc, HaMa, Lion, BrownBear,
              Raccoon, Meerkat);
// clang-format on

}  // namespace molarkit
