/*
 * Holds a text, draws it, and measures it only when asked, keeping the result until something it
 * depends on changes.
 */
#include "engine/ui/label.h"

#include "engine/draw/painter.h"
#include "engine/scene/node.h"

namespace molarkit {

Label::Label(std::string text, const TextStyle& style) : style(style), text_(std::move(text)) { blocksTouches = false; }

void Label::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  // The text is not part of the stored comparison, so a change must drop the measurement here.
  measured_.reset();
  onTextChanged.Emit();
}

Vec2 Label::PreferredSize() const {
  const float wrapWidth = style.wrap ? GetRect().Size().x : 0;
  // `style` is public and can change unannounced, hence the comparison. Without wrapping the width
  // counts as 0, so resizing does not measure again.
  if (!measured_ || measured_->style != style || measured_->wrapWidth != wrapWidth) {
    measured_ = {style, wrapWidth, MeasureText(text_, style, wrapWidth)};
  }
  return measured_->size;
}

void Label::Draw(Painter& painter) const {
  painter.DrawText(text_, style, GetNode().ToWorld(), GetRect().LocalRect(), color);
}

}  // namespace molarkit
