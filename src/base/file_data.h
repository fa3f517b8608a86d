#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/nrbf.h"

/// Object graphs in ".gd" files of the player's data folder. Failures are logged, and never thrown.
namespace molarkit::FileData {

using ErrorCallback = std::function<void(const std::exception&)>;

std::string PathOf(const std::string& fileName);

/// Replaces the file whole or not at all. `error`, when given, hears of a failure.
void Save(const std::string& fileName, const NrbfGraph& data, const ErrorCallback& error = {}, bool debugLog = false);

/// Nothing when the file is missing or unreadable, or its root is not a `rootClass`. A file that is there but of no use
/// is kept aside as ".gd.bad", so that the next save does not destroy it.
std::optional<NrbfGraph> Load(const std::string& fileName, std::string_view rootClass, bool debugLog = false);

void Delete(const std::string& fileName);

}  // namespace molarkit::FileData
