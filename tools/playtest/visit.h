#pragma once

#include <string>
#include <vector>

#include "game/data/level_id.h"
#include "playtest/finger.h"
#include "playtest/run.h"

namespace molarkit {
class PlayerAtHome;
}

/// The steps of a patient's visit, from the waiting room to the result and back.
namespace molarkit::playtest {

struct Result {
  int stars = 0;
  /// What the level's clock has counted, and what it had left.
  int seconds = 0;
  int secondsLeft = 0;
  /// The tasks that the HUD has shown, in order.
  std::vector<std::string> tasks;
};

bool IsBooting();
bool IsInLevel();
/// The clinic is on screen and still, and takes taps.
bool IsClinicAtRest();
/// On all floors.
int WaitingPatients();

/// Answers one ad or dialog that covers the game. False when there is none.
bool AnswerPrompt(Stage& stage, Finger& finger);
/// Taps the named button as soon as it can be touched, and answers whatever is in its way.
void TapButton(Stage& stage, Finger& finger, std::string_view name);
/// Answers whatever comes up until the clinic is at rest.
void SettleInClinic(Stage& stage, Finger& finger);

/// Brings a patient of the floor into view, taps it, and returns in its level.
void CallPatient(Stage& stage, Finger& finger, const PlayerAtHome& patient);
/// From any moment of a level to its win, under the eyes of a `Referee`.
void PlayToWin(Stage& stage, Finger& finger, Style style);
/// Plays a level from its opening to the result screen, and checks that the HUD has shown every task of the level in
/// its order, and that the result screen shows and gives the stars that the time left has earned.
Result Treat(Stage& stage, Finger& finger, Style style);
/// From the result screen back to the clinic. The clumsy player waits for that to happen by itself.
void LeaveResult(Stage& stage, Finger& finger, Style style);
/// All of that for a patient of the floor in view, once the clinic is at rest.
Result TreatNextPatient(Stage& stage, Finger& finger, Style style);

}  // namespace molarkit::playtest
