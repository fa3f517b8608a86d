#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/signal.h"
#include "engine/core/time.h"

namespace molarkit::platform {

using RemoteDefault = std::variant<bool, int, float, std::string>;
using RemoteDefaults = std::vector<std::pair<std::string, RemoteDefault>>;

/// How far a request got.
struct TaskResult {
  enum class State { Running, Completed, Canceled, Faulted };
  struct Failure {
    std::optional<int> code;  ///< Only the service's own failures have one.
    std::string text;
  };

  State state = State::Completed;
  std::vector<Failure> failures;
};

MOLARKIT_ENUM(FetchStatus, Success, Failure, Pending);
MOLARKIT_ENUM(FetchFailure, Invalid, Throttled, Error);

struct FetchInfo {
  FetchStatus status = FetchStatus::Pending;
  FetchFailure failure = FetchFailure::Invalid;
  WallTime fetchedAt;
  WallTime throttledUntil;
};

/// The remote-config service. A key's value is the activated one, or else its default. Any call may throw.
class RemoteConfig {
 public:
  virtual ~RemoteConfig() = default;

  virtual void SetDefaults(const RemoteDefaults& defaults, const Tracked& owner,
                           std::function<void(const TaskResult&)> done) = 0;
  /// Downloads the values unless those at hand are younger than `cacheAge`. `LastFetch` then says how that went.
  virtual void Fetch(std::chrono::hours cacheAge, const Tracked& owner, Action done) = 0;
  virtual FetchInfo LastFetch() const = 0;
  /// Puts the fetched values into use.
  virtual void Activate(const Tracked& owner, Action done) = 0;

  virtual std::vector<std::string> Keys() const = 0;
  /// These throw for an unknown key, and for a value that is not of that kind.
  virtual std::string Text(const std::string& key) const = 0;
  virtual std::int64_t Integer(const std::string& key) const = 0;
  virtual double Real(const std::string& key) const = 0;
  virtual bool Flag(const std::string& key) const = 0;
};

}  // namespace molarkit::platform
