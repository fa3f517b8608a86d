/*
 * Appends JSON records to a file line by line, moving a full file aside before the write that
 * would overfill it.
 */
#include "platform/local/journal.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace molarkit::platform {

Journal::Journal(std::string_view fileName) : path_(Files::InDataDir(fileName)) {}

void Journal::Append(const nlohmann::ordered_json& record) {
  // Without indentation a record stays on one line, and invalid UTF-8 is replaced instead of
  // throwing.
  const std::string line = record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';

  std::error_code isNew, cannotRotate;
  const auto size = std::filesystem::file_size(path_, isNew);
  // A file whose size cannot be read, such as a missing one, is not rotated. If the rename fails,
  // the write below is skipped, so the file does not outgrow its limit.
  if (!isNew && size + line.size() > kMaxBytes) std::filesystem::rename(path_, path_ + ".old", cannotRotate);

  const bool written = !cannotRotate && (std::ofstream(path_, std::ios::app) << line << std::flush);
  if (!written && !std::exchange(hasWarned_, true)) Log::Warning("cannot write {}", path_);
}

}  // namespace molarkit::platform
