#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace molarkit {

enum class TextAlign { Left, Centre, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

/// How UTF-8 text is set in the game's one font. Lengths are in the space of the node that the text is on.
struct TextStyle {
  /// The font's em.
  float size = 32;
  TextAlign align = TextAlign::Centre;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
  /// Breaks lines at the width of the text's box. '\n' always breaks.
  bool wrap = false;
  /// The distance between lines, in ems.
  float lineHeight = 1.25f;
  /// The width of the outline; 0 for none. It takes no room.
  float outline = 0;
  /// Its alpha is multiplied by the text's.
  Color outlineColor = Color::Hex(0x000000);

  bool operator==(const TextStyle&) const = default;
};

struct TextLine {
  std::string text;
  float width = 0;
};

/// The lines of `text` in a box of that width. Neither this nor `MeasureText` needs a window.
std::vector<TextLine> BreakLines(std::string_view text, const TextStyle& style, float boxWidth = 0);
/// The width of the longest line and the height of all lines. A box without width does not wrap.
Vec2 MeasureText(std::string_view text, const TextStyle& style, float boxWidth = 0);

}  // namespace molarkit
