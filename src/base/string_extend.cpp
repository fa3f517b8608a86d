/*
 * Cuts, trims and changes the case of UTF-8 texts, and builds ids out of these steps. Left finds
 * where characters end, ToLower uses it to take one character at a time, and RegexToId cuts first
 * and then lowers and replaces.
 */
#include "base/string_extend.h"

#include <algorithm>
#include <array>
#include <cwchar>
#include <locale>
#include <stdexcept>

namespace molarkit::StringExtend {
namespace {

constexpr std::string_view kEllipsis = "...";
constexpr std::string_view kDotlessI = "ı";
constexpr std::size_t kMaxCharacterBytes = 4;

// In UTF-8 each byte after a character's first has the form 10xxxxxx.
bool ContinuesCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

/// The same on every device, so that one event has one name. Without it only A to Z are lowered.
const std::locale& Unicode() {
  static const std::locale locale = [] {
    try {
      return std::locale("C.UTF-8");
    } catch (const std::runtime_error&) {
      return std::locale::classic();
    }
  }();
  return locale;
}

// Goes through a wide character, since a letter of several bytes cannot be lowered byte by byte.
std::string LowerCharacter(std::string_view character) {
  const auto& codec = std::use_facet<std::codecvt<wchar_t, char, std::mbstate_t>>(Unicode());
  const char* const end = character.data() + character.size();
  std::mbstate_t state{};

  wchar_t letter = 0;
  const char* read = nullptr;
  wchar_t* decoded = nullptr;
  codec.in(state, character.data(), end, read, &letter, &letter + 1, decoded);
  // Bytes that do not decode to exactly one wide character are returned as they came.
  if (read != end || decoded == &letter) return std::string(character);

  letter = std::tolower(letter, Unicode());
  std::array<char, kMaxCharacterBytes> bytes{};
  const wchar_t* encoded = nullptr;
  char* written = nullptr;
  codec.out(state, &letter, &letter + 1, encoded, bytes.data(), bytes.data() + bytes.size(), written);
  return {bytes.data(), written};
}

}  // namespace

std::string RegexToId(std::string_view value, std::size_t maxLength) {
  std::string id(value);
  if (Left(value, maxLength) != value) {
    // With a maxLength of 5, "abcdefgh" becomes "ab...". The minimum keeps the unsigned
    // subtraction from wrapping round when maxLength is below 3.
    id = Left(value, maxLength - std::min(maxLength, kEllipsis.size()));
    id += kEllipsis;
  }
  id = ToLower(id);
  std::ranges::replace(id, ' ', '_');
  std::ranges::replace(id, '-', '_');
  // This letter is already lower case, so ToLower leaves it. One character replaces one, so the
  // length in characters stays the same.
  for (auto at = id.find(kDotlessI); at != std::string::npos; at = id.find(kDotlessI, at)) {
    id.replace(at, kDotlessI.size(), 1, 'i');
  }
  return id;
}

std::string_view Left(std::string_view text, std::size_t length) {
  std::size_t end = 0;
  for (; length > 0 && end < text.size(); --length) {
    // The first byte is taken whatever it is. A stray continuation byte thus counts as a
    // character, and the loop in ToLower always moves on.
    ++end;
    while (end < text.size() && ContinuesCharacter(text[end])) ++end;
  }
  return text.substr(0, end);
}

std::string ToLower(std::string_view text) {
  std::string lower;
  while (!text.empty()) {
    const std::string_view character = Left(text, 1);
    lower += LowerCharacter(character);
    text.remove_prefix(character.size());
  }
  return lower;
}

std::string ToUpper(std::string_view text) {
  std::string upper(text);
  for (char& letter : upper) {
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  }
  return upper;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
  // In a text of nothing but white space the search gives npos, so everything is removed. The npos
  // of the second search plus 1 is 0, which gives an empty view.
  text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
  return text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
}

}  // namespace molarkit::StringExtend
