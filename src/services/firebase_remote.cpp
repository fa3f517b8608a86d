/*
 * Ties each remote-config key to one value of the live GameConfig, in both directions. Init reads
 * the current values through the bindings and hands them to FirebaseManager as defaults. Get
 * starts a fetch with Apply as its callback, which writes the answers back through the same
 * bindings, saves the data and logs the statuses. Both directions reach the block through
 * gameConfig, which throws while there is none.
 */
#include "services/firebase_remote.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/log.h"
#include "game/data/data_manager.h"
#include "services/firebase_manager.h"

namespace molarkit::FirebaseRemote {
namespace {

// One key with its two directions. The closures receive the config block as an argument and do not
// hold on to it, so a binding does not depend on where the block lives.
struct Binding {
  std::string key;
  /// Nothing for a null text, which has no default on the service: it stays null unless the service has a value.
  std::function<std::optional<platform::RemoteDefault>(GameConfig&)> current;
  // Asks the service for the key with the block's present value as the fallback, so a missing or
  // unusable remote value writes back what was already there.
  std::function<void(GameConfig&)> applyRemote;
};

std::optional<platform::RemoteDefault> Default(const auto& value) { return value; }
// Being no template, this overload wins for optional texts. A null text gives nothing, and Init
// then leaves its key out of the defaults.
std::optional<platform::RemoteDefault> Default(const std::optional<std::string>& text) {
  return text ? std::optional<platform::RemoteDefault>(*text) : std::nullopt;
}

// The type of the current value picks the getter: a bool field goes to RemoteGetValueBoolean, an
// int field to RemoteGetValueInt. A field of a type beyond these four needs an overload of its
// own.
bool Remote(const std::string& key, bool current) { return FirebaseManager::RemoteGetValueBoolean(key, current); }
int Remote(const std::string& key, int current) { return FirebaseManager::RemoteGetValueInt(key, current); }
float Remote(const std::string& key, float current) { return FirebaseManager::RemoteGetValueFloat(key, current); }
std::optional<std::string> Remote(const std::string& key, const std::optional<std::string>& current) {
  return FirebaseManager::RemoteGetValueString(key, current);
}

// std::invoke accepts data members, member functions and lambdas alike, so a value can be read
// from a field and written through a setter. `get` and `set` are captured by copy because the
// closures outlive this call.
Binding Bind(const std::string& key, auto get, auto set) {
  return {key, [get](GameConfig& config) { return Default(std::invoke(get, config)); },
          [key, get, set](GameConfig& config) { std::invoke(set, config, Remote(key, std::invoke(get, config))); }};
}

// For plain fields: the value is assigned directly, so `field` must point to a data member. Where
// GameConfig has a setter, use the form with three arguments, or the setter is bypassed.
Binding Bind(const std::string& key, auto field) {
  return Bind(key, field, [field](GameConfig& config, auto value) { config.*field = value; });
}

// The table is built anew on each call, and its order is the order of the defaults. A new key must
// be entered both here and in `kApplyOrder`: if it is missing there, its default is installed but
// its remote value is never applied; if it is missing here, Apply throws when it reaches the key.
std::vector<Binding> Bindings() {
  return {
      Bind("bundleVersion", &GameConfig::bundleVersion),
      Bind("forceVersion", &GameConfig::forceVersion),
      Bind("inAppUpdate", &GameConfig::inAppUpdate),
      Bind("FTUE_Play", &GameConfig::FTUE_Play),
      Bind("FTUE_Character", &GameConfig::FTUE_Character),
      Bind("FTUE_CharacterSelect", &GameConfig::FTUE_CharacterSelect),
      Bind("FTUE_Level", &GameConfig::FTUE_Level),
      Bind("FTUE_LevelVariant", &GameConfig::FTUE_LevelVariant),
      Bind("timePlayToShowAd", &GameConfig::timePlayToShowAd),
      Bind("timePlayToShowAdReduce", &GameConfig::timePlayToShowAdReduce),
      Bind("timePlayToShowOpenAd", &GameConfig::timePlayToShowOpenAd),
      Bind("timeToWaitOpenAd", &GameConfig::timeToWaitOpenAd),
      Bind("adShowInterFTUE", &GameConfig::adShowInterFTUE),
      Bind("adShowFromLevel", &GameConfig::adShowFromLevel, &GameConfig::SetAdShowFromLevel),
      Bind("adInterOnStart", &GameConfig::adInterOnStart),
      Bind("adInterOnComplete", &GameConfig::adInterOnComplete),
      Bind("adUseNative", &GameConfig::adUseNative),
      Bind("adUseNativeTimeReLoad", &GameConfig::adUseNativeTimeReLoad, &GameConfig::SetAdUseNativeTimeReLoad),
      Bind("adUseNativeBannerSwitch", &GameConfig::adUseNativeBannerSwitch, &GameConfig::SetAdUseNativeBannerSwitch),
      Bind("adUseBannerTimeReLoad", &GameConfig::adUseBannerTimeReLoad, &GameConfig::SetAdUseBannerTimeReLoad),
      Bind("adUseBannerSwitch", &GameConfig::adUseBannerSwitch, &GameConfig::SetAdUseBannerSwitch),
      Bind("adUseInPlay", &GameConfig::adUseInPlay),
      Bind("forceInterToReward", &GameConfig::forceInterToReward),
      Bind("rewardLevel", &GameConfig::rewardLevel, &GameConfig::SetRewardLevel),
      Bind("rewardByAd", &GameConfig::rewardByAd, &GameConfig::SetRewardByAd),
      Bind("rewardLevelScale", &GameConfig::rewardLevelScale, &GameConfig::SetRewardLevelScale),
      Bind("adShowMrecOpenFTUE", &GameConfig::AdShowMrecOpenFTUE),
  };
}

/// The order in which fetched values are applied, which is not quite that of the defaults.
// clang-format off
constexpr std::array kApplyOrder{
    "bundleVersion", "forceVersion", "inAppUpdate", "FTUE_Play",
    "FTUE_Level", "FTUE_LevelVariant", "FTUE_Character", "FTUE_CharacterSelect",
    "timePlayToShowAd", "timePlayToShowAdReduce", "timePlayToShowOpenAd", "timeToWaitOpenAd",
    "adShowInterFTUE", "adShowFromLevel", "adInterOnStart", "adInterOnComplete",
    "adUseNative", "adUseNativeTimeReLoad", "adUseNativeBannerSwitch", "adUseBannerTimeReLoad", "adUseBannerSwitch",
    "adUseInPlay", "forceInterToReward",
    "rewardLevel", "rewardLevelScale", "rewardByAd",
    "adShowMrecOpenFTUE",
};
// clang-format on

GameConfig& gameConfig() {
  if (GameConfig* config = DataManager::GameConfig()) return *config;
  throw std::logic_error("FirebaseRemote needs the data: run DataManager::DOLoad first");
}

void Apply(FirebaseStatus outcome) {
  // After a time-out or a failed fetch the block and the save file stay untouched, and no statuses
  // are logged.
  if (outcome != FirebaseStatus::Success) return;
  try {
    const std::vector<Binding> bindings = Bindings();
    for (const std::string_view key : kApplyOrder) {
      const auto binding = std::ranges::find(bindings, key, &Binding::key);
      if (binding == bindings.end()) throw std::logic_error(fmt::format("no binding for the key {}", key));
      binding->applyRemote(gameConfig());
    }
    // Reached only when every key was applied. A throw partway skips the save, but the keys
    // handled before it keep their new values in the block.
    DataManager::Save();
  } catch (const std::exception& failure) {
    Log::Exception("FirebaseRemote", failure);
  }
  // Outside the try, so the statuses and the resulting block are logged even after a failure
  // above.
  FirebaseManager::LogStatus();
}

}  // namespace

Routine Init() {
  platform::RemoteDefaults defaults;
  for (const Binding& binding : Bindings()) {
    if (auto value = binding.current(gameConfig())) defaults.emplace_back(binding.key, std::move(*value));
  }
  // The values were collected before this wait, so changes made to the block from here on do not
  // reach the defaults.
  co_await FirebaseManager::DoCheckStatus(std::move(defaults));
}

// Not a coroutine itself: it hands back the fetch routine, which runs with the default 12 cache
// hours and a wait of 2.5 seconds.
Routine Get() { return FirebaseManager::DoFetchRemoteData(Apply); }

}  // namespace molarkit::FirebaseRemote
