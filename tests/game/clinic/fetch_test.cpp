/*
 * Follows a patient from the tap through the nurse's walk to the start of its level, and checks
 * which taps are ignored on the way. The fixture collects started levels in levels_, while
 * curChoosed tells who has been called. Tests let the lobby rest before tapping, because a moving
 * lobby does not accept a call.
 */
#include "clinic_fixture.h"
#include "engine/animation/skeleton.h"
#include "engine/input/input.h"
#include "engine/storage/preferences.h"
#include "game/clinic/cat_nurse.h"

namespace molarkit {
namespace {

using FetchTest = ClinicFixture;

TEST(CatNurseTest, ChoosesHerPathBySeatAndSize) {
  using enum LevelId;
  // Seats 0 to 4 here fit twice the seat number, plus one for a larger patient: seat 2 gives 4 for
  // Bunny and 5 for Lion. Seats 7 and -1 lie outside that pattern and end on 10 and 11.
  const std::tuple<LevelId, int, int> cases[] = {{Bunny, 2, 4},     {Lion, 2, 5},    {Chuot, 0, 0}, {Monkey, 0, 1},
                                                 {BrownBear, 4, 9}, {Raccoon, 4, 8}, {Kat, 7, 10},  {Pig, -1, 11}};
  for (const auto& [patient, seat, path] : cases)
    EXPECT_EQ(CatNurse::PathIndex(patient, seat), path) << NameOf(patient);
}

TEST_F(FetchTest, EveryPatientIsLedFromItsSeatThroughTheDoorInTime) {
  constexpr float kLongestFetch = 11;  // The blur into the level takes the twelfth second.
  Screen::Resize({1680, 720});
  for (int floor = 0; floor < std::ssize(Clinic().rooms); ++floor) {
    for (int seat = 0; seat < std::ssize(Floor(floor).Patients()); ++seat) {
      Rest();
      GoToFloor(floor);
      const PlayerAtHome& patient = OnSeat(seat);
      SCOPED_TRACE(patient.Path());
      // Emptied for each patient, so that the list below can hold just this fetch.
      levels_.clear();
      TapPatient(patient);
      ASSERT_TRUE(PlayUntil([&] { return !levels_.empty(); }, kLongestFetch));
      EXPECT_THAT(levels_, testing::ElementsAre(patient.levelId));
      EXPECT_TRUE(Floor(floor).closedDoor->IsActive());
      EXPECT_GT(patient.GetNode().Position().x, Floor(floor).closedDoor->Position().x);
      EXPECT_GT(Preferences::GetInt("PLAY_LEVEL_AT" + NameOf(patient.levelId), 0), 0);
      ComeHome();
    }
  }
}

TEST_F(FetchTest, OnePatientIsFetchedAtATimeAndTurnsSidewaysToListen) {
  Rest();
  const PlayerAtHome& patient = OnSeat(2);
  TapPatient(patient);
  // Neither a second tap on the same patient nor a tap on another may replace or repeat the call.
  TapPatient(patient);
  TapPatient(OnSeat(0));
  EXPECT_EQ(Clinic().curChoosed, patient.levelId);
  EXPECT_FALSE(FloorButtonsAreShown());

  ASSERT_TRUE(PlayUntil([] { return CatNurse::Instance->anim->IsCurrent("3_Talk"); }));
  // Gives the patient a moment to switch from the front view to the side view.
  Play(0.2f);
  EXPECT_TRUE(patient.sideAnim->IsLive() && patient.sideAnim->IsCurrent("2_Stand_idle"));
  EXPECT_FALSE(patient.opAnim->IsLive());
  Play(10);
  EXPECT_THAT(levels_, testing::ElementsAre(patient.levelId));
  EXPECT_EQ(TimesSent("x_play_start"), 1);
}

TEST_F(FetchTest, NobodyIsFetchedWhileTheLobbyMovesOrAfterTreatment) {
  Rest();
  const PlayerAtHome& treated = OnSeat(3);
  Floor(0).DonePatient(treated.levelId);
  TapPatient(treated);
  Clinic().GotoRoom(1);
  // The lobby is on its way to floor 1, so this tap is lost. Fifteen seconds outlast a whole
  // fetch, and a call that had slipped through would have been counted.
  TapPatient(OnSeat(2));
  Play(15);
  EXPECT_EQ(TimesSent("x_play_start"), 0);
  TapPatient(OnSeat(2));
  EXPECT_EQ(Clinic().curChoosed, Floor(1).Patients()[2]->levelId);
}

TEST_F(FetchTest, DraggingTheFloorByAPatientDoesNotCallItButASlidingTapDoes) {
  Rest();
  // The long slide comes first, while nobody has been chosen yet.
  for (const auto& [slide, called] : {std::pair(-200.0f, LevelId::None), {-40.0f, OnSeat(3).levelId}}) {
    const Vec2 start = OnScreen(Vec2(OnSeat(3).GetNode().Position()) + Vec2(0, 3));
    Press(start);
    MoveTo(start + Vec2(slide, 0));
    // The pointer is still over the patient after either slide, so the distance alone decides
    // between a drag and a tap.
    ASSERT_EQ(Input::TouchTargetAt(Input::Pointer()), &OnSeat(3).GetNode());
    Release();
    EXPECT_EQ(Clinic().curChoosed, called);
  }
}

TEST_F(FetchTest, WaitingPatientsFidgetAgainAndAgain) {
  for (const auto& [view, idle] :
       {std::pair(OnSeat(0).sideAnim, "1_Side_Sit_idle"), {OnSeat(2).opAnim, "1_Sit_idle"}}) {
    const auto isIdle = [view = view, idle = idle] { return view->IsCurrent(idle); };
    // The second round shows that the wait for a fidget starts over after the return to idle.
    for (int round = 0; round < 2; ++round) {
      ASSERT_TRUE(PlayUntil(std::not_fn(isIdle), 6.1f));
      ASSERT_TRUE(PlayUntil(isIdle, 3));
    }
  }
}

}  // namespace
}  // namespace molarkit
