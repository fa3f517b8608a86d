/*
 * Drives the lobby with simulated taps, drags and passing time, then checks which floor is in
 * view, who sits where and which events were sent. Most tests change the patients or the theme,
 * call ComeHome or Rest to let the lobby react, and compare its state afterwards. The order
 * matters, because a tap or swipe is answered differently while the lobby is still moving.
 */
#include "clinic_fixture.h"
#include "engine/animation/skeleton.h"
#include "engine/draw/overlay.h"
#include "engine/draw/sprite_renderer.h"
#include "game/data/player_data.h"
#include "game/ui/dialog_manager.h"
#include "game/ui/shop/theme_model.h"

namespace molarkit {
namespace {

class DentistHomeTest : public ClinicFixture {
 protected:
  /// Presses on the wall and pulls that many units down.
  void Pull(float units) {
    // The finger stays down after the move, so a test can hold the swipe until it calls Release.
    // Negative units pull upwards.
    Press(OnScreen({CamX(), 4}));
    MoveTo(OnScreen({CamX(), 4 - units}));
  }
  void TapButton(int floor) { Tap(Overlay::WorldToScreen(Floor(floor).roomBtn->GetNode().Position())); }
  // The room, its place at the origin and the marker on its button must all agree, so a
  // half-finished move does not count.
  static bool IsInView(int floor) {
    return Clinic().curRoom == &Floor(floor) && Length(Floor(floor).GetNode().Position()) < 1e-3f &&
           Clinic().selectedImg->Position() == Floor(floor).roomBtn->GetNode().Position();
  }
};

TEST_F(DentistHomeTest, ThoseWhoWaitMoveUpToTheFreeSeat) {
  const PlayerAtHome &treated = OnSeat(1), &next = OnSeat(2);
  // Copied before the patients are done, since the seat is about to change hands.
  const Vec3 freeSeat = treated.GetNode().Position();
  Floor(0).DonePatient(treated.levelId);
  Floor(0).DonePatient(LevelId::Kat);
  ComeHome();
  EXPECT_EQ(Floor(0).Patients().size(), 3);
  EXPECT_EQ(next.GetNode().Position(), freeSeat);
  EXPECT_EQ(next.GetNode().LocalScale(), Vec2(1.1f));
  EXPECT_TRUE(next.sideAnim->IsLive());
  EXPECT_FALSE(next.opAnim->IsLive() || treated.sideAnim->IsLive());
}

TEST_F(DentistHomeTest, ButtonsGoToFloorsWithPatientsOneMoveAtATime) {
  Clear(Floor(1));
  ComeHome();
  Rest();
  EXPECT_TRUE(Floor(1).roomBtn->GetNode().Child(0).IsActive());
  // Floor 1 is cleared and refuses, floor 3 starts a move, and floor 2 is tapped during that move.
  // Three taps thus give one move but two events, so the event does not count arrivals.
  TapButton(1);
  TapButton(3);
  TapButton(2);
  Play(3.1f);
  EXPECT_TRUE(IsInView(3));
  EXPECT_EQ(TimesSent("x_screen_floor"), 2);
}

TEST_F(DentistHomeTest, AHeldSwipeAsksOnceForEachFloorAndSkipsClearedOnes) {
  Clear(Floor(2));
  Rest();
  // The threshold lies between 1.9 and 2.1 units: the shorter pull moves nothing.
  Pull(1.9f);
  Release();
  EXPECT_FALSE(Clinic().IsLobbyMoving());
  Pull(2.1f);
  Play(1.2f);
  EXPECT_EQ(Clinic().CurRoomId(), 1);
  // Still held, the same swipe carries on from floor 1 to 3. The three events include cleared
  // floor 2, which is asked for but not shown.
  Play(3);
  Release();
  EXPECT_TRUE(IsInView(3));
  EXPECT_EQ(TimesSent("x_screen_floor"), 3);
  Pull(-2.1f);
  Release();
  Rest();
  EXPECT_TRUE(IsInView(1));
}

TEST_F(DentistHomeTest, AClearedFloorCelebratesAndGivesWayToTheNearestBelow) {
  Rest();
  GoToFloor(2);
  Clear(Floor(2));
  ComeHome();
  // At this moment the celebration still runs, with the camera and the floor buttons locked.
  Play(10.3f);
  EXPECT_TRUE(IsInView(2) && Floor(2).doneRoomAnims->IsActive());
  EXPECT_FALSE(Cam().active || FloorButtonsAreShown());
  Rest();
  EXPECT_TRUE(IsInView(1));
  EXPECT_FALSE(Floor(2).doneRoomAnims->IsActive());
  EXPECT_FLOAT_EQ(CamX(), Cam().XMin());
  EXPECT_EQ(TimesSent("x_finish_floor"), 1);
}

TEST_F(DentistHomeTest, AClearedClinicFillsUpAgainAndMovesToAnotherFloor) {
  Rest();
  // From floor 0 the first refill leads to floor 3, and the second leads back to 0.
  for (const int next : {3, 0}) {
    for (const auto& room : Clinic().rooms) Clear(*room);
    ComeHome();
    Rest();
    EXPECT_TRUE(IsInView(next));
    for (const auto& room : Clinic().rooms) {
      // Equal counts show that no node of an earlier patient is left under the parent.
      EXPECT_EQ(std::ssize(room->Patients()), room->patientsParent->ChildCount());
      EXPECT_TRUE(room->roomBtn->interactable);
    }
  }
  TapPatient(OnSeat(0));
  EXPECT_EQ(Clinic().curChoosed, OnSeat(0).levelId);
}

TEST_F(DentistHomeTest, AsksForARatingOnceAfterTheThirdPatient) {
  Node& dialog = *DialogManager::instance->rateDialog;
  for (const int treated : {2, 3, 4}) {
    PlayerData::SetCompleteDentistAmount(treated);
    ComeHome();
    Rest();
    EXPECT_EQ(dialog.IsActive(), treated == 3) << treated;
    // Closed by hand, or the dialog from the third patient would still be open at the fourth.
    dialog.SetActive(false);
  }
}

TEST_F(DentistHomeTest, APickedThemeDressesEveryFloorAndTheDefaultUndressesThem) {
  const auto wallOf = [](int floor) { return Floor(floor).GetNode().Find("wall")->Require<SpriteRenderer>().sprite; };
  // Recorded before a theme is picked, so the index of a wall is also its theme id. A theme with
  // id 2 must put own[2] on all four floors.
  const std::array own{wallOf(0), wallOf(1), wallOf(2), wallOf(3)};
  for (const ThemeModel* theme : ThemeModel::All()) {
    // Picking the last theme first makes each other theme a real change.
    ThemeModel::SetPicked(ThemeModel::All().back()->themeName);
    ThemeModel::SetPicked(theme->themeName);
    for (int floor = 0; floor < std::ssize(own); ++floor) {
      const int expected = theme->isDefault ? floor : theme->themeId;
      EXPECT_EQ(Floor(floor).themeId, expected);
      EXPECT_EQ(wallOf(floor), own.at(expected));
    }
  }
}

TEST_F(DentistHomeTest, OpensInThePickedTheme) {
  const ThemeModel picked = *ThemeModel::All().back();
  ASSERT_FALSE(picked.isDefault);
  ThemeModel::SetPicked(picked.themeName);
  Restart();
  Open();
  for (const auto& room : Clinic().rooms) EXPECT_EQ(room->themeId, picked.themeId);
}

}  // namespace
}  // namespace molarkit
