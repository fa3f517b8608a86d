#pragma once

#include <string>

#include "engine/draw/renderer.h"
#include "engine/draw/text.h"

namespace molarkit {

/// Text in the world.
class TextRenderer final : public Renderer {
 public:
  explicit TextRenderer(std::string text = {}, const TextStyle& style = {.size = 0.5f}, int order = 0)
      : Renderer(order), text(std::move(text)), style(style) {}

  std::string text;
  TextStyle style;
  /// The size of the box round the node that the text is aligned and wrapped in.
  Vec2 box{0};

  void Draw(Painter& painter) override;
};

}  // namespace molarkit
