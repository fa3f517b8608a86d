/*
 * Reads and writes whole files, reporting a failed read as an empty result and a failed write as
 * an exception. A write goes to a temporary file that is renamed over the target only once its
 * bytes are on disk.
 */
#include "engine/storage/files.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include <unistd.h>

#include "engine/core/application.h"
#include "engine/core/log.h"

namespace molarkit::Files {
namespace {

auto Open(const std::string& path, const char* mode) {
  const auto close = [](std::FILE* file) { std::fclose(file); };
  return std::unique_ptr<std::FILE, decltype(close)>(std::fopen(path.c_str(), mode));
}

bool WriteToDisk(const std::string& path, std::string_view bytes) {
  const auto file = Open(path, "wb");
  // `fflush` empties the C library's buffer and `fsync` the system's, in that order. Renaming
  // before both could leave the final name on incomplete data after a power loss.
  return file && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

}  // namespace

std::string InDataDir(std::string_view name) { return std::filesystem::path(Application::DataDir()) / name; }

bool Exists(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::exists(path, ignored);
}

std::optional<std::string> Read(const std::string& path, size_t maxBytes) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  // Checked before the buffer is allocated. A file of exactly `maxBytes` is still read, and an
  // empty one gives an empty string, not `nullopt`.
  if (error || size > maxBytes) return std::nullopt;
  std::string bytes(size, '\0');
  const auto file = Open(path, "rb");
  if (!file || std::fread(bytes.data(), 1, size, file.get()) != size) return std::nullopt;
  return bytes;
}

void WriteAtomically(const std::string& path, std::string_view bytes) {
  // Lies in the same folder as the target, since a rename cannot cross file systems.
  const std::string temporary = path + ".tmp";
  if (WriteToDisk(temporary, bytes) && std::rename(temporary.c_str(), path.c_str()) == 0) return;
  // Built before the cleanup, which may overwrite `errno`.
  const std::system_error error(errno, std::generic_category(), "cannot write " + path);
  std::remove(temporary.c_str());
  throw error;
}

void KeepAside(const std::string& path) {
  const std::string aside = path + ".bad";
  // Replaces an earlier ".bad" file, so only the latest is kept.
  if (std::rename(path.c_str(), aside.c_str()) == 0) {
    Log::Warning("{} is unreadable and was kept as {}", path, aside);
  } else {
    Log::Warning("{} is unreadable and could not be kept aside", path);
  }
}

}  // namespace molarkit::Files
