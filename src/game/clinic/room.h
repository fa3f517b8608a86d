#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "game/data/level_id.h"

namespace molarkit {

class Button;
class PlayerAtHome;
class Sprite;
class SpriteRenderer;

/// One floor of the clinic: its waiting patients, its door, its button and its look.
class Room final : public Component {
 public:
  /// What `GetPosCharactor` answers unless exactly one patient waits.
  static constexpr float kNoSinglePatient = -9999;

  /// Something that looks different in each theme.
  struct Furnishing {
    Ref<SpriteRenderer> renderer;
    std::vector<const Sprite*> byThemeId;
  };

  Ref<Node> openedDoor, closedDoor;
  /// Each child has a `PlayerAtHome`.
  Ref<Node> patientsParent;
  /// Each child has a `CompleteDental`. May be absent.
  Ref<Node> doneRoomAnims;
  /// The seats and their paths to the door, as children in seat order.
  Ref<Node> startLocalPosesTf, pathsTf;
  /// Its first child is the done mark.
  Ref<Button> roomBtn;
  std::vector<Furnishing> furnishings;
  /// The theme that the floor wears; the treatment room and the chair follow it. It is created in its own.
  int themeId = 0;

  /// The front patients sit larger than the rest, and so do their seats.
  static float SeatScale(int seat);
  static bool IsSideSeat(int seat);

  /// Seats those who still wait, from seat 0 up. `initAgain` first brings all patients back.
  void StartGame(bool initAgain);
  void MakeNotCompleteDental();
  /// Does nothing when no such patient waits here.
  void DonePatient(LevelId levelId);
  bool IsCompleteDental() const { return patients_.empty(); }
  bool IsClearedPatients() const { return IsCompleteDental(); }
  /// Those who still wait, in seat order.
  const std::vector<Ref<PlayerAtHome>>& Patients() const { return patients_; }
  /// The world x of the last waiting patient.
  float GetPosCharactor() const;

  void ShowCompleteDental(bool show);
  void OpenDoor();
  void CloseDoor();
  /// Puts on that theme; without one, the floor's own.
  void Dress(std::optional<int> pickedThemeId);

 private:
  void OnCreate() override;
  void AdmitPatients();

  std::vector<Ref<PlayerAtHome>> patients_;
  int ownThemeId_ = 0;
};

}  // namespace molarkit
