/*
 * Converts between text, the C library's `tm` and `DateTime`, all in local time. `ToCountDown`
 * measures against `LocalNow`, so the point in time must be local too.
 */
#include "base/date_time_converter.h"

#include <ctime>

#include <fmt/core.h>

#include "base/string_extend.h"
#include "engine/core/time.h"

namespace molarkit {
namespace {

using namespace std::chrono;

// `tm` counts years from 1900 and months from 0: 99 and 0 make January 1999.
year_month_day DateOf(const std::tm& time) { return year(time.tm_year + 1900) / (time.tm_mon + 1) / time.tm_mday; }

DateTime ToLocal(const std::tm& time) {
  return local_days(DateOf(time)) + hours(time.tm_hour) + minutes(time.tm_min) + seconds(time.tm_sec);
}

}  // namespace

DateTime LocalNow() {
  const WallTime now = Time::Wall();
  // `tm` ends at whole seconds, so the fraction is added back from the clock.
  return ToLocal(Time::Local(now)) + floor<Ticks>(now - floor<seconds>(now));
}

DateTime DateTimeConverter::ToDateTime(const std::string& time) {
  const std::string text(StringExtend::Trim(time));
  for (const std::string date : {"%Y-%m-%d", "%x", "%m/%d/%Y"}) {
    for (const char* timeOfDay : {"", " %T", "T%T", " %R", " %r", " %X"}) {
      std::tm parsed{};
      const char* rest = strptime(text.c_str(), (date + timeOfDay).c_str(), &parsed);
      // The pattern must use up the whole text. `ok()` rejects days such as 31 February, which
      // `strptime` lets pass.
      if (rest && !*rest && DateOf(parsed).ok()) return ToLocal(parsed);
    }
  }
  return local_days(1999y / January / 1);
}

std::string DateTimeConverter::ToCountDown(DateTime pointTime) {
  const Ticks span = pointTime - LocalNow();
  if (span <= Ticks::zero()) return {};
  // Drops whole days: 1 day 02:03:04 shows as "02:03:04".
  const hh_mm_ss left(span % days(1));
  const std::string minutesAndSeconds = fmt::format("{:02}:{:02}", left.minutes().count(), left.seconds().count());
  return left.hours() > 0h ? fmt::format("{:02}:{}", left.hours().count(), minutesAndSeconds) : minutesAndSeconds;
}

}  // namespace molarkit
