#pragma once

#include <compare>
#include <string>
#include <string_view>
#include <vector>

namespace molarkit {

/// An app version: major.minor, then perhaps a build and a revision. A missing number is lower than 0.
class Version {
 public:
  /// @throws std::invalid_argument unless the text is two to four non-negative integers joined by dots.
  static Version Parse(std::string_view text);

  std::string ToString() const;

  auto operator<=>(const Version&) const = default;

 private:
  std::vector<int> numbers_;
};

}  // namespace molarkit
