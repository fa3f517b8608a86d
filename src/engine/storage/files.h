#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace molarkit::Files {

/// The path of a file in the player's data folder.
std::string InDataDir(std::string_view name);

bool Exists(const std::string& path);
/// Nothing when the file is missing, cannot be read, or is longer than `maxBytes`.
std::optional<std::string> Read(const std::string& path, size_t maxBytes = 16 << 20);
/// Replaces the file whole or not at all, even if the program is killed. Throws `std::system_error`.
void WriteAtomically(const std::string& path, std::string_view bytes);
/// Renames an unreadable file to `path` + ".bad", so that the next write does not destroy it.
void KeepAside(const std::string& path);

}  // namespace molarkit::Files
