#pragma once

#include "engine/core/time.h"
#include "game/treatment/item.h"
#include "game/treatment/mouth/follow_bone_item.h"
#include "game/treatment/wandering_hint.h"

namespace molarkit {

class Player;

/// Where an arch brace goes. The upper one has "Tren" in its name.
class NiengRang2Target final : public FollowBoneItem {
 public:
  Ref<SpriteRenderer> render;
  /// On a child.
  Ref<BoxCollider> col2D;

  /// Flashes, and can be hit.
  void Hint();
  void DisHint();
  /// Also hides the outline.
  Vec2 GetPosition();

 private:
  void OnCreate() override;
};

/// A brace for a whole arch. Let go over its target, it hops on and pulls all those teeth straight.
class NiengRang2 final : public Item {
 public:
  Ref<NiengRang2Target> mTarget;
  float scaleOnDown = 0.85f;
  /// Its parent once it is placed.
  Ref<Node> parent;

  void ActiveGame() override;
  void ShowGuide() override;
  void OnTouchUp() override;

 private:
  void PickUp() override;
  void Drag(Vec2 point) override;
  bool OnCollide(Node& collider) override;
  void OnCompleteReturn() override;
  void DoneHint() override;
  void OnArchStraight();

  /// The pieces that are placed.
  static inline int cnt = 0;
  WallTime dragTime_;
};

/// Looks after the two arch braces of a level.
class NiengRang2Controller final : public Component {
 public:
  static inline Ref<NiengRang2Controller> instance;

  Ref<Player> player;
  std::vector<Ref<NiengRang2>> niengRang2s;
  std::vector<Ref<NiengRang2Target>> niengRang2Targets;
  Teeth upTooths, downTooths;

  /// Passes the hint to the next piece that is at rest.
  void Hint();
  void DisHint() { hint_.Stop(); }
  /// Straightens an arch.
  void DoneTooth(bool isUp, Action comp);
  void Hide();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  WanderingHint hint_;
  size_t hintId_ = 0;
};

}  // namespace molarkit
