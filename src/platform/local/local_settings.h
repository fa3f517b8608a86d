#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

/// "services.json", an optional file in the data folder that says what the stand-ins answer: one object for each
/// service, such as "remoteConfig". It is read once a run. Anything malformed in it gets one warning and the defaults.
namespace molarkit::platform::LocalSettings {

inline constexpr std::string_view kFileName = "services.json";

/// One service's object; empty when the file has none. Its values are all flags, numbers or texts.
const nlohmann::json& Section(const std::string& service);

/// Says once that a value was not understood and is not used.
void WarnIgnored(const std::string& service, const std::string& key);

/// `fallback` when the key is missing or holds another type.
template <class T>
T Value(const std::string& service, const std::string& key, T fallback) {
  try {
    return Section(service).value(key, fallback);
  } catch (const nlohmann::json::type_error&) {
    WarnIgnored(service, key);
    return fallback;
  }
}

}  // namespace molarkit::platform::LocalSettings
