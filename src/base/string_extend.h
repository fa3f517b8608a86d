#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Helpers for UTF-8 texts. Lengths count characters, not bytes.
namespace molarkit::StringExtend {

constexpr std::size_t kMaxIdLength = 40;

/// The text as an analytics id: lower case, with "_" for blanks and hyphens. A text longer than `maxLength` is cut so
/// that it has that length with "..." at its end.
std::string RegexToId(std::string_view value, std::size_t maxLength = kMaxIdLength);

/// The first `length` characters, or all of a shorter text.
std::string_view Left(std::string_view text, std::size_t length);

/// Letters of every script are lowered. Bytes that are no UTF-8 pass through.
std::string ToLower(std::string_view text);

/// Only the letters of ASCII are raised.
std::string ToUpper(std::string_view text);

/// The text without white space at either end.
std::string_view Trim(std::string_view text);

}  // namespace molarkit::StringExtend
