/*
 * Saves a time for each patient in the preferences and orders patients by it. A stored 0 counts as
 * no time; `Get` replaces it and saves the result, so even a lookup or a sort can write.
 */
#include "game/data/patient_data.h"

#include <map>

#include "base/date_time_converter.h"
#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "game/data/config.h"

namespace molarkit::PatientData {
namespace {

using namespace std::chrono;

constexpr year kEpoch = 2000y;

std::string KeyOf(LevelId levelId) { return StringDefine::PLAY_LEVEL_AT + NameOf(levelId); }

int SecondsSince(year start) {
  // An int holds about 68 years of seconds, which lasts from 2000 into 2068.
  return static_cast<int>(floor<seconds>(LocalNow() - local_days(start / January / 1)).count());
}

}  // namespace

void PlayLevelAtTime(LevelId levelId) {
  const int time = SecondsSince(kEpoch);
  Preferences::SetInt(KeyOf(levelId), time);
  Log::Info("PlayLevelAtTime:{} {}", NameOf(levelId), time);
}

int Get(LevelId levelId) {
  int time = Preferences::GetInt(KeyOf(levelId));
  if (time == 0) {
    // Counting from 2001 gives a number smaller by 366 days, or 31,622,400 seconds, and smaller
    // sorts as longer ago. The range test relies on the enum's order.
    const bool comesFirst = levelId >= LevelId::Lion && levelId <= LevelId::Meerkat;
    time = SecondsSince(comesFirst ? kEpoch + years(1) : kEpoch);
    Preferences::SetInt(KeyOf(levelId), time);
  }
  Log::Info("Get:{} {}", NameOf(levelId), time);
  return time;
}

std::vector<LevelId> GetLongTimeNotPlayLevels(const std::vector<LevelId>& levelIds, int amount) {
  std::multimap<int, LevelId> byTime;
  for (const LevelId levelId : levelIds) byTime.emplace(Get(levelId), levelId);
  std::vector<LevelId> longestAgo;
  for (const auto& [time, levelId] : byTime) {
    if (std::ssize(longestAgo) < amount) longestAgo.push_back(levelId);
  }
  return longestAgo;
}

}  // namespace molarkit::PatientData
