#pragma once

#include "game/treatment/item.h"
#include "game/treatment/mouth/jaw.h"
#include "game/treatment/wandering_hint.h"

namespace molarkit {

class Skeleton;

/// The empty socket of a pulled tooth. Its outline blinks while its own new tooth is held.
class ToothTarget final : public Component {
 public:
  std::string toothName;
  Ref<SpriteRenderer> render;
  Ref<BoxCollider> boxCollider;

  void ActiveGame(Skeleton& an);
  void StartGame();
  void Hint();
  void DisHint();
  /// False also hides the socket.
  void SetFollowBone(bool it);
  const std::string& GetToothName() const { return toothName; }
  void InitToothSprite();

 private:
  void OnLateUpdate() override;

  Ref<Skeleton> anim_;
  BoneRef bowlBone_;
  bool followBone_ = false;
};

/// A new tooth. Let go over its own socket, it hops in and rides on the jaw from then on.
class ToothSource final : public Item {
 public:
  std::string toothName;
  Ref<SpriteRenderer> render;
  Ref<ToothTarget> toothTarget;
  Ref<Node> centerPoint;

  void ActiveGame() override;
  void SetInteract(bool it) override;
  void ShowGuide() override;
  void OnTouchUp() override;

  void SetFollow(Skeleton& an);
  const std::string& GetToothName() const { return toothName; }
  void InitToothSprite();

 private:
  void PickUp() override;
  void Drag(Vec2 point) override;
  bool OnCollide(Node& socket) override;
  void OnCompleteReturn() override;
  void DoneHint() override;
  void OnLateUpdate() override;
  void Settle();

  Ref<Skeleton> anim_;
  /// The jaw, and the bone of the tooth that it replaces.
  BoneRef boneM1_, bowlBone_;
  bool followBone_ = false;
  Vec2 fisrtLocalScale_{1};
};

/// Looks after the new teeth of a level: their hint, and the task that they make up together.
class TeethSource final : public Component {
 public:
  static inline Ref<TeethSource> Instance;

  std::vector<Ref<ToothSource>> sources;

  /// With `isFirst`, a piece that is pulsing goes on doing so.
  void Hint(bool isFirst);
  void DisHint() { hint_.Stop(); }
  /// A piece is in its socket.
  void Count(ToothSource& toothSource);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  Items toothSourcesTmp_;
  WanderingHint hint_;
  int toothSourceCnt_ = 0;
};

}  // namespace molarkit
