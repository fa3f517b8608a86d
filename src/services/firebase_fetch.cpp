/*
 * Starts the service, fetches its remote config and reads single values from it. The steps talk
 * through shared status values: a request sets a waiting status, its callback replaces it, and a
 * routine polls it each frame until it changes or time runs out. `DoCheckStatus` must bring the
 * remote status to Completed before `DoFetchRemoteData` will run. The getters turn a missing or
 * unreadable value into the caller's default, so they do not pass a service's exceptions on.
 */
#include <algorithm>

#include <fmt/chrono.h>

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "game/data/debug_mode.h"
#include "platform/services.h"
#include "services/firebase_manager.h"

// `FirebaseManager`'s start of the service, and its remote config.

namespace molarkit {
namespace {

using enum FirebaseStatus;
using platform::RemoteConfig;

constexpr auto TAG = FirebaseManager::TAG;

/// Waits while `current()` is `pending`, for at most `timeOut` seconds, and adds the time waited to `elapsed`.
Routine WaitOut(FirebaseStatus (*current)(), FirebaseStatus pending, float timeOut, float* elapsed = nullptr) {
  float waited = 0;
  // The status is tested before the first wait, so a finished request or a `timeOut` of 0 costs no
  // frame.
  while (current() == pending && waited < timeOut) {
    waited += Time::Delta();
    co_await NextFrame();
  }
  // Adds to what is there, so the caller must set it to a starting value.
  if (elapsed) *elapsed += waited;
}

void LogFetchEvent(FirebaseStatus status) { FirebaseManager::LogEvent("DoFetchRemoteData_" + NameOf(status)); }

/// Runs one step of a fetch. When it fails, the fetch ends with `UnkownError`.
void FetchStep(const FirebaseManager::StatusCallback& status, auto step) {
  try {
    // Returning from here skips the failure report at the end. The try covers only the step
    // itself, so callbacks that run later need a `FetchStep` of their own.
    return step(platform::Get<RemoteConfig>());
  } catch (const platform::ServiceError& failure) {
    Log::Error("{}DoFetchRemoteData FirebaseException: {}", TAG, failure.what());
  } catch (const std::exception& failure) {
    Log::Error("{}DoFetchRemoteData Exception: {}", TAG, failure.what());
  }
  status(UnkownError);
}

void LogActivatedValues(const RemoteConfig& service) {
  Log::Info("{}DoFetchRemoteData Remote data loaded and ready (last fetch time {:%F %T}).", TAG,
            Time::Local(service.LastFetch().fetchedAt));
  std::string values;
  // `Text` throws for a key it does not know, so this runs inside a `FetchStep`.
  for (const std::string& key : service.Keys()) values += fmt::format("\n{}: {}", key, service.Text(key));
  Log::Info("{}DoFetchRemoteData{}", TAG, values);
}

// Logs why a fetch did not succeed and picks the status to report for it. The caller has already
// ruled out Success. Throttling is reported as TimeOut, the same status as a fetch that took too
// long.
FirebaseStatus LogFailedFetch(const platform::FetchInfo& fetch) {
  if (fetch.status == platform::FetchStatus::Pending) {
    Log::Error("{}DoFetchRemoteData Latest Fetch call still pending.", TAG);
    return Pending;
  }
  if (fetch.status != platform::FetchStatus::Failure) {
    Log::Error("{}DoFetchRemoteData Unkown {}", TAG, NameOf(fetch.status));
    return UnAvailable;
  }
  switch (fetch.failure) {
    case platform::FetchFailure::Throttled:
      Log::Error("{}DoFetchRemoteData LastFetchStatus.Failure: Throttled -> until {:%F %T}", TAG,
                 Time::Local(fetch.throttledUntil));
      return TimeOut;
    case platform::FetchFailure::Error:
      Log::Error("{}DoFetchRemoteData LastFetchStatus.Failure:  Error -> Unknown reason", TAG);
      return UnkownError;
    default:
      Log::Error("{}DoFetchRemoteData LastFetchStatus.Failure: {}", TAG, NameOf(fetch.failure));
      return UnAvailable;
  }
}

std::string Marked(const std::string& title) { return fmt::format("-------> {}Remote: {}", TAG, title); }

/// What `read` makes of the key's value. When that fails it logs under `logName` and gives nothing.
template <class T>
std::optional<T> ReadRemote(const std::string& title, const std::string& logName, auto read) {
  try {
    const RemoteConfig& service = platform::Get<RemoteConfig>();
    // Looking the key up first makes an absent key a warning, while a value that cannot be
    // converted throws and is logged as an error. `std::invoke` lets `read` be either a member
    // function of the service or a lambda.
    if (std::ranges::count(service.Keys(), title) > 0) return std::invoke(read, service, title);
    Log::Warning("{} NOT FOUND", Marked(title));
  } catch (const std::exception& failure) {
    Log::Error("{} Exception: {}", logName, failure.what());
  }
  return std::nullopt;
}

}  // namespace

// Checks the dependencies, then starts analytics, then installs the remote defaults, and stops
// early when the check does not end in Available. Each of the two waits has the full `timeOut`, so
// with 10 seconds the whole can take about 20.
Routine FirebaseManager::DoCheckStatus(platform::RemoteDefaults remoteDefaultConfig, float timeOut) {
  if (!instance) co_return Log::Error("{}NULL", TAG);

  CheckDependencies();
  co_await WaitOut(Status, Checking, timeOut);
  if (Status() != Available) co_return;

  StartAnalytics();
  // Without defaults the remote config is not touched, and its status stays as it was.
  if (remoteDefaultConfig.empty()) co_return;

  // Stored before the call because `InstallDefaults` reads them from there.
  Shared().defaults = std::move(remoteDefaultConfig);
  InstallDefaults();
  co_await WaitOut(RemoteStatus, Initialing, timeOut);
}

void FirebaseManager::CheckDependencies() {
  // Set before the request, since `DoCheckStatus` waits only while the status is Checking.
  instance->status_ = Checking;
  Log::Info("{}CheckDependencies: Checking", TAG);
  try {
    platform::Get<platform::Analytics>().CheckDependencies(*instance, [](auto result) {
      // An empty result also differs from Available, so it comes here and is logged as "task
      // NULL".
      if (result != platform::DependencyStatus::Available) {
        return Log::Error("{}CheckDependencies: {}", TAG, result ? NameOf(*result) : "task NULL");
      }
      instance->status_ = Available;
      Log::Info("{}CheckDependencies: Available", TAG);
    });
  } catch (const std::exception& failure) {
    Log::Error("{}CheckDependencies: {}", TAG, failure.what());
  }
}

void FirebaseManager::StartAnalytics() {
  Shared().analytics = Initialing;
  Log::Info("{}Analytics Initialing", TAG);
  try {
    platform::Get<platform::Analytics>().SetCollectionEnabled(true);
    Shared().analytics = Initialized;
    Log::Info("{}Analytics Initialized", TAG);
  } catch (const std::exception& failure) {
    Log::Error("{}Analytics Initialized {}", TAG, failure.what());
    Shared().analytics = UnkownError;
  }
}

void FirebaseManager::InstallDefaults() {
  // Set before the request, as the wait in `DoCheckStatus` lasts only while this status stands. An
  // exception changes it to Faulted, which ends that wait at once.
  Shared().remote = Initialing;
  Log::Info("{}RemoteConfig Initialing", TAG);
  try {
    platform::Get<RemoteConfig>().SetDefaults(Shared().defaults, *instance, [](const platform::TaskResult& task) {
      // A successful task makes this Completed, the status that `DoFetchRemoteData` asks for.
      Shared().remote = LogTaskCompletion(task, fmt::format("{}RemoteConfig SetDefaultsAsync", TAG));
    });
  } catch (const std::exception& failure) {
    Shared().remote = Faulted;
    Log::Error("{}RemoteConfig Initialized {}", TAG, failure.what());
  }
}

FirebaseStatus FirebaseManager::LogTaskCompletion(const platform::TaskResult& task, std::string_view operation) {
  using State = platform::TaskResult::State;
  switch (task.state) {
    case State::Running:
      // Keeps the status at Initialing, so that whoever polls it goes on waiting.
      return Initialing;
    case State::Completed:
      Log::Info("{} Completed", operation);
      return Completed;
    case State::Canceled:
      Log::Info("{} Canceled", operation);
      return Canceled;
    case State::Faulted:
      break;
  }
  Log::Info("{} Encounted an error", operation);
  // A failure with code 1 is logged as "Error.1: " and its text, and one without a code as the
  // text alone.
  for (const auto& [code, text] : task.failures) Log::Error("{}{}", code ? fmt::format("Error.{}: ", *code) : "", text);
  return Faulted;
}

Routine FirebaseManager::DoFetchRemoteData(StatusCallback status, int cacheExpirationHours, float timeOut) {
  Log::Info("{}DoFetchRemoteData", TAG);
  // Only defaults that were stored allow a fetch. A finished fetch leaves its own outcome in this
  // status, so another is refused until the status is Completed again.
  if (!instance || RemoteStatus() != Completed) {
    Log::Error("{}NULL", TAG);
    co_return status(Faulted);
  }

  LogFetchEvent(Checking);
  // Must come before any call of `finish`, which accepts an outcome only while the status is
  // Fetching.
  Shared().remote = Fetching;
  // Lets the first outcome win and reports it once. If the time runs out and the service answers
  // later, the status is already TimeOut, so the late answer changes nothing and only the standing
  // status is logged again. It holds its own copy of `status`, because the service's callbacks may
  // come after this routine has ended.
  const StatusCallback finish = [status](FirebaseStatus outcome) {
    if (RemoteStatus() == Fetching) {
      Shared().remote = outcome;
      status(outcome);
    }
    LogFetchEvent(RemoteStatus());
  };
  if (!IsConnected()) {
    Log::Error("{}DoFetchRemoteData NoInternet", TAG);
    co_return finish(NoInternet);
  }

  LogFetchEvent(Fetching);
  FetchAsync(finish, cacheExpirationHours);
  float elapsed = 0;
  co_await WaitOut(RemoteStatus, Fetching, timeOut, &elapsed);
  // Still Fetching means that no callback has finished the fetch, so the time ran out.
  if (RemoteStatus() == Fetching) {
    Log::Error("{}DoFetchRemoteData TimeOut {:.1f}", TAG, elapsed);
    finish(TimeOut);
  }
}

// Chains three steps: fetch, check and activate, then log and report Success. Each step runs in
// its own `FetchStep`, so an exception in any of them ends in `status`. The callbacks copy
// `status` and are written in reverse order, because `fetched` needs a copy of `activated`.
void FirebaseManager::FetchAsync(StatusCallback status, int cacheExpirationHours) {
  const auto activated = [status] {
    FetchStep(status, [&](RemoteConfig& service) {
      LogActivatedValues(service);
      status(Success);
    });
  };
  const auto fetched = [status, activated] {
    Log::Info("{}DoFetchRemoteData Fetch completed successfully!", TAG);
    FetchStep(status, [&](RemoteConfig& service) {
      const platform::FetchInfo fetch = service.LastFetch();
      if (fetch.status != platform::FetchStatus::Success) return status(LogFailedFetch(fetch));
      // After a timeout the fetched values are not put into use, so they do not change under a
      // game that has gone on without them.
      if (RemoteStatus() == Fetching) service.Activate(*instance, activated);
    });
  };
  // In debug mode the age is 0 hours, so no earlier values count as fresh enough to reuse.
  const std::chrono::hours cacheAge(DebugMode::IsOn() ? 0 : cacheExpirationHours);
  FetchStep(status, [&](RemoteConfig& service) { service.Fetch(cacheAge, *instance, fetched); });
}

std::optional<std::string> FirebaseManager::RemoteGetValueString(const std::string& title,
                                                                 const std::optional<std::string>& defaultValue) {
  auto text = ReadRemote<std::string>(title, title, &RemoteConfig::Text);
  return text ? text : defaultValue;
}

int FirebaseManager::RemoteGetValueInt(const std::string& title, int defaultValue) {
  return static_cast<int>(ReadRemote<std::int64_t>(title, title, &RemoteConfig::Integer).value_or(defaultValue));
}

bool FirebaseManager::RemoteGetValueBoolean(const std::string& title, bool defaultValue) {
  return ReadRemote<bool>(title, Marked(title), &RemoteConfig::Flag).value_or(defaultValue);
}

float FirebaseManager::RemoteGetValueFloat(const std::string& title, float defaultValue) {
  const auto read = [](const RemoteConfig& service, const std::string& key) {
    const auto parsed = ParseNumber<float>(service.Text(key));
    // A text that does not parse as a float gets a second try as a double. If that fails too,
    // `Real` throws, and `ReadRemote` logs it and leaves the default.
    return parsed ? *parsed : static_cast<float>(service.Real(key));
  };
  return ReadRemote<float>(title, Marked(title), read).value_or(defaultValue);
}

std::optional<std::vector<std::uint8_t>> FirebaseManager::RemoteGetValueArray(const std::string& title) {
  const auto text = ReadRemote<std::string>(title, title, &RemoteConfig::Text);
  // The characters are copied as bytes without decoding, so "AB" gives 65 and 66. An empty text
  // gives an empty array, and only a failed read gives nothing.
  return text ? std::optional(std::vector<std::uint8_t>(text->begin(), text->end())) : std::nullopt;
}

}  // namespace molarkit
