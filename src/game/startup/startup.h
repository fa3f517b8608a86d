/*
 * Gives the sources of the boot a short wait and saved counters, which are flushed at each write
 * so that a count doesn't depend on a later save.
 */
#pragma once

#include "engine/scene/routine.h"
#include "engine/storage/preferences.h"

/// What the sources of `AdsSplash` share.
namespace molarkit::startup {

// Saved counters.
inline constexpr const char* kYearsConfirmedKey = "isShowBanner";
inline constexpr const char* kInterstitialsShownKey = "isShowInterstitial";

inline Wait Tick() { return Seconds(0.125f); }

inline void Save(const char* key, int value) {
  Preferences::SetInt(key, value);
  Preferences::Flush();
}

inline void CountUp(const char* key) { Save(key, Preferences::GetInt(key) + 1); }

}  // namespace molarkit::startup
