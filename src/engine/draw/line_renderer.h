#pragma once

#include <vector>

#include "engine/draw/renderer.h"

namespace molarkit {

/// A line with smooth edges through points of the world. The node's pose plays no part.
class LineRenderer final : public Renderer {
 public:
  using Renderer::Renderer;

  std::vector<Vec3> points;
  /// In units.
  float width = 0.1f;

  void Draw(Painter& painter) override;
};

}  // namespace molarkit
