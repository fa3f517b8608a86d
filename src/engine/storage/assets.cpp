/*
 * Finds baked files in the asset folder and parses them as JSON, keeping the catalogue in the run
 * state so that later calls need not read it again.
 */
#include "engine/storage/assets.h"

#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/application.h"
#include "engine/core/run_state.h"
#include "engine/storage/files.h"

namespace molarkit::Assets {

std::string File(std::string_view name) { return fmt::format("{}/{}", Application::AssetDir(), name); }

nlohmann::json ReadJson(std::string_view name) {
  auto json = nlohmann::json::parse(Files::Read(File(name)).value_or(""), nullptr, /*allow_exceptions=*/false);
  // With exceptions off, a parse failure yields a discarded value, which becomes an error that
  // names the file.
  if (json.is_discarded()) {
    throw std::runtime_error(fmt::format("{} is missing or damaged: run make to bake the assets", File(name)));
  }
  return json;
}

const nlohmann::json& Catalogue() {
  struct Loaded {
    nlohmann::json json = ReadJson("catalogue.json");
  };
  return RunState<Loaded>().json;
}

}  // namespace molarkit::Assets
