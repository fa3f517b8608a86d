#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

/// The baked files. `name` is a path within the asset folder.
namespace molarkit::Assets {

std::string File(std::string_view name);
/// Throws, naming the file and the fix, when it is missing or damaged.
nlohmann::json ReadJson(std::string_view name);
/// The list of all sprites, rigs and audio clips. Throws as `ReadJson` does.
const nlohmann::json& Catalogue();

}  // namespace molarkit::Assets
