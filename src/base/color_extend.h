#pragma once

#include <concepts>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace molarkit {

class Renderer;

/// Colours along a line, blended between keys that are in order of position.
struct Gradient {
  struct Key {
    float position;
    Color color;
  };
  std::vector<Key> keys;

  /// The nearest key's colour beyond the ends, and white without keys.
  Color Evaluate(float position) const;
};

/// Every setter returns the colour that it applied.
namespace ColorExtend {

/// A renderer, an image or a label. Each has a colour of its own: the engine has no shared materials.
template <class T>
concept Coloured = std::same_as<decltype(T::color), Color>;

Color GetColor(const Coloured auto& drawn) { return drawn.color; }
Color SetColor(Coloured auto& drawn, Color color) { return drawn.color = color; }
Color SetAlpha(Coloured auto& drawn, float alpha) { return drawn.color = drawn.color.WithAlpha(alpha); }

/// A negative alpha is opaque. A whole number counts from 0 to 255.
inline Color SetAlpha(Color color, float alpha = -1) { return color.WithAlpha(alpha < 0 ? 1 : alpha); }
inline Color SetAlpha(Color color, int alpha) { return SetAlpha(color, static_cast<float>(alpha) / 255); }

/// Takes the renderer's colour along the gradient, starting at once with the colour at `from`.
Color TweenColor(Renderer& renderer, const Gradient& gradient, float duration = 1, float from = 0, float to = 1);

/// "RRGGBBAA", with `alpha` in place of the colour's own. A channel that is no number is logged, and gives "#BE0A00".
std::string ConverterColor(Color color, int alpha = 255);
/// `str` in a rich-text colour tag.
std::string ConvertStringColor(const std::string& str, Color color);

}  // namespace ColorExtend
}  // namespace molarkit
