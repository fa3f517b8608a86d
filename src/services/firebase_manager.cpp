/*
 * Sends game events, user properties and exceptions to the analytics service. The level and
 * currency events and the LogEvent that takes a list first pass IsReady, then build their
 * parameters and go out through Send; the LogEvent overloads for one parameter and LogTime go
 * straight to Send. Calls on the service run inside WithService, which turns a standard exception
 * into an error line in the log. The analytics status and the remote defaults live in a shared
 * state outside the instance, yet IsReady also demands that an instance exists.
 */
#include "services/firebase_manager.h"

#include "base/keep_first.h"
#include "base/string_extend.h"
#include "game/data/data_manager.h"
#include "game/data/debug_mode.h"
#include "game/data/save_format.h"
#include "platform/attribution.h"
#include "platform/device.h"
#include "platform/services.h"

// The manager and its analytics side. The start of the service and the remote config are in firebase_fetch.cpp.

namespace molarkit {
namespace {

using StringExtend::RegexToId;
using Parameters = std::vector<platform::AnalyticsParameter>;

constexpr auto TAG = FirebaseManager::TAG;
constexpr size_t kMaxEventNameLength = 32;

/// Warns when analytics is not ready; `subject` ends that warning.
bool IsReady(std::string_view subject = {}) {
  // AnalyticStatus reads the shared state and would answer without a manager, so a missing manager
  // needs a test of its own.
  if (!FirebaseManager::instance) {
    Log::Warning("{}NULL", TAG);
    return false;
  }
  const FirebaseStatus status = FirebaseManager::AnalyticStatus();
  if (status != FirebaseStatus::Initialized) Log::Warning("{}AnalyticStatus: {}{}", TAG, NameOf(status), subject);
  return status == FirebaseStatus::Initialized;
}

/// Runs `call` on the service, and logs its failure in place of passing it on.
void WithService(std::string_view operation, auto call) {
  // The lookup of the service is inside the try as well, so a throw from it is logged just like
  // one from `call`.
  try {
    call(platform::Get<platform::Analytics>());
  } catch (const std::exception& failure) {
    Log::Error("{}{}: {}", TAG, operation, failure.what());
  }
}

// Makes no test of its own and passes the name on as given. Callers that need the service to be
// ready, or the name converted, must see to that first.
void Send(const std::string& name, const Parameters& parameters) {
  WithService("LogEvent", [&](platform::Analytics& service) { service.LogEvent(name, parameters); });
}

void SendLevel(const std::string& name, int level, std::string_view levelName, std::string_view character,
               std::string_view gameMode, int userLevel) {
  if (!IsReady()) return;
  Parameters parameters{{"level", level}, {"level_name", RegexToId(levelName)}};
  // A user level of zero or less and an empty text mean "not given", and their parameters are left
  // out. LogLevelStart(3, "Cave") with its default arguments sends just `level` and `level_name`.
  if (userLevel > 0) parameters.push_back({"user_level", userLevel});
  if (!character.empty()) parameters.push_back({"character", RegexToId(character)});
  if (!gameMode.empty()) parameters.push_back({"game_mode", RegexToId(gameMode)});
  Send(name, parameters);
}

void SendCurrency(const std::string& name, int value, std::string_view currency, CurrencyType type,
                  std::string_view item, int level) {
  if (!IsReady()) return;
  // Unlike in SendLevel nothing is optional here: an empty item or a level of 0 is still sent, so
  // an earning and a spending carry the same five parameters.
  Send(name, {{"value", value},
              {"virtual_currency_name", RegexToId(currency)},
              {"currency_type", RegexToId(NameOf(type))},
              {"item_name", RegexToId(item)},
              {"level", level}});
}

}  // namespace

// The text is cut before it is converted, so the limit applies to the raw text. LogEvent treats
// its event name the other way round, converting first and cutting afterwards.
EventParameter::EventParameter(std::string_view key, std::string_view text)
    : EventParameter(key, Verbatim{}, RegexToId(StringExtend::Left(text, StringExtend::kMaxIdLength))) {}

// The other constructors end here. The key is converted at this one place while the value is kept
// as it is; the empty `Verbatim` tag keeps a flag's "True" or a member's name from reaching the
// constructor that converts texts.
EventParameter::EventParameter(std::string_view key, Verbatim, decltype(value) sent)
    : AnalyticsParameter{RegexToId(key), std::move(sent)} {}

FirebaseManager::SharedState& FirebaseManager::Shared() { return RunState<SharedState>(); }

void FirebaseManager::OnCreate() { KeepFirst(instance, *this); }

bool FirebaseManager::IsConnected() { return platform::Get<platform::Device>().IsOnline(); }

void FirebaseManager::LogStatus() {
  // Without a config block the word null is printed in its place, so the statuses are logged even
  // then.
  GameConfig* config = DataManager::GameConfig();
  Log::Info("------------------\nFirebase Status: {}\nAnalytic Status: {}\nRemote Status: {}\nMessage Status: {}\n{}",
            NameOf(Status()), NameOf(AnalyticStatus()), NameOf(RemoteStatus()), NameOf(MessageStatus()),
            config ? SaveFormat::ToJson(*config) : "null");
}

void FirebaseManager::LogEvent(std::string_view eventName, const EventParameters& parameters) {
  // The subject brings its own leading space because IsReady appends it directly to the status, as
  // in "Firebase AnalyticStatus: Initialing iau_check". This test precedes the one for developer
  // mode, so a service that is not ready is reported there too.
  if (!IsReady(fmt::format(" {}", eventName))) return;
  if (eventName.empty()) return Log::Warning("eventName IsNullOrEmpty");
  if (DebugMode::IsOn()) return;
  // The cut follows the conversion: a converted name of 40 characters loses its last 8. Copying
  // into `Parameters` slices each EventParameter to its base, which loses nothing because the
  // derived type adds no fields.
  Send(std::string(StringExtend::Left(RegexToId(eventName), kMaxEventNameLength)),
       Parameters(parameters.begin(), parameters.end()));
}

void FirebaseManager::LogEvent(const std::string& eventName, const std::string& paramName,
                               const std::string& paramValue) {
  // The braces build platform parameters directly and not EventParameter objects, so neither the
  // key nor the value is turned into an id.
  Send(eventName, {{paramName, paramValue}});
}

void FirebaseManager::LogEvent(const std::string& eventName, const std::string& paramName, int paramValue) {
  Send(eventName, {{paramName, paramValue}});
}

void FirebaseManager::LogTime(LevelId levelId, int time) {
  // The time goes out as text, unlike the level in SendLevel, which is passed as an int.
  Send("level_time", {{"level", NameOf(levelId)}, {"time", std::to_string(time)}});
}

void FirebaseManager::LogLevelStart(int levelNumber, std::string_view levelNameOrId, std::string_view characterNameOrId,
                                    std::string_view gameMode, int userLevel) {
  SendLevel("level_start", levelNumber, levelNameOrId, characterNameOrId, gameMode, userLevel);
}

void FirebaseManager::LogLevelEnd(int levelNumber, std::string_view levelNameOrId, std::string_view characterNameOrId,
                                  std::string_view gameMode, int userLevel) {
  SendLevel("level_end", levelNumber, levelNameOrId, characterNameOrId, gameMode, userLevel);
}

void FirebaseManager::LogLevelUp(int levelNumber, std::string_view levelNameOrId, std::string_view characterNameOrId,
                                 std::string_view gameMode, int userLevel) {
  SendLevel("level_up", levelNumber, levelNameOrId, characterNameOrId, gameMode, userLevel);
}

void FirebaseManager::LogEarnVirtualCurrency(int value, std::string_view currencyName, CurrencyType currencyType,
                                             std::string_view itemNameOrId, int levelNumber) {
  SendCurrency("virtual_currency_earn", value, currencyName, currencyType, itemNameOrId, levelNumber);
}

void FirebaseManager::LogSpendVirtualCurrency(int value, std::string_view currencyName, CurrencyType currencyType,
                                              std::string_view itemNameOrId, int levelNumber) {
  SendCurrency("virtual_currency_spend", value, currencyName, currencyType, itemNameOrId, levelNumber);
}

void FirebaseManager::SetUser(const std::string& title, const std::string& property) {
  if (!IsReady()) return;
  WithService("SetUser", [&](platform::Analytics& service) {
    service.SetUserProperty(title, property);
    // Logged after the call and inside the callback, so the line appears only when setting the
    // property did not throw.
    Log::Info("{}SetUser: {} property: {}", TAG, title, property);
  });
}

void FirebaseManager::SetUserId() {
  if (!DataManager::UserData()) return;
  // The callback ignores the service; WithService is used for its catch, so a throw while the two
  // ids are read is logged and nothing is sent. SetUser and LogEvent test for readiness
  // themselves, which gives three warnings when analytics is not ready.
  WithService("SetUserId", [](platform::Analytics&) {
    const std::string userId = platform::Get<platform::Device>().UniqueId();
    const std::string attributionId = platform::Get<platform::Attribution>().Id();
    SetUser("user_id", userId);
    SetUser("appsflyer_id", attributionId);
    // These copies of the ids pass through EventParameter and are cut and converted, while the
    // user properties above receive them unchanged.
    LogEvent("set_user_property",
             {{"user_id", userId}, {"appsflyer_id", attributionId}, {"advertising_id", ""}, {"ironSource_id", ""}});
    Log::Info("SetUserId: user_id: {} appsflyer_id: {} advertising_id:  ironSource_id: ", userId, attributionId);
  });
}

void FirebaseManager::LogATTrackingStatus() { IsReady(); }

void FirebaseManager::LogException(const std::exception& exception) {
  if (IsReady()) WithService("LogException", [&](platform::Analytics& service) { service.RecordException(exception); });
}

}  // namespace molarkit
