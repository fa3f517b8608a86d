/*
 * Splits text at newlines, then wraps each piece greedily by measured width; measuring uses the
 * same lines as drawing.
 */
#include "engine/draw/text.h"

#include <algorithm>

#include "engine/draw/font.h"

namespace molarkit {
namespace {

/// A box that was fitted to its text must not wrap it through rounding.
constexpr float kWrapSlack = 1.001f;

float WidthOf(std::string_view line, const TextStyle& style) { return Font::Get().Width(line) * style.size; }

size_t NextCharacter(std::string_view text, size_t at) {
  // In UTF-8, the bytes after a character's first have 10 as their top bits.
  const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
  for (++at; at < text.size() && continuesCharacter(text[at]);) ++at;
  return at;
}

/// How many bytes of `text` go on one line: whole words if one fits, and never less than one character.
size_t FittingLength(std::string_view text, const TextStyle& style, float boxWidth) {
  const auto fits = [&](size_t length) { return WidthOf(text.substr(0, length), style) <= boxWidth * kWrapSlack; };
  if (text.empty() || fits(text.size())) return text.size();

  size_t length = 0;
  // Searching from 1 passes over a leading space, which would give an empty line. If five
  // characters fit, "ab cd ef" breaks at 2, then at 5.
  for (size_t space = text.find(' ', 1); space != text.npos && fits(space); space = text.find(' ', space + 1)) {
    length = space;
  }
  if (length > 0) return length;
  // Takes one character even if it is too wide, or `BreakLines` would never advance.
  for (length = NextCharacter(text, 0); length < text.size() && fits(NextCharacter(text, length));) {
    length = NextCharacter(text, length);
  }
  return length;
}

}  // namespace

std::vector<TextLine> BreakLines(std::string_view text, const TextStyle& style, float boxWidth) {
  std::vector<TextLine> lines;
  // `<=` gives empty text one line, and text that ends in a newline a last empty one.
  for (size_t start = 0; start <= text.size();) {
    std::string_view rest = text.substr(start, text.find('\n', start) - start);
    start += rest.size() + 1;
    // Runs at least once, so a blank line keeps its height.
    do {
      const auto line = rest.substr(0, style.wrap && boxWidth > 0 ? FittingLength(rest, style, boxWidth) : rest.size());
      lines.push_back({std::string(line), WidthOf(line, style)});
      // Drops the spaces at a break, so the next line starts with a word.
      rest.remove_prefix(std::min(rest.find_first_not_of(' ', line.size()), rest.size()));
    } while (!rest.empty());
  }
  return lines;
}

Vec2 MeasureText(std::string_view text, const TextStyle& style, float boxWidth) {
  Vec2 size(0);
  for (const TextLine& line : BreakLines(text, style, boxWidth)) {
    size = {std::max(size.x, line.width), size.y + style.lineHeight * style.size};
  }
  return size;
}

}  // namespace molarkit
