/*
 * Passes one pulse among pieces, with current_ as its only record of who has it.
 */
#include "game/treatment/wandering_hint.h"

#include <algorithm>

#include "engine/core/random.h"

namespace molarkit {

Item* WanderingHint::MoveOn(const Items& pieces, bool isFirst) {
  const bool held = std::ranges::any_of(pieces, [](const auto& piece) { return piece->IsDown(); });
  if (isFirst && current_ && !held) return nullptr;
  // Stopping first means that a held piece leaves no hint, and that the last piece may be picked
  // again.
  Stop();
  Items resting;
  std::ranges::copy_if(pieces, std::back_inserter(resting), [](const auto& piece) { return piece->IsResting(); });
  if (!held && !resting.empty()) MoveTo(*Random::Pick(resting));
  return current_.Get();
}

void WanderingHint::MoveTo(Item& piece) {
  Stop();
  current_ = piece;
  piece.Hint();
}

void WanderingHint::Stop() {
  // Cleared before DisHint, so a call back into Stop finds nothing.
  if (current_) std::exchange(current_, nullptr)->DisHint();
}

}  // namespace molarkit
