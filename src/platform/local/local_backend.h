#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/ref.h"

namespace molarkit::platform {

/// What all the local stand-ins share: it decides when each request is answered, and whether it succeeds.
/// Requests have names such as "remoteConfig.fetch", by which a test can single one out.
class LocalBackend {
 public:
  struct Behaviour {
    std::optional<float> latency;  ///< Seconds; the usual latency when unset.
    bool fails = false;
  };
  using Reply = std::function<void(bool ok)>;

  static LocalBackend& Get();

  /// Real seconds until an answer.
  float latency = 0.05f;
  bool offline = false;
  /// Some answers come seconds late and some fail, as the engine's seed has it.
  bool faults = false;
  /// How the requests of a name behave, whatever `faults` says.
  std::map<std::string, Behaviour, std::less<>> script;

  /// Calls `reply` once the latency is over, whatever the time scale, unless `owner` is gone by then.
  void Answer(std::string_view request, const Tracked& owner, Reply reply) const;
  /// The same for a request that needs the network, and so fails while offline.
  void AnswerOverNetwork(std::string_view request, const Tracked& owner, Reply reply) const;
  /// For a request that is decided on the spot.
  bool Succeeds(std::string_view request) const { return !Decide(request).fails; }

 private:
  Behaviour Decide(std::string_view request) const;
};

}  // namespace molarkit::platform
