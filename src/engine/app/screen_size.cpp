/*
 * Parses a screen size from text, and fits a screen into a window by trimming the side that is too
 * long.
 */
#include "engine/app/screen_size.h"

#include <algorithm>
#include <charconv>

namespace molarkit {
namespace {

std::optional<int> ParseSide(std::string_view text) {
  constexpr int kLongestSide = 8192;
  int side = 0;
  const char* end = text.data() + text.size();
  // A number too big for an int leaves `side` at 0, as empty text does, and so fails the range
  // check.
  if (std::from_chars(text.data(), end, side).ptr != end || side < 1 || side > kLongestSide) return std::nullopt;
  return side;
}

}  // namespace

std::optional<Vec2i> ParseScreenSize(std::string_view text) {
  const size_t cross = text.find('x');
  if (cross == text.npos) return std::nullopt;
  const auto width = ParseSide(text.substr(0, cross)), height = ParseSide(text.substr(cross + 1));
  if (!width || !height) return std::nullopt;
  return Vec2i(*width, *height);
}

Vec2i ScreenWithin(Vec2i window) {
  // A 3000x1000 window gives 2400x1000, and 600x800 gives 600x450.
  return {std::min(window.x, window.y * 12 / 5), std::min(window.y, window.x * 3 / 4)};
}

}  // namespace molarkit
