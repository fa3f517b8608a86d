#pragma once

#include "engine/scene/component.h"

namespace molarkit {

/// Marks a seat in a scene.
class Position final : public Component {
 public:
  bool isLock = false;
  bool isSide = false;
};

}  // namespace molarkit
