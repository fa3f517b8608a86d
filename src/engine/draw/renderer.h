#pragma once

#include <span>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace molarkit {

class Painter;

/// Something that is drawn while it is live: by order, then far z first, then in tree order.
/// Under an `Overlay` it is the overlay that draws it.
class Renderer : public Component {
 public:
  explicit Renderer(int order = 0) : order(order) {}

  /// A greater order lies in front.
  int order;
  /// Multiplies all that is drawn.
  Color color;

  /// Draws all of it.
  virtual void Draw(Painter& painter) = 0;

  /// For a renderer that has others between its parts: what each layer adds to `order`, ascending.
  virtual std::span<const int> Layers() const {
    static constexpr int kOnlyLayer[] = {0};
    return kOnlyLayer;
  }
  virtual void DrawLayer(Painter& painter, int /*layer*/) { Draw(painter); }
};

}  // namespace molarkit
