/*
 * Serves remote-config values out of the local settings, all held as text in three maps. A fetch
 * copies the settings into `fetched_`, but readers see only `active_` and then `defaults_`, so a
 * new value stays hidden until `Activate` succeeds. The typed readers go through `Text` and
 * convert on each read, and they throw `ServiceError` for an unknown key or a text of the wrong
 * kind. The three requests answer later through `LocalBackend`, which also decides whether they
 * succeed.
 */
#include "platform/local/local_remote_config.h"

#include <fmt/core.h>

#include "engine/core/numbers.h"
#include "platform/local/local_backend.h"
#include "platform/local/local_settings.h"
#include "platform/services.h"

namespace molarkit::platform {
namespace {

constexpr int kInternalErrorCode = 1;

template <class T>
T Converted(std::optional<T> value, const std::string& text, std::string_view kind) {
  if (!value) throw ServiceError(fmt::format("\"{}\" is not {}", text, kind));
  return *value;
}

std::optional<bool> ParseFlag(std::string_view text) {
  if (text == "true" || text == "True" || text == "1") return true;
  if (text == "false" || text == "False" || text == "0") return false;
  return std::nullopt;
}

}  // namespace

void LocalRemoteConfig::SetDefaults(const RemoteDefaults& defaults, const Tracked& owner,
                                    std::function<void(const TaskResult&)> done) {
  LocalBackend::Get().Answer(
      "remoteConfig.defaults", owner, WhileAlive(*this, [=, this](bool ok) {
        if (!ok) return done({TaskResult::State::Faulted, {{kInternalErrorCode, "the defaults were not stored"}}});
        // A second call replaces the earlier defaults instead of merging with them. A key listed
        // twice keeps its later value.
        defaults_.clear();
        for (const auto& [key, value] : defaults) {
          // A bool is printed as "true" or "false", which `ParseFlag` reads back, and an int 5
          // becomes "5".
          defaults_[key] = std::visit([](const auto& plain) { return fmt::format("{}", plain); }, value);
        }
        done({});
      }));
}

void LocalRemoteConfig::Fetch(std::chrono::hours, const Tracked& owner, Action done) {
  // Back to Pending, so that `LastFetch` does not report an earlier outcome while this request is
  // under way.
  lastFetch_ = {};
  LocalBackend::Get().AnswerOverNetwork(
      "remoteConfig.fetch", owner, WhileAlive(*this, [=, this](bool ok) {
        if (ok) {
          for (const auto& [key, value] : LocalSettings::Section("remoteConfig").items()) {
            // `dump` would keep the quotes of a string, so strings are taken as they are. The
            // number 3 becomes "3" and the flag true becomes "true". Keys fetched earlier stay
            // unless they are overwritten.
            fetched_[key] = value.is_string() ? value.get<std::string>() : value.dump();
          }
          lastFetch_ = {.status = FetchStatus::Success, .fetchedAt = Time::Wall()};
        } else {
          lastFetch_ = {.status = FetchStatus::Failure, .failure = FetchFailure::Error};
        }
        done();
      }));
}

void LocalRemoteConfig::Activate(const Tracked& owner, Action done) {
  LocalBackend::Get().Answer("remoteConfig.activate", owner, WhileAlive(*this, [=, this](bool ok) {
                               // On failure the values activated before stay in use.
                               if (ok) active_ = fetched_;
                               done();
                             }));
}

std::vector<std::string> LocalRemoteConfig::Keys() const {
  Values all = active_;
  // `insert` skips keys that are already there, so each key is listed once, and the map gives them
  // in sorted order.
  all.insert(defaults_.begin(), defaults_.end());
  std::vector<std::string> keys;
  for (const auto& entry : all) keys.push_back(entry.first);
  return keys;
}

std::string LocalRemoteConfig::Text(const std::string& key) const {
  for (const Values* values : {&active_, &defaults_}) {
    if (const auto found = values->find(key); found != values->end()) return found->second;
  }
  throw ServiceError(fmt::format("no remote value is named \"{}\"", key));
}

std::int64_t LocalRemoteConfig::Integer(const std::string& key) const {
  const std::string text = Text(key);
  return Converted(ParseNumber<std::int64_t>(text), text, "a whole number");
}

double LocalRemoteConfig::Real(const std::string& key) const {
  const std::string text = Text(key);
  return Converted(ParseNumber<double>(text), text, "a number");
}

bool LocalRemoteConfig::Flag(const std::string& key) const {
  const std::string text = Text(key);
  return Converted(ParseFlag(text), text, "true or false");
}

}  // namespace molarkit::platform
