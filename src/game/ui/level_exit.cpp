/*
 * Rates the time left, reports how a level ended, and changes from the level to the clinic behind
 * the veil. Both reports raise the count of played levels through CountPlayedLevel, an abandoned
 * level with 0 stars. They run inside Report, so that a failure there does not stop the caller on
 * its way out.
 */
#include "game/ui/level_exit.h"

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "game/clinic/dentist_home.h"
#include "game/data/player_data.h"
#include "game/data/sound_manager.h"
#include "game/treatment/game_manager.h"
#include "game/treatment/particle.h"
#include "game/ui/panel_manager.h"
#include "services/firebase_manager.h"

namespace molarkit {
namespace {

constexpr int kSecondsForThreeStars = 60;
constexpr int kSecondsForTwoStars = 30;
/// Only a player's first levels are reported one by one.
constexpr int kCountedLevels = 20;
constexpr float kRevealSeconds = 1, kRevealHoldSeconds = 0.2f;

std::string LevelName() {
  if (DentistHome::instance) return NameOf(DentistHome::instance->curChoosed);
  return "default";
}

// A room id of 0 is reported as "1", which leaves "0" for a level played without a clinic.
std::string FloorNumber() {
  if (DentistHome::instance) return std::to_string(DentistHome::instance->CurRoomId() + 1);
  return "0";
}

void CountPlayedLevel(int stars) {
  // The count stops at the largest int instead of overflowing. It is stored before the limit is
  // checked, so it goes on growing after level 20, the last one that sends an event.
  const int count = SaturatingAdd(PlayerData::PlayLevelCount(), 1);
  PlayerData::SetPlayLevelCount(count);
  if (count > kCountedLevels) return;
  FirebaseManager::LogEvent(
      fmt::format("x_play_count_{}", count),
      {{"floor", FloorNumber()}, {"level_name", LevelName()}, {"earn_star", std::to_string(stars)}});
}

void Report(const Action& report) {
  try {
    report();
  } catch (const std::exception& exception) {
    Log::Error("{}", exception.what());
  }
}

}  // namespace

// Both limits are inclusive: 60 seconds earn 3 stars, 59 and 30 earn 2, and 29 earns 1. A clock
// that has run out still earns 1.
int StarsFor(int secondsLeft) {
  if (secondsLeft >= kSecondsForThreeStars) return 3;
  return secondsLeft >= kSecondsForTwoStars ? 2 : 1;
}

void LogLevelWon(int stars) {
  Report([stars] {
    const EventParameter star("star", std::to_string(stars));
    FirebaseManager::LogEvent("x_play_win", {{"level_name", LevelName()}, star});
    FirebaseManager::LogEvent("x_star", {star});
    CountPlayedLevel(stars);
  });
}

void LogLevelAbandoned() {
  Report([] {
    CountPlayedLevel(0);
    FirebaseManager::LogEvent("x_screen_backhome");
  });
}

// The music changes at once, the screens only when the veil is opaque. `behindVeil` is called
// without a check and must not be empty, while `afterVeil` may be.
void GoHome(Action behindVeil, Action afterVeil) {
  SoundManager::Instance->PlayMusic(MusicType::Home);
  const auto swapScreens = [behindVeil] {
    if (Particle::Instance) Particle::Instance->StopParticleWin();
    if (GameManager::instance) GameManager::instance->BackToHome();
    // The lift of BlurInOut is already under way and ends after 0.2 + 0.7 = 0.9 seconds. This one
    // holds for 0.2 and fades for 0.8, and as the denser of the two is drawn, the reveal takes the
    // full second.
    PanelManager::instance->BlurOut({}, kRevealSeconds, kRevealHoldSeconds);
    behindVeil();
  };
  PanelManager::instance->BlurInOut(swapScreens, std::move(afterVeil));
}

}  // namespace molarkit
