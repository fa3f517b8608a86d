#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace molarkit::platform {

/// A file of the data folder in which a stand-in writes what a real service would send: one JSON object a line.
/// A full file is renamed to its name + ".old", in place of the last such file, and a new one is begun.
class Journal {
 public:
  static constexpr std::size_t kMaxBytes = 1 << 20;

  explicit Journal(std::string_view fileName);

  /// When the file cannot be written it warns once, and the record is lost.
  void Append(const nlohmann::ordered_json& record);

 private:
  std::string path_;
  bool hasWarned_ = false;
};

}  // namespace molarkit::platform
