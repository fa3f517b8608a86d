/*
 * Spends contact time in whole steps, with one counter behind both functions.
 */
#include "game/treatment/mouth/wear.h"

#include <algorithm>

#include "engine/core/time.h"

namespace molarkit {

bool ContactTimer::Tick(float seconds) {
  timeCnt_ += Time::Delta();
  if (timeCnt_ < seconds) return false;
  // Time beyond `seconds` is dropped: 0.16 against 0.15 restarts from 0.
  Reset();
  return true;
}

Wear ContactTimer::WearDown(float& value, WearRate rate) {
  if (value <= 0 || !Tick(rate.seconds)) return {};
  value = std::max(value - rate.amount, 0.0f);
  return {.has = true, .finished = value == 0};
}

}  // namespace molarkit
