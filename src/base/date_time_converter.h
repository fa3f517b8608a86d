#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace molarkit {

/// 100 ns: the unit in which dates are saved.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
/// A date and a time of day on the player's calendar.
using DateTime = std::chrono::local_time<Ticks>;

/// By the engine's wall clock.
DateTime LocalNow();

namespace DateTimeConverter {

/// Reads a date in ISO form or in that of the current locale, with or without a time of day. A text that is no date
/// gives the start of 1 January 1999.
DateTime ToDateTime(const std::string& time);

/// The time left until `pointTime` as "04:09", or as "12:04:09" when it has hours. Whole days are not shown.
/// Empty once the time has come.
std::string ToCountDown(DateTime pointTime);

}  // namespace DateTimeConverter
}  // namespace molarkit
