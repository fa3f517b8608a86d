#pragma once

#include <optional>
#include <string>

#include "engine/draw/text.h"
#include "engine/ui/widget.h"

namespace molarkit {

/// Text in a rectangle. It lets touches through.
class Label final : public Widget {
 public:
  explicit Label(std::string text = {}, const TextStyle& style = {});

  TextStyle style;
  Color color;
  Signal<> onTextChanged;

  const std::string& Text() const { return text_; }
  void SetText(std::string text);
  /// The room that the text needs; when it wraps, at the rectangle's width.
  Vec2 PreferredSize() const;

  void Draw(Painter& painter) const override;

 private:
  struct Measurement {
    TextStyle style;
    float wrapWidth;
    Vec2 size;
  };

  std::string text_;
  mutable std::optional<Measurement> measured_;
};

}  // namespace molarkit
