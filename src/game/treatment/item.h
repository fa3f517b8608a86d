#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "game/treatment/mouth/tooth.h"

namespace molarkit {

class Renderer;

using Nodes = std::vector<Ref<Node>>;

/// Anything that the child picks up from the tray. It follows the finger, probes for its targets while it is held,
/// flies back when it is let go, and pulses when it is kept waiting.
///
/// The level flow calls `ActiveGame` at set-up, `StartGame` when the tray has arrived, and `SetInteract` and
/// `ShowGuide` when it is the item's turn. The item answers on the event bus: `UpdateTaskProcess` with the work done so
/// far, `TaskDone` when that is all of it, and `ItemCompeteReturn` when it is back in its place after that.
class Item : public Component, public TouchHandler {
 public:
  /// Targets are the colliders whose node has this tag or, without `isTag`, this name.
  std::string collideTag;
  bool isTag = true;
  /// Its children are the probe points. Without any, the centre and corners of the collider are.
  Ref<Node> rayTfs;
  bool allowReturn = true;
  bool showLog = false;
  /// Its `ItemCompeteReturn` ends a step of the level's own, between two trays.
  bool hasOwnStep = false;
  /// The teeth that it treats, and its other targets. Both get guide arrows.
  Teeth toothTargets;
  Nodes hintObjectList;
  Ref<Renderer> mainRender;
  /// The slot that it returns to. Without one it returns to where `StartGame` found it.
  Ref<Node> tranfomStartPos;

  /// The pose on the tray, and the pose in the hand.
  float rotateZ = -90;
  Vec2 firstLocalScale{0.8f};
  float rotateOnDown = -90;
  Vec2 mouseDownLs{1};
  /// Keeps the held item clear of the finger.
  Vec2 OFFSET_ON_TOUCH{-0.5f, 0.5f};

  virtual void ActiveGame();
  virtual void StartGame();
  virtual void SetInteract(bool it) { canInteract_ = it; }
  virtual void ShowGuide();
  /// The count that `UpdateTaskProcess` ends on, for the targets that the item has before it starts.
  virtual int Workload() const { return 1; }

  void SetTaget(Tooth& tooth);
  void SetTaget(const Teeth& teeth);
  void SetHintObjectList(const Nodes& objects);
  void SetStartPos(Node& slot) { tranfomStartPos = slot; }

  /// Starts and stops the pulse that asks for the item. Only one that is at rest and has work to do pulses.
  virtual void Hint();
  virtual void DisHint();

  /// A contact relay has met `other`, or has left it.
  virtual void Vacham(Node& /*other*/) {}
  virtual void ThoatVacham(Node& /*other*/) {}

  /// Takes the item when it is active and not held.
  void OnTouchDown() override;
  void OnTouchDrag() final;
  void OnTouchUp() override;

  bool IsDown() const { return isDown_; }
  /// It takes touches.
  bool IsActive() const { return active_; }
  /// Its contacts count.
  bool CanInteract() const { return canInteract_; }
  bool IsComplete() const { return isComplete_; }
  /// It has not left its place: it is not held, flying, at work or put somewhere for good.
  bool IsResting() const { return resting_; }
  /// Where in the world it feels for its targets.
  std::vector<Vec2> ProbePoints() const;
  bool Matches(const Node& node) const { return (isTag ? node.tag : node.name) == collideTag; }

 protected:
  void OnCreate() override;
  /// The finger has taken the item.
  virtual void PickUp();
  /// A frame in the hand; `point` is where the finger would have the item.
  virtual void Drag(Vec2 point);
  /// Offered a target under a probe point. Returning true accepts it and ends this frame's probing.
  virtual bool OnCollide(Node& target);
  /// A frame of probing in which nothing was accepted.
  virtual void NotCollide() {}
  /// The flight back to its place.
  virtual void Return();
  virtual void OnCompleteReturn();
  /// The item can no longer be touched.
  virtual void DoneItem();
  /// One pulse has ended.
  virtual void DoneHint() {}

  /// The nodes of all colliders under the probe points, point by point.
  std::vector<Node*> NodesUnderProbe() const;
  /// Offers the targets among them to `OnCollide`. True when it accepts one.
  bool Probe();
  /// Tells the patient's eyes where the item is, once it has moved far enough. True when it did.
  bool ReportDrag(Vec2 point);
  void Complete();

  /// Points at the remaining teeth or, without any, at the remaining objects.
  void PlaceArrows();
  /// Moves the arrows when a target has been done.
  void CheckDragHint();
  /// The scrubbing to and fro of `mainRender`.
  void MoveMotionRender();
  void StopMotionRender();

  Ref<BoxCollider> boxCollider_;
  bool isDown_ = false;
  bool active_ = false;
  bool canInteract_ = false;
  bool isComplete_ = false;
  /// The targets that are still to do.
  Teeth toothTargetsTmp_;
  Nodes hintObjectListTmp_;
  Vec2 prevPos_{0};
  Vec2 startLossyScale_{1};

 private:
  void PointAtTeeth();
  void PointAtObjects();
  Routine HintLoop();
  Routine ReturnMotion();

  bool resting_ = true;
  bool isMotionRender_ = false;
  Vec2 offset_{0};
  Vec3 startPos_{0};
  float startLocalRotation_ = 0;
  Vec3 curLocalPos_{0};
  Vec2 curLocalScale_{1};
  RoutineHandle hintCo_;
  size_t oldLenghtToothTargetsTmp_ = 0, oldLenghtHintObjectListTmp_ = 0;
};

using Items = std::vector<Ref<Item>>;

}  // namespace molarkit
