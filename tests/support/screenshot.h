#pragma once

#include <string>

#include "engine/core/math.h"

namespace molarkit {

/// Saves the scenes of the running engine as they are now, as a PNG file. It needs no desktop.
/// It resizes the screen and lays the UI out, but runs no frame: to let scripts follow, resize and step beforehand.
void Screenshot(const std::string& path, Vec2i size = {1280, 720});

}  // namespace molarkit
