/*
 * Settles how each request fares at the moment it is made, then delivers the reply through a
 * delayed call tied to the owner. A scripted behaviour comes before random faults, and with
 * neither a request succeeds after the usual latency.
 */
#include "platform/local/local_backend.h"

#include "engine/core/random.h"
#include "engine/core/run_state.h"
#include "engine/tween/tween.h"

namespace molarkit::platform {
namespace {

constexpr float kFailureChance = 0.2f;
constexpr float kLateChance = 0.3f;
/// Longer than any time-out of the game.
constexpr float kLongestLatency = 20;

}  // namespace

LocalBackend& LocalBackend::Get() { return RunState<LocalBackend>(); }

void LocalBackend::Answer(std::string_view request, const Tracked& owner, Reply reply) const {
  const Behaviour behaviour = Decide(request);
  tween::After(owner, behaviour.latency.value_or(latency), [reply = std::move(reply), ok = !behaviour.fails] {
    reply(ok);
  }).Unscaled();
}

void LocalBackend::AnswerOverNetwork(std::string_view request, const Tracked& owner, Reply reply) const {
  // `offline` is read now, not when the answer is due, so a change during the wait does not affect
  // this request.
  Answer(request, owner, [reply = std::move(reply), online = !offline](bool ok) { reply(ok && online); });
}

LocalBackend::Behaviour LocalBackend::Decide(std::string_view request) const {
  if (const auto scripted = script.find(request); scripted != script.end()) return scripted->second;
  if (!faults) return {};
  Behaviour behaviour{.fails = Random::Real(0, 1) < kFailureChance};
  // Lateness is drawn apart from failure, so about 0.2 * 0.3 = 6% of requests are both late and
  // failed.
  if (Random::Real(0, 1) < kLateChance) behaviour.latency = Random::Real(latency, kLongestLatency);
  return behaviour;
}

}  // namespace molarkit::platform
