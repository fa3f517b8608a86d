/*
 * Loads the settings file into one JSON object on first use and hands out its sections. The file
 * is checked as a whole, so the lookups can rely on a fixed shape: an object of objects that hold
 * plain values. The set of warnings already given is kept beside it for the run.
 */
#include "platform/local/local_settings.h"

#include <set>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/storage/files.h"

namespace molarkit::platform::LocalSettings {
namespace {

using nlohmann::json;

constexpr size_t kMaxFileBytes = 1 << 20;

json Parse(const std::string& path) {
  const auto text = Files::Read(path, kMaxFileBytes);
  if (!text) throw std::runtime_error("it cannot be read, or is too large");
  json root = json::parse(*text);
  if (!root.is_object()) throw std::runtime_error("it must hold one object");
  for (const auto& [service, section] : root.items()) {
    if (!section.is_object()) throw std::runtime_error(fmt::format("\"{}\" must be an object", service));
    for (const auto& [key, value] : section.items()) {
      // One nested or null value rejects the whole file, not just its own section.
      if (value.is_structured() || value.is_null()) {
        throw std::runtime_error(fmt::format("\"{}\" of \"{}\" must be a flag, a number or a text", key, service));
      }
    }
  }
  return root;
}

struct Settings {
  Settings() {
    const std::string path = Files::InDataDir(kFileName);
    try {
      if (Files::Exists(path)) root = Parse(path);
    } catch (const std::exception& problem) {
      // `root` was initialised before this body ran, so after a failure it is still the empty
      // object.
      Log::Warning("{} is ignored, and the services use their defaults: {}", path, problem.what());
    }
  }

  json root = json::object();
  std::set<std::pair<std::string, std::string>> ignored;
};

}  // namespace

const json& Section(const std::string& service) {
  // `emplace` adds an empty object only when the service is missing, so there is always something
  // to refer to.
  return *RunState<Settings>().root.emplace(service, json::object()).first;
}

void WarnIgnored(const std::string& service, const std::string& key) {
  // `second` is false when the pair was already in the set, which means it has been warned about.
  if (!RunState<Settings>().ignored.emplace(service, key).second) return;
  Log::Warning("{}: \"{}\" of \"{}\" is not understood, and keeps its default", kFileName, key, service);
}

}  // namespace molarkit::platform::LocalSettings
