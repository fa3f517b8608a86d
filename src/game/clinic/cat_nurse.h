#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "game/data/level_id.h"

namespace molarkit {

class Skeleton;

/// The clinic's one nurse. She comes out of the door, walks to a patient, talks to it and leads it back.
class CatNurse final : public Component {
 public:
  static inline Ref<CatNurse> Instance;

  /// The seats that have paths of their own; any other shares the pair after theirs.
  static constexpr int kSeats = 5;

  /// On a child node, which is hidden while she is not needed.
  Ref<Skeleton> anim;
  /// Two for each seat: to a small patient, then to a large one. A path's children are its points, from the door on.
  std::vector<Ref<Node>> paths;
  /// Units a second.
  float speed = 1;

  static int PathIndex(LevelId levelId, int seat);

  /// `ac` runs when she has reached seat `pId`, and `endContact` when she has finished talking.
  void MoveToPatient(LevelId levelId, int pId, Action ac, Action endContact);
  void EndMoveToPatient();
  /// Talks, and then goes back to the door.
  void Contact();
  void MoveToDoor();
  /// Hides her until the next fetch.
  void Reset();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFixedUpdate() override;
  void OnLateUpdate() override;

  Routine Fetch(int pathIndex);
  void Stand();
  void SetOff(bool facingLeft);

  std::vector<Vec2> movePoints_;
  size_t pointId_ = 0;
  Action endMoveToPlayerAction_, endContactAction_;
  bool isEndMoveToPatient_ = false;
  bool startGame_ = false;
};

}  // namespace molarkit
