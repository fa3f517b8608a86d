#pragma once

namespace molarkit {

class Graphics;

/// Draws the live renderers that are under no overlay, through the main camera. Nothing without one.
void DrawWorld(Graphics& graphics);
void DrawOverlays(Graphics& graphics);

}  // namespace molarkit
