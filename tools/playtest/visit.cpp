/*
 * Plays a patient's visit through the game's own buttons and checks what comes of it: the clinic
 * comes to rest, a patient is tapped, turns are taken until the level is won, the result is
 * compared with the player's data, and the way leads back to the clinic. Prompts can come up in
 * between, so several waits answer them from inside their conditions. The steps share the game's
 * singletons rather than state of their own, so order matters: `Treat` reads the level's instance
 * at once, and `ReadResult` needs the result panel.
 */
#include "playtest/visit.h"

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/draw/camera.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "game/clinic/camera_follow.h"
#include "game/clinic/dentist_home.h"
#include "game/clinic/player_at_home.h"
#include "game/clinic/room.h"
#include "game/data/player_data.h"
#include "game/data/real_time_data.h"
#include "game/startup/ads_splash.h"
#include "game/treatment/level_flow.h"
#include "game/ui/end_game_panel.h"
#include "game/ui/level_panel.h"
#include "game/ui/panel_manager.h"
#include "playtest/dentist.h"
#include "playtest/referee.h"
#include "playtest/stage.h"
#include "playtest/task_plan.h"

namespace molarkit::playtest {
namespace {

constexpr int kAllStars = 3;
/// The result's stars: three with a minute left on the clock, two with half of one, and one otherwise.
constexpr int kSecondsLeftForThreeStars = 60, kSecondsLeftForTwoStars = 30;
// From the tap on a patient to its level, in seconds. Six of them pass in the two waits for
// pictures in `CallPatient`.
constexpr double kLongestFetch = 12;
/// Long enough for a boot on which every service is late.
constexpr float kLongestWayToClinic = 180;
constexpr float kSecondsToRead = 0.6f;
constexpr float kSecondsToConfirmYear = 2.2f;

/// The way past each ad and dialog.
constexpr std::string_view kAnswers[] = {"AdClose",     "ConsentAgree", "UpdateLaterButton", "YearConfirmButton",
                                         "ReviewClose", "ThanksButton", "SubmitButton"};

/// Five stars lead to the store's review, and four to the feedback dialog.
std::string_view Rating(Style style) { return style == Style::Careful ? "FiveStarsButton" : "FourStarsButton"; }

// True means that the button was found and a tap was tried, not that the tap had an effect.
// Callers therefore look at the game again afterwards.
bool Answer(Stage& stage, Finger& finger, std::string_view name) {
  const Ref<Node> button = Touchable(name);
  if (!button) return false;
  stage.Wait(kSecondsToRead);
  stage.Shoot(name);
  finger.Tap(button);
  return true;
}

/// `condition`, looked at only while no prompt is up.
void WaitThroughPrompts(Stage& stage, Finger& finger, std::string_view awaited, bool (*condition)(), float maxSeconds) {
  constexpr int kFramesBetweenLooks = 10;
  int frames = 0;
  const auto isOver = [&] {
    // While the condition fails, prompts are looked for on every tenth frame only. Once it holds,
    // the count is skipped and they are looked for at once.
    if (!condition() && ++frames % kFramesBetweenLooks != 0) return false;
    // Answering a prompt lets time pass, so the condition is asked again after the look, and an
    // answered prompt always means another round.
    return !AnswerPrompt(stage, finger) && condition();
  };
  stage.WaitFor(awaited, isOver, maxSeconds);
}

// Both bounds are inclusive: 60 s left earn three stars, 59 earn two, 29 earn one, and so does 0.
int StarsEarned(int secondsLeft) {
  if (secondsLeft >= kSecondsLeftForThreeStars) return kAllStars;
  return secondsLeft >= kSecondsLeftForTwoStars ? 2 : 1;
}

/// The stars that the result screen shows, once it has checked them and all else that it shows.
int ReadResult(int starsBefore) {
  const EndGamePanel& panel = *LevelPanel::instance->endGamePanel;
  // Despite its name this holds the seconds left, not those used: `Treat` subtracts it from the
  // length of the level to get the time taken.
  const int left = RealTimeData::CompleteLevelTime;
  int stars = 0;
  for (const Node* star : panel.starTf->Children()) stars += star->IsActive();
  // Three sources must agree. With 45 s left, two star nodes are active and `OriginalStar` is 2.
  Expect(stars == StarsEarned(left) && stars == panel.OriginalStar(),
         fmt::format("the result shows {} stars for {} s left", stars, left));
  Expect(PlayerData::StarAmount() == starsBefore + stars, "the stars shown are not those that were given");
  Expect(panel.curStarTxt->Text() == std::to_string(PlayerData::StarAmount()),
         fmt::format("the result shows {} stars in all, not {}", panel.curStarTxt->Text(), PlayerData::StarAmount()));
  Expect(panel.finishTimeTxt->Text() == fmt::format("{}.00", left),
         fmt::format("the result shows {} as the time left, not {} s", panel.finishTimeTxt->Text(), left));
  Expect(panel.fill->IsActive() == (left > 0), fmt::format("the bar of the time left is {} with {} s left",
                                                           panel.fill->IsActive() ? "filled" : "empty", left));
  return stars;
}

/// Takes turns until the level is won, and answers whatever covers it.
void TakeTurnsToWin(Stage& stage, Finger& finger, Style style) {
  // The frame number sets apart the levels of one run: seed 7 gives 1007 at frame 1000, and
  // another value for a level begun later.
  Dentist dentist(stage, finger, style, stage.Options().seed + static_cast<std::uint64_t>(Time::Frame()));
  while (!IsLevelWon()) {
    const bool isCovered = !Input::UiHitsAt(WholeScreen().Centre()).empty();
    // If something covers the centre but is no known prompt, the dentist still takes its turn.
    if (!isCovered || !AnswerPrompt(stage, finger)) dentist.TakeTurn();
  }
}

// Swipes across half the reach, towards the side away from the node. With a reach from 0 to 800
// and a node at -100, `pull` is 200, and the finger goes right from 200 to 600.
void DragIntoView(Finger& finger, const Node& node) {
  const Rect reach = EasyReach();
  const float x = Camera::Main()->WorldToScreen(node.Position()).x;
  const Vec2 pull(reach.size.x / (x < reach.Centre().x ? 4 : -4), 0);
  finger.Swipe(reach.Centre() - pull, reach.Centre() + pull);
}

}  // namespace

bool IsBooting() { return AdsSplash::IsShowing() && Scenes::Persistent().GetBelow<AdsSplash>(); }

bool IsInLevel() { return static_cast<bool>(DentistManagerBase::instance); }

// `home` is tested first because the rest reads through it. A patient already called also counts
// as unrest, as `CallPatient` takes a set `curChoosed` for the effect of its own tap.
bool IsClinicAtRest() {
  const DentistHome* home = DentistHome::instance.Get();
  return home && home->IsLive() && home->curRoom && CameraFollow::instance->active && !home->IsLobbyMoving() &&
         !home->IsCelebrating() && !PanelManager::instance->IsBlurring() && !IsBooting() &&
         home->curChoosed == LevelId::None && Touchable("ShopButton");
}

int WaitingPatients() {
  size_t waiting = 0;
  for (const auto& room : DentistHome::instance->rooms) waiting += room->Patients().size();
  return static_cast<int>(waiting);
}

bool AnswerPrompt(Stage& stage, Finger& finger) {
  for (const std::string_view name : kAnswers) {
    if (Answer(stage, finger, name)) return true;
  }
  // This goes by the style of the run, not by the one that a caller passes to `Treat`.
  if (Answer(stage, finger, Rating(stage.Options().style))) return true;
  // Only steps the year back. `YearConfirmButton` is among `kAnswers`, so a later call presses it
  // once it can be touched.
  if (!Answer(stage, finger, "YearPrevButton")) return false;
  stage.Wait(kSecondsToConfirmYear);
  return true;
}

void TapButton(Stage& stage, Finger& finger, std::string_view name) {
  // After a prompt is answered the button is looked up afresh on the next frame, not tapped in the
  // same one.
  stage.WaitFor(fmt::format("{} to be within reach", name),
                [&] { return !AnswerPrompt(stage, finger) && finger.Tap(Touchable(name)); });
}

void SettleInClinic(Stage& stage, Finger& finger) {
  WaitThroughPrompts(stage, finger, "the clinic to come to rest", IsClinicAtRest, kLongestWayToClinic);
}

void CallPatient(Stage& stage, Finger& finger, const PlayerAtHome& patient) {
  const LevelId called = patient.levelId;
  const std::string name = NameOf(called);
  // Frames pass during the wait and the patient may go, so the level and name are copied
  // beforehand, and this reference is tested before each use.
  const Ref<const PlayerAtHome> waiting = patient;
  stage.WaitFor(name + " to take the tap", [&] {
    if (AnswerPrompt(stage, finger)) return false;
    Expect(static_cast<bool>(waiting), name + " left the floor before it was called");
    if (!finger.Tap(waiting->GetNode()) && waiting) DragIntoView(finger, waiting->GetNode());
    return DentistHome::instance->curChoosed != LevelId::None;
  });
  Expect(DentistHome::instance->curChoosed == called, "a tap on " + name + " called another patient");

  const double tappedAt = Time::Now();
  for (const char* moment : {"nurse", "fetch"}) {
    stage.Wait(3);
    stage.Shoot(fmt::format("{}-{}", name, moment));
  }
  WaitThroughPrompts(stage, finger, "the level of " + name, IsInLevel, 60);
  const double fetch = Time::Now() - tappedAt;
  Expect(fetch < kLongestFetch || stage.Options().faults, fmt::format("fetching {} took {:.1f} s", name, fetch));
}

void PlayToWin(Stage& stage, Finger& finger, Style style) {
  // No plan is given here, since play may start in mid-level, when some tasks are already done.
  const Referee referee(stage, Dentist::LongestIdle(style));
  TakeTurnsToWin(stage, finger, style);
}

Result Treat(Stage& stage, Finger& finger, Style style) {
  const int starsBefore = PlayerData::StarAmount(), treatedBefore = PlayerData::CompleteDentistAmount();
  // Made before any frame passes, so that it sees the first task too. The two amounts above are
  // likewise taken before the win changes them.
  const Referee referee(stage, PlannedTasks(*DentistManagerBase::instance), Dentist::LongestIdle(style));
  stage.Wait(1);
  stage.Shoot("chair");
  TakeTurnsToWin(stage, finger, style);
  referee.ExpectEveryTask();
  stage.Wait(2.5f);
  stage.Shoot("cheer");
  stage.WaitFor("the result", IsResultShown);

  const Result result{.stars = ReadResult(starsBefore),
                      .seconds = LevelPanel::kLevelSeconds - RealTimeData::CompleteLevelTime,
                      .secondsLeft = RealTimeData::CompleteLevelTime,
                      .tasks = referee.Tasks()};
  const int wins = PlayerData::CompleteDentistAmount() - treatedBefore;
  Expect(wins == 1, fmt::format("the level was won {} times", wins));
  Expect(style != Style::Careful || result.stars == kAllStars,
         fmt::format("the careful player took {} s, and got {} stars", result.seconds, result.stars));
  return result;
}

void LeaveResult(Stage& stage, Finger& finger, Style style) {
  if (style != Style::Clumsy) {
    stage.WaitFor("the way out of the result", [&] {
      // A result that closes by itself ends the wait as well as a tap on the button does.
      return !IsResultShown() || (!AnswerPrompt(stage, finger) && Answer(stage, finger, "NoThanksButton"));
    });
  }
  WaitThroughPrompts(
      stage, finger, "the clinic after the result", [] { return !IsInLevel(); }, 60);
}

Result TreatNextPatient(Stage& stage, Finger& finger, Style style) {
  SettleInClinic(stage, finger);
  const auto& waiting = DentistHome::instance->curRoom->Patients();
  Expect(!waiting.empty(), "the clinic has come to rest on an empty floor");
  // The clumsy player takes the last in the list, the others the first. The check above keeps both
  // calls off an empty list.
  CallPatient(stage, finger, style == Style::Clumsy ? *waiting.back() : *waiting.front());
  const Result result = Treat(stage, finger, style);
  LeaveResult(stage, finger, style);
  return result;
}

}  // namespace molarkit::playtest
