/*
 * Plays one long session in the clinic and checks the game's state along the way. PlayClinic runs
 * the errands first, then lets ClearClinic treat everybody who waits, and finally compares a
 * snapshot of the player's data across a restart. The theme for an ad comes before the one for
 * stars, so the latter is the one that must still be worn at the end.
 */
#include <tuple>

#include <fmt/format.h>

#include "game/clinic/dentist_home.h"
#include "game/clinic/room.h"
#include "game/data/player_data.h"
#include "playtest/errands.h"
#include "playtest/runs.h"
#include "playtest/stage.h"
#include "playtest/visit.h"

namespace molarkit::playtest {
namespace {

const std::string kThemeForStars = "ocean", kThemeForAd = "space";

// Copies the values into one tuple, so that two snapshots can be compared with a single ==.
auto SavedState() {
  using namespace PlayerData;
  return std::tuple(StarAmount(), SoundOn(), MusicOn(), CurrentSetDentis(), CompleteDentistAmount(), Rated());
}

void WatchCelebration(Stage& stage) {
  // Rooms count from 0, so room 0 is reported and photographed as floor 1.
  const int floor = DentistHome::instance->CurRoomId() + 1;
  stage.Wait(6);
  Expect(DentistHome::instance->IsCelebrating(), fmt::format("the cleared floor {} is not celebrated", floor));
  stage.Shoot(fmt::format("celebration{}", floor));
}

/// Treats everybody, and spends the stars on a theme as soon as there are enough.
void ClearClinic(Stage& stage, Finger& finger) {
  bool hasBought = false;
  for (int left = WaitingPatients(); left > 0; --left) {
    // With 5 waiting at the start, the second turn must find 4: each treatment has to take exactly
    // one patient off the count.
    Expect(WaitingPatients() == left, fmt::format("{} patients wait instead of {}", WaitingPatients(), left));
    TreatNextPatient(stage, finger, stage.Options().style);
    if (DentistHome::instance->curRoom->IsCompleteDental()) WatchCelebration(stage);
    SettleInClinic(stage, finger);
    // Once the theme is bought, later stars are left to pile up, even if they reach its price
    // again.
    if (hasBought || PlayerData::StarAmount() < PriceOfTheme(kThemeForStars)) continue;
    BuyThemeWithStars(stage, finger, kThemeForStars);
    hasBought = true;
  }
}

}  // namespace

Figures PlayClinic(const RunOptions& options) {
  Stage stage(options);
  Finger finger(stage);
  stage.Wait(0.3f);
  stage.Shoot("boot");
  SettleInClinic(stage, finger);
  TourFloors(stage, finger);
  ReadSmallPrint(stage, finger);
  SwitchOffSoundAndMusic(stage, finger);

  // Counted before anybody is treated, since the refilled clinic must come back to this number.
  const int patients = WaitingPatients();
  BuyThemeByAd(stage, finger, kThemeForAd);
  ClearClinic(stage, finger);
  stage.Shoot("refilled");
  Expect(WaitingPatients() == patients, "the cleared clinic was not refilled");
  Expect(PlayerData::Rated(), "the player was never asked for a rating");
  Expect(PlayerData::CurrentSetDentis() != 0, "the set levels do not rotate");
  TreatNextPatient(stage, finger, options.style);

  const auto saved = SavedState();
  stage.Restart();
  SettleInClinic(stage, finger);
  stage.Shoot("restarted");
  Expect(SavedState() == saved, "stars, switches or counters were lost in a restart");
  ExpectTheme(kThemeForStars);
  return {{"patients", PlayerData::CompleteDentistAmount()},
          {"stars", PlayerData::StarAmount()},
          {"game_seconds", static_cast<int>(stage.Now())}};
}

}  // namespace molarkit::playtest
