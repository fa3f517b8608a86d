#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares an `enum class`, at namespace scope, whose declaration is also its table of names.
/// Explicit values must be decimal literals.
#define MOLARKIT_ENUM(Name, ...)                                                             \
  enum class Name { __VA_ARGS__ };                                                           \
  [[maybe_unused]] constexpr std::string_view EnumDeclaration(Name) { return #__VA_ARGS__; } \
  static_assert(true)

namespace molarkit {

template <class E>
concept NamedEnum = requires(E value) {
  EnumDeclaration(value);
};

struct EnumMember {
  std::string_view name;
  int value;
};

std::vector<EnumMember> ParseEnumDeclaration(std::string_view declaration);

template <NamedEnum E>
const std::vector<EnumMember>& EnumTable() {
  static const auto table = ParseEnumDeclaration(EnumDeclaration(E{}));
  return table;
}

/// The member's name; the number for a value that is no member.
template <NamedEnum E>
std::string NameOf(E value) {
  for (const EnumMember& member : EnumTable<E>()) {
    if (member.value == static_cast<int>(value)) return std::string(member.name);
  }
  return std::to_string(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
  for (const EnumMember& member : EnumTable<E>()) {
    if (member.name == name) return static_cast<E>(member.value);
  }
  return std::nullopt;
}

/// Every member, in the order of declaration.
template <NamedEnum E>
std::vector<E> MembersOf() {
  std::vector<E> members;
  for (const EnumMember& member : EnumTable<E>()) members.push_back(static_cast<E>(member.value));
  return members;
}

}  // namespace molarkit
