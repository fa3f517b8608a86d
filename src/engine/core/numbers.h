#pragma once

#include <charconv>
#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <string_view>

// Arithmetic and parsing that are safe on numbers from outside: files, preferences and services.

namespace molarkit {

/// The decimal number that is the whole text, but for blanks around it. It may have a sign, and a real number may have
/// a point and an exponent. Nothing when it is malformed, out of range or not finite.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == text.npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

/// `a` + `b`, stopping at the ends of the type's range.
template <std::signed_integral T>
constexpr T SaturatingAdd(T a, std::type_identity_t<T> b) {
  using Limits = std::numeric_limits<T>;
  if (b > 0 && a > Limits::max() - b) return Limits::max();
  if (b < 0 && a < Limits::min() - b) return Limits::min();
  return a + b;
}

/// The whole part of `value`, stopping at the ends of the range of `int`. 0 for NaN.
inline int SaturatingInt(double value) {
  using Limits = std::numeric_limits<int>;
  return std::isnan(value) ? 0 : static_cast<int>(std::fmin(std::fmax(value, Limits::min()), Limits::max()));
}

}  // namespace molarkit
