/*
 * Follows the clinic camera through its intro, drags, window changes and level zooms. A test
 * begins with the camera at the door, XMax, about to pan to the seats at XMin; Rest waits until
 * the pan is over and the floor buttons are shown.
 */
#include "clinic_fixture.h"

namespace molarkit {
namespace {

using CameraFollowTest = ClinicFixture;

TEST_F(CameraFollowTest, TheIntroPansFromTheDoorToTheSeatsAndRefusesTaps) {
  EXPECT_FLOAT_EQ(CamX(), Cam().XMax());
  // The tap at 6.3 s falls within the pan; by 6.8 s it is over.
  Play(6.3f);
  TapPatient(OnSeat(2));
  EXPECT_FALSE(Cam().active);
  EXPECT_EQ(Clinic().curChoosed, LevelId::None);
  Play(0.5f);
  EXPECT_TRUE(Cam().active && FloorButtonsAreShown());
  EXPECT_FLOAT_EQ(CamX(), Cam().XMin());
}

TEST_F(CameraFollowTest, TheIntroEndsOnALastPatientButWithinTheLimits) {
  while (Floor(0).Patients().size() > 1) Floor(0).DonePatient(OnSeat(0).levelId);
  // 1.5 lies between the limits and is used as it is; 40 and -40 lie beyond them and are clamped.
  for (const auto& [patientX, restX] : {std::pair(1.5f, 1.5f), {40, Cam().XMax()}, {-40, Cam().XMin()}}) {
    OnSeat(0).GetNode().SetPosition(patientX, 0);
    Cam().ResetCamOnInHome();
    Rest();
    EXPECT_FLOAT_EQ(CamX(), restX);
  }
}

TEST_F(CameraFollowTest, ALastPatientWhoseLevelWasLeftIsInViewAgain) {
  while (Floor(0).Patients().size() > 1) Floor(0).DonePatient(OnSeat(0).levelId);
  OnSeat(0).GetNode().SetPosition(Cam().posStart->Position());
  ComeHome();
  Rest();
  EXPECT_TRUE(Camera::Main()->View().Contains(OnSeat(0).GetNode().Position()));
}

TEST_F(CameraFollowTest, ADragKeepsTheWallUnderTheFingerUpToTheEnd) {
  Rest();
  const Vec2 grip(Cam().XMin() + 6, 5);
  Press(OnScreen(grip));
  MoveTo(OnScreen(grip) - Vec2(200, 0));
  EXPECT_NEAR(Input::PointerInWorld().x, grip.x, 1e-3);
  // Pulls farther than the floor reaches, so the camera stops at its limit.
  MoveTo({250, Input::Pointer().y});
  EXPECT_FLOAT_EQ(CamX(), Cam().XMax());
}

TEST_F(CameraFollowTest, TheViewStaysInsideTheFloorWhenTheWindowChanges) {
  for (const Vec2i size : {Vec2i(1680, 720), Vec2i(960, 720), Vec2i(2560, 1080)}) {
    ComeHome();
    Play(3);
    Screen::Resize(size);
    Rest();
    EXPECT_NEAR(Camera::Main()->View().min.x, Cam().posEnd->Position().x, 1e-3);
    EXPECT_LT(Camera::Main()->View().Max().x, Cam().posStart->Position().x);
  }
  Screen::Resize({3200, 720});
  Step();
  EXPECT_FLOAT_EQ(CamX(), 0);
}

TEST_F(CameraFollowTest, ALevelZoomsInAndOutAndLeavesNoZoomBehind) {
  // A reference, so each check reads the camera's current size.
  const float& size = Camera::Main()->orthographicSize;
  Cam().ProcessScreen43();
  Cam().ResetCamOnInLevel();
  EXPECT_FLOAT_EQ(size, 10.1f);
  for (const auto& [isOut, expected] : {std::pair(false, 7.2f), {true, 9.5f}}) {
    Cam().CamZoomInLevel(isOut, 0.5f);
    Play(1.1f);
    EXPECT_FLOAT_EQ(size, expected);
    EXPECT_FLOAT_EQ(CamX(), 0);
  }
  // Coming home interrupts this zoom of 1.5 s; if it kept running, it would overwrite the size of
  // 7.
  Cam().CamZoomInLevel(false, 1.5f);
  ComeHome();
  Rest();
  EXPECT_FLOAT_EQ(size, 7);
}

}  // namespace
}  // namespace molarkit
