/*
 * Layout runs after any resize and before drawing, so the picture shows the UI fitted to the new
 * size.
 */
#include "support/screenshot.h"

#include "engine/app/display.h"
#include "engine/core/screen.h"
#include "engine/scene/world.h"

namespace molarkit {

void Screenshot(const std::string& path, Vec2i size) {
  if (size != Screen::Size()) Screen::Resize(size);
  World::Get().Run(Phase::Layout);
  Display({.offscreen = true}).Screenshot(path);
}

}  // namespace molarkit
