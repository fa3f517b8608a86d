#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/data/level_id.h"

namespace molarkit {

class ParticleSystem;
class Room;

/// Where to look for a floor with patients. `All` looks below first.
enum class FindNextRoomType { Up, Down, All };

/// The clinic: a building of floors, one of which is in view. It changes floors for a button or a swipe, celebrates a
/// cleared floor and moves on, and fills up again once every floor is cleared.
class DentistHome final : public Component {
 public:
  static inline Ref<DentistHome> instance;
  static constexpr int kNoRoom = -1;

  /// From the first floor up; at least two.
  std::vector<Ref<Room>> rooms;
  /// The parent of the floors, which slides the current one to the origin.
  Ref<Node> lobby;
  /// The marker on the current floor's button: a sibling of the buttons.
  Ref<Node> selectedImg;
  Ref<ParticleSystem> winParticlesTf;

  /// The patient being fetched or treated.
  LevelId curChoosed = LevelId::None;
  /// Null before the first `StartGame`. During a move it is still the floor being left.
  Ref<Room> curRoom;

  int CurRoomId() const { return curRoomId_; }
  bool IsLobbyMoving() const { return lobbyMove_.IsPlaying(); }
  bool IsCelebrating() const { return winParticleTimeCnt_ > 0; }

  /// Opens the clinic, at first and after each level: seats the patients, and celebrates if the floor is cleared.
  void StartGame();
  /// For the floor buttons and the swipe.
  void GotoRoom(int id);
  /// Slides to floor `id`, unless it is cleared or in view, or the lobby is on its way. On arrival the floor becomes
  /// the current one, or `overrideAc` runs instead.
  void GotoRoom(int id, Action overrideAc);
  /// The nearest floor with patients, or `kNoRoom`.
  int FindNextRoomId(FindNextRoomType type) const;

  /// After a celebration: moves on to a floor with patients, or brings all patients back when there is none.
  void MakeDirtyLobbyOrGoToDirtyRoom();
  /// After `wait` seconds, moves to that floor and brings the camera to rest there.
  Routine delayMoveRoom(int roomId, float wait);
  /// Asks for a rating if the time has come, and shows the floor buttons.
  void ShowRate();
  /// Plays the fanfare if the current floor is cleared.
  void CheckCompleteDental();
  void SoundCompleteDental();
  void CloseDoor(LevelId levelId);

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnLateUpdate() override;

  void DressFloors();
  void SetCurrentRoom(int id);
  Vec2 ButtonPosition(int id) const;
  void Celebrate();
  void OnCamEndMove();
  void Refill();

  int curRoomId_ = 0;
  Tween lobbyMove_;
  std::optional<float> swipeStartY_;
  float winParticleTimeCnt_ = 0;
  /// The cleared floor whose patients dance until the clinic has moved away.
  Ref<Room> prevCompleteRoom_;
};

}  // namespace molarkit
