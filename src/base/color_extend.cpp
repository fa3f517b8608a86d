/*
 * Evaluates gradients, runs them over a renderer's colour as a tween, and writes colours as hex
 * digits for rich text. `TweenColor` evaluates the gradient anew for each value of the tween.
 */
#include "base/color_extend.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/draw/renderer.h"
#include "engine/tween/tween.h"

namespace molarkit {

Color Gradient::Evaluate(float position) const {
  if (keys.empty()) return {};
  // Finds the first key strictly beyond `position`, so the divisor below is never zero, even when
  // two keys share a position. With keys at 0.2 and 0.6, position 0.3 blends by 0.1 / 0.4 = 0.25.
  const auto next = std::ranges::upper_bound(keys, position, {}, &Key::position);
  if (next == keys.begin()) return next->color;
  const Key& previous = *std::prev(next);
  if (next == keys.end()) return previous.color;
  return Lerp(previous.color, next->color, (position - previous.position) / (next->position - previous.position));
}

Color ColorExtend::TweenColor(Renderer& renderer, const Gradient& gradient, float duration, float from, float to) {
  // The gradient is copied because the tween outlasts this call.
  const auto show = [&renderer, gradient](float position) { return SetColor(renderer, gradient.Evaluate(position)); };
  tween::Value(renderer, from, to, duration, show);
  return show(from);
}

std::string ColorExtend::ConverterColor(Color color, int alpha) {
  std::string digits;
  for (const float channel : {color.r, color.g, color.b, static_cast<float>(alpha) / 255}) {
    // Must come before the clamp, which would let a NaN through to `lround`.
    if (std::isnan(channel)) {
      Log::Error("RGBConverter: a channel is not a number");
      return "#BE0A00";
    }
    // Clamping keeps each channel at two digits: 0.5 gives 127.5, rounded to 128, so "80".
    digits += fmt::format("{:02X}", std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
  }
  return digits;
}

std::string ColorExtend::ConvertStringColor(const std::string& str, Color color) {
  return fmt::format("<color=#{}>{}</color>", ConverterColor(color), str);
}

}  // namespace molarkit
