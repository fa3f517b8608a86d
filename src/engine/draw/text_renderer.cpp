/*
 * Draws the text in a box centred on the node's origin, under the node's world transform.
 */
#include "engine/draw/text_renderer.h"

#include "engine/draw/painter.h"
#include "engine/scene/node.h"

namespace molarkit {

void TextRenderer::Draw(Painter& painter) {
  painter.DrawText(text, style, GetNode().ToWorld(), Rect::Around(Vec2(0), box), color);
}

}  // namespace molarkit
