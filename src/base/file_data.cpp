/*
 * Saves and loads object graphs as files whose paths come from `PathOf`. `Save` and `Load` each do
 * their risky work inside one `try`, so a failure in any step ends in a log line and not in the
 * caller.
 */
#include "base/file_data.h"

#include <filesystem>

#include <fmt/chrono.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/storage/files.h"

namespace molarkit::FileData {

std::string PathOf(const std::string& fileName) { return Files::InDataDir(fileName + ".gd"); }

void Save(const std::string& fileName, const NrbfGraph& data, const ErrorCallback& error, bool debugLog) {
  const std::string path = PathOf(fileName);
  try {
    // Has to be asked before the write, after which the file would exist in any case. The time is
    // logged only when a file is replaced.
    const std::string when = Files::Exists(path) ? fmt::format(" {:%F %T}", Time::Local(Time::Wall())) : "";
    // The graph is turned into bytes first, so a failure there leaves the old file untouched.
    Files::WriteAtomically(path, WriteNrbf(data));
    if (debugLog) Log::Info("[FileData] Save Done: {}{}\n{}", fileName, when, path);
  } catch (const std::exception& failure) {
    Log::Error("[FileData] {}", failure.what());
    if (error) error(failure);
  }
}

std::optional<NrbfGraph> Load(const std::string& fileName, std::string_view rootClass, bool debugLog) {
  const std::string path = PathOf(fileName);
  if (!Files::Exists(path)) {
    if (debugLog) Log::Warning("[LoadData] Error {} NOT found", fileName);
    return std::nullopt;
  }
  try {
    const auto bytes = Files::Read(path);
    // Thrown so that it takes the same way as a parse error: logged, then kept aside.
    if (!bytes) throw std::runtime_error("it cannot be read, or is too large");
    NrbfGraph graph = ReadNrbf(*bytes);
    if (graph[graph.root].className != rootClass) throw std::runtime_error(fmt::format("it is no {}", rootClass));
    if (debugLog) Log::Info("[LoadData] Done: {}", fileName);
    return graph;
  } catch (const std::exception& failure) {
    Log::Error("[LoadData] {}: {}", path, failure.what());
    Files::KeepAside(path);
    return std::nullopt;
  }
}

void Delete(const std::string& fileName) {
  std::error_code error;
  // With an `error_code` this does not throw, and a file that is not there is no error.
  std::filesystem::remove(PathOf(fileName), error);
  if (error) Log::Error("[FileData] cannot delete {}: {}", PathOf(fileName), error.message());
}

}  // namespace molarkit::FileData
