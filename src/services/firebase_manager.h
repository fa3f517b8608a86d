#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/currency_type.h"
#include "engine/scene/component.h"
#include "game/data/level_id.h"
#include "platform/analytics.h"
#include "platform/remote_config.h"

namespace molarkit {

// clang-format off
MOLARKIT_ENUM(FirebaseStatus, UnAvailable, Checking, Available, Initialing, Initialized, Getting, Completed, Faulted,
              Canceled, TimeOut, NoInternet, UnkownError, Success, Fetching, Pending);
// clang-format on

/// One parameter of an event, in the form in which it is sent: `{"floor", 3}`. Keys and texts become analytics ids;
/// flags and enumeration members keep their spelling.
struct EventParameter : platform::AnalyticsParameter {
  EventParameter(std::string_view key, std::string_view text);
  EventParameter(std::string_view key, std::integral auto number)
      : EventParameter(key, Verbatim{}, static_cast<std::int64_t>(number)) {}
  EventParameter(std::string_view key, std::floating_point auto number)
      : EventParameter(key, Verbatim{}, static_cast<double>(number)) {}
  template <std::integral Flag>
  requires std::same_as<Flag, bool> EventParameter(std::string_view key, Flag flag)
      : EventParameter(key, Verbatim{}, flag ? "True" : "False") {}
  EventParameter(std::string_view key, NamedEnum auto member) : EventParameter(key, Verbatim{}, NameOf(member)) {}

 private:
  struct Verbatim {};
  EventParameter(std::string_view key, Verbatim, decltype(value) sent);
};

using EventParameters = std::vector<EventParameter>;

/// The one door to analytics, crash reports and the remote config. No failure of a service reaches the caller.
/// Until `DoCheckStatus` has started the service, events are dropped with a warning.
class FirebaseManager final : public Component {
 public:
  using StatusCallback = std::function<void(FirebaseStatus)>;

  static constexpr std::string_view TAG = "Firebase ";
  /// Seconds that the start and the fetch wait for an answer.
  static constexpr float kTimeOut = 2.5f;

  static inline Ref<FirebaseManager> instance;

  /// Of the dependency check; `Faulted` without a manager.
  static FirebaseStatus Status() { return instance ? instance->status_ : FirebaseStatus::Faulted; }
  static FirebaseStatus AnalyticStatus() { return Shared().analytics; }
  static FirebaseStatus RemoteStatus() { return Shared().remote; }
  /// The game receives no messages, so this never changes.
  static FirebaseStatus MessageStatus() { return FirebaseStatus::Initialing; }
  static const platform::RemoteDefaults& DefaultRemoteConfig() { return Shared().defaults; }
  static bool IsConnected();
  /// Logs the statuses and the live config block.
  static void LogStatus();

  // Analytics.

  /// Sends the event under its name as an analytics id of at most 32 characters. Sends nothing in developer mode.
  static void LogEvent(std::string_view eventName, const EventParameters& parameters = {});
  /// These three send what they are given, in any state of the service.
  static void LogEvent(const std::string& eventName, const std::string& paramName, const std::string& paramValue);
  static void LogEvent(const std::string& eventName, const std::string& paramName, int paramValue);
  static void LogTime(LevelId levelId, int time);

  /// The level and currency events are sent in developer mode too.
  static void LogLevelStart(int levelNumber, std::string_view levelNameOrId, std::string_view characterNameOrId = {},
                            std::string_view gameMode = {}, int userLevel = 0);
  static void LogLevelEnd(int levelNumber, std::string_view levelNameOrId, std::string_view characterNameOrId = {},
                          std::string_view gameMode = {}, int userLevel = 0);
  static void LogLevelUp(int levelNumber, std::string_view levelNameOrId, std::string_view characterNameOrId = {},
                         std::string_view gameMode = {}, int userLevel = 0);
  static void LogEarnVirtualCurrency(int value, std::string_view currencyName, CurrencyType currencyType,
                                     std::string_view itemNameOrId, int levelNumber);
  static void LogSpendVirtualCurrency(int value, std::string_view currencyName, CurrencyType currencyType,
                                      std::string_view itemNameOrId, int levelNumber);

  static void SetUser(const std::string& title, const std::string& property);
  /// Reports the device's and the attribution service's ids, once the profile is loaded.
  static void SetUserId();
  /// Only warns when analytics is not ready.
  static void LogATTrackingStatus();
  static void LogException(const std::exception& exception);

  // The start of the service, and the remote config.

  /// Checks the dependencies, switches analytics on and installs the defaults. Waits at most twice `timeOut`.
  static Routine DoCheckStatus(platform::RemoteDefaults remoteDefaultConfig = {}, float timeOut = kTimeOut);
  /// `status` hears exactly one outcome: the service's answer, or the time-out when that comes first.
  static Routine DoFetchRemoteData(StatusCallback status, int cacheExpirationHours = 12, float timeOut = kTimeOut);
  /// One fetch. Its values are activated only while `RemoteStatus` is `Fetching`. Needs a manager.
  static void FetchAsync(StatusCallback status, int cacheExpirationHours = 6);
  static FirebaseStatus LogTaskCompletion(const platform::TaskResult& task, std::string_view operation);

  /// A key that is unknown, or whose value cannot be converted, is logged and gives the default. A text may be null.
  static std::optional<std::string> RemoteGetValueString(const std::string& title,
                                                         const std::optional<std::string>& defaultValue);
  static int RemoteGetValueInt(const std::string& title, int defaultValue);
  static bool RemoteGetValueBoolean(const std::string& title, bool defaultValue);
  static float RemoteGetValueFloat(const std::string& title, float defaultValue);
  static std::optional<std::vector<std::uint8_t>> RemoteGetValueArray(const std::string& title);

 private:
  struct SharedState {
    FirebaseStatus analytics = FirebaseStatus::Initialing;
    FirebaseStatus remote = FirebaseStatus::Initialing;
    platform::RemoteDefaults defaults;
  };

  static SharedState& Shared();
  static void CheckDependencies();
  static void StartAnalytics();
  static void InstallDefaults();

  void OnCreate() override;

  FirebaseStatus status_ = FirebaseStatus::UnAvailable;
};

}  // namespace molarkit
