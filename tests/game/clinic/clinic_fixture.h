/*
 * Builds the clinic scene for a test and wraps its singletons in short accessors. Open fixes the
 * window size, adds the resources, spawns services, camera, UI and clinic, and then starts the
 * game. The accessors dereference the instances without a check, so they need Open to have run,
 * which the constructor sees to.
 */
#pragma once

#include "content/clinic/clinic.h"
#include "content/services.h"
#include "content/ui/game_ui.h"
#include "engine/core/screen.h"
#include "engine/draw/camera.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "game/clinic/camera_follow.h"
#include "game/clinic/dentist_home.h"
#include "game/clinic/player_at_home.h"
#include "game/clinic/room.h"
#include "game/data/event_bus.h"
#include "game/treatment/game_manager.h"
#include "game/ui/home_panel.h"
#include "support/services_test.h"

namespace molarkit {

/// The real clinic and its HUD, just opened, without any levels behind the door.
class ClinicFixture : public ServicesTest {
 protected:
  ClinicFixture() { Open(); }

  void Open() {
    Screen::Resize({1280, 720});
    content::AddUiResources();
    Scene().Spawn("Game", [](Node& scene) {
      content::AddBootServices(scene);
      content::AddMainServices(scene);
      CameraFollow& camera = content::BuildCamera(scene);
      // It answers the camera, but loads no level.
      GameManager::instance = scene.Add<GameManager>();
      GameManager::instance->SetEnabled(false);
      // The UI is built while the arguments are evaluated, so its room buttons exist when
      // BuildClinic receives them.
      GameManager::instance->dentistHome =
          content::BuildClinic(scene, camera, *content::AddGameUi(scene).homePanel.roomBtns);
    });
    // Listens before StartGame, so that level requests are caught from the start.
    RegisterListener(*this, EventID::StartLevel, [this](int id) { levels_.push_back(static_cast<LevelId>(id)); });
    StartAnalytics();
    Step();
    Clinic().StartGame();
  }

  static DentistHome& Clinic() { return *DentistHome::instance; }
  static CameraFollow& Cam() { return *CameraFollow::instance; }
  static float CamX() { return Cam().GetNode().Position().x; }
  static Room& Floor(int id) { return *Clinic().rooms.at(id); }
  // The seat is an index into the patients still present, so after DonePatient it may mean someone
  // else; at() throws past the end.
  static PlayerAtHome& OnSeat(int seat) { return *Clinic().curRoom->Patients().at(seat); }
  static Vec2 OnScreen(Vec2 worldPoint) { return Camera::Main()->WorldToScreen(worldPoint); }
  static bool FloorButtonsAreShown() { return HomePanel::instance->roomBtns->IsActive(); }
  static auto TimesSent(const std::string& event) { return std::ranges::count(SentEvents(), event); }

  void Rest() {
    // ASSERT_TRUE returns from Rest alone: if the wait fails, the test is marked as failed but its
    // body goes on.
    ASSERT_TRUE(PlayUntil([] { return Cam().active && !Clinic().IsLobbyMoving() && FloorButtonsAreShown(); }));
  }
  void TapPatient(const PlayerAtHome& patient) { Tap(OnScreen(Vec2(patient.GetNode().Position()) + Vec2(0, 3))); }
  void GoToFloor(int id) {
    Clinic().GotoRoom(id);
    Rest();
  }
  // Takes the front patient anew each round, because DonePatient shortens the list.
  static void Clear(Room& room) {
    while (!room.IsCompleteDental()) room.DonePatient(room.Patients().front()->levelId);
  }
  /// What the way back from a level does to the clinic.
  static void ComeHome() {
    Cam().ResetCamOnInHome();
    Clinic().StartGame();
  }

  /// The levels that were asked for.
  std::vector<LevelId> levels_;
};

}  // namespace molarkit
