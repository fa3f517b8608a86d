/*
 * Runs an instrument through a cycle of flags: at rest it may pulse, a touch takes it, a drag
 * moves it and probes for targets, and letting go flies it back to rest. active_ decides whether
 * touches count and canInteract_ whether contacts and hints do, so an item can be carried before
 * its task has opened. resting_ is false from the pick-up until the flight home has landed. The
 * Tmp_ lists hold the targets still to do, and the arrows follow their sizes.
 */
#include "game/treatment/item.h"

#include "engine/animation/curve.h"
#include "engine/core/time.h"
#include "engine/draw/renderer.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "game/data/event_bus.h"
#include "game/data/sound_manager.h"
#include "game/data/util.h"
#include "game/treatment/arrows.h"
#include "game/treatment/sorting_order.h"

namespace molarkit {
namespace {

constexpr float kHintSeconds = 4;
constexpr float kFlightSeconds = 0.5f, kShortFlightSeconds = 0.1f, kShortFlight = 0.5f;
constexpr float kSquashSeconds = 0.5f;
constexpr float kDragReportDistance = 1;

}  // namespace

void Item::OnCreate() {
  boxCollider_ = GetNode().Require<BoxCollider>();
  GetNode().SetZ(0);
}

// Refills the lists of remaining targets from the full ones. The item comes out untouchable, since
// StartGame sets active_ and SetInteract opens its contacts later.
void Item::ActiveGame() {
  active_ = canInteract_ = isComplete_ = isDown_ = false;
  resting_ = true;
  SetTaget(toothTargets);
  SetHintObjectList(hintObjectList);
  startLossyScale_ = GetNode().SetLocalRotation(rotateZ).SetLocalScale(firstLocalScale).WorldScale();
}

void Item::StartGame() {
  if (resting_) active_ = true;  // One that was snatched from the arriving tray may be in flight.
  canInteract_ = false;
  startPos_ = GetNode().Position();
  // One already in flight may be part-way through a turn, so its present angle would be the wrong
  // one to fly back to.
  startLocalRotation_ = resting_ ? GetNode().LocalRotation() : rotateZ;
}

void Item::SetTaget(Tooth& tooth) { toothTargets = toothTargetsTmp_ = {tooth}; }

void Item::SetTaget(const Teeth& teeth) {
  toothTargets = toothTargetsTmp_ = teeth;
  oldLenghtToothTargetsTmp_ = teeth.size();
}

void Item::SetHintObjectList(const Nodes& objects) {
  hintObjectList = hintObjectListTmp_ = objects;
  oldLenghtHintObjectListTmp_ = objects.size();
}

void Item::Complete() {
  isComplete_ = true;
  canInteract_ = false;
  Arrows::Instance->Hide();
  DoneItem();
}

void Item::DoneItem() { boxCollider_->size = Vec2(0); }

// In the hand.

void Item::OnTouchDown() {
  if (active_ && !isDown_) PickUp();
}

void Item::PickUp() {
  Node& node = GetNode();
  // This must come before the position is read and changed: it puts a pulsing item back at
  // curLocalPos_, which would undo the lift.
  DisHint();
  const Vec3 position = node.Position();
  // Keeps the grip where the finger landed. With the item at (2, 0) and the finger at (1.5, 0) the
  // offset is (0.5, 0); a finger at (3, 0) then gives the point (3.5, 0), and the default lift
  // shows the item at (3, 0.5).
  offset_ = Vec2(position) - Input::PointerInWorld();
  node.SetPosition(Vec2(position) + OFFSET_ON_TOUCH);
  if (mainRender) mainRender->order = order::kHeld;
  isDown_ = true;
  resting_ = false;
  PostEvent(*this, EventID::ItemDown, position);
  SoundManager::Instance->PlaySound(SoundType::InstrumentDown);
  tween::Scale(node, mouseDownLs, 0.2f);
}

void Item::OnTouchDrag() {
  if (!active_) return;
  // A finger that came down too early takes the item as soon as it is ready, but not from across the screen.
  if (!isDown_ && boxCollider_->Contains(Input::PointerInWorld())) PickUp();
  if (isDown_) Drag(Input::PointerInWorld() + offset_);
}

void Item::Drag(Vec2 point) {
  ReportDrag(point);
  GetNode().SetPosition(point + OFFSET_ON_TOUCH);
  CheckDragHint();
  if (canInteract_ && !Probe()) NotCollide();
}

bool Item::ReportDrag(Vec2 point) {
  // Measured from the last reported point, not the last frame: after a report at x 0, 0.6 is
  // silent and 1.2 is reported.
  if (Distance(prevPos_, point) <= kDragReportDistance) return false;
  prevPos_ = point;
  PostEvent(*this, EventID::ItemDrag, Vec3(point, GetNode().Z()));
  return true;
}

std::vector<Vec2> Item::ProbePoints() const {
  std::vector<Vec2> points;
  if (rayTfs && rayTfs->ChildCount() > 0) {
    for (const Node* point : rayTfs->Children()) points.emplace_back(point->Position());
  } else {
    for (const Vec2 side : {Vec2(0, 0), Vec2(1, 1), Vec2(1, -1), Vec2(-1, 1), Vec2(-1, -1)}) {
      points.push_back(Vec2(GetNode().Position()) + side * boxCollider_->size * 0.5f);
    }
  }
  return points;
}

std::vector<Node*> Item::NodesUnderProbe() const {
  std::vector<Node*> nodes;
  for (const Vec2 point : ProbePoints()) {
    // A collider under several points is listed once for each, so a target that OnCollide refuses
    // can be offered again in the same frame.
    for (const BoxCollider* collider : Physics::OverlapPoint(point)) nodes.push_back(&collider->GetNode());
  }
  return nodes;
}

bool Item::Probe() {
  for (Node* node : NodesUnderProbe()) {
    if (showLog) Util::DebugLog(node->name);
    if (Matches(*node) && OnCollide(*node)) return true;
  }
  return false;
}

bool Item::OnCollide(Node&) {
  canInteract_ = false;
  return true;
}

void Item::MoveMotionRender() {
  if (std::exchange(isMotionRender_, true)) return;
  tween::Kill(mainRender->GetNode());
  tween::LocalMoveX(mainRender->GetNode(), 0.5f, 0.2f).SetEase(Ease::Linear).SetLoops(Tween::kForever, Loop::Yoyo);
}

void Item::StopMotionRender() {
  isMotionRender_ = false;
  tween::Kill(mainRender->GetNode());
  tween::LocalMoveX(mainRender->GetNode(), 0, 0.2f);
}

// The way back.

void Item::OnTouchUp() {
  if (active_ && allowReturn && !resting_) {
    PostEvent(*this, EventID::ItemUp);
    Return();
  }
  isDown_ = false;
}

void Item::Return() {
  Node& node = GetNode();
  DisHint();
  active_ = resting_ = false;
  const auto home = [this] { return tranfomStartPos ? tranfomStartPos->Position() : startPos_; };
  // Only the move is shortened: from 0.3 away it takes 0.1 seconds, but the turn and the scaling
  // still make the sequence last 0.5.
  const float seconds = Distance(node.Position(), home()) < kShortFlight ? kShortFlightSeconds : kFlightSeconds;
  Sequence(node)
      .Join(tween::Move(node, Vec2(home()), seconds).SetEase(Ease::Linear))
      .Join(tween::Rotate(node, startLocalRotation_, kFlightSeconds))
      .Join(tween::Scale(node, firstLocalScale, kFlightSeconds))
      .OnComplete([this, &node, home] {
        // The home is read again, since a slot may have moved during the flight, and this also
        // sets the z that the flat move leaves out.
        node.SetPosition(home());
        if (mainRender) mainRender->order = order::kResting;
        resting_ = true;
        OnCompleteReturn();
        if (node.IsActiveInTree()) StartRoutine(ReturnMotion());
      });
}

void Item::OnCompleteReturn() {
  if (canInteract_) {
    Arrows::Instance->Hide();
    PlaceArrows();
  }
  Hint();
}

// Touches count again only after the squash. With firstLocalScale at 0.8 the scale passes 0.64 at
// a quarter and 0.96 at three quarters of the time.
Routine Item::ReturnMotion() {
  static const Curve squash = Curve::Smooth({{0, 1}, {0.25f, 0.8f}, {0.75f, 1.2f}, {1, 1}});
  for (float t = 0; t < 1;) {
    t += Time::Delta() / kSquashSeconds;
    GetNode().SetLocalScale(firstLocalScale * squash.At(t));
    co_await NextFrame();
  }
  GetNode().SetLocalScale(firstLocalScale);
  active_ = true;
}

// Guidance.

void Item::ShowGuide() {
  // A held item gets its arrows and its pulse when it lands, from OnCompleteReturn.
  if (isDown_) return;
  PlaceArrows();
  Hint();
}

void Item::PlaceArrows() { toothTargetsTmp_.empty() ? PointAtObjects() : PointAtTeeth(); }

void Item::PointAtTeeth() {
  for (const auto& tooth : toothTargetsTmp_) {
    Arrows::Instance->Show(&tooth->GetNode(), tooth->centerPoint->LocalPosition(), Arrows::kAboveCentre);
  }
}

void Item::PointAtObjects() {
  for (const auto& object : hintObjectListTmp_) {
    const auto* marker = object->Get<ArrowPoint>();
    Arrows::Instance->Show(object.Get(), marker ? marker->point->LocalPosition() : Vec3(0), 0);
  }
}

void Item::CheckDragHint() {
  // When a target is done the size goes from 3 to 2: the exchange returns 3, the arrows are drawn
  // anew, and the stored 2 keeps the next frame quiet.
  if (std::exchange(oldLenghtToothTargetsTmp_, toothTargetsTmp_.size()) != toothTargetsTmp_.size()) {
    Arrows::Instance->Hide();
    PointAtTeeth();
  }
  if (std::exchange(oldLenghtHintObjectListTmp_, hintObjectListTmp_.size()) != hintObjectListTmp_.size()) {
    Arrows::Instance->Hide();
    PointAtObjects();
  }
}

void Item::Hint() {
  if (!canInteract_ || !resting_) return;
  curLocalPos_ = GetNode().LocalPosition();
  DisHint();
  hintCo_ = StartRoutine(HintLoop());
}

Routine Item::HintLoop() {
  Node& node = GetNode();
  curLocalScale_ = node.LocalScale();
  for (;;) {
    co_await Seconds(kHintSeconds);
    node.SetLocalPosition(curLocalPos_);
    tween::PunchScale(node, curLocalScale_ + 0.1f, 2, 3, 0.3f).OnComplete([this] { DoneHint(); });
    SoundManager::Instance->PlaySound(SoundType::Helper);
  }
}

void Item::DisHint() {
  if (!canInteract_ || !hintCo_.IsRunning()) return;
  hintCo_.Stop();
  // A punch cut short leaves the scale somewhere in between, so the pose from before the pulse is
  // restored.
  tween::Kill(GetNode());
  GetNode().SetLocalPosition(curLocalPos_).SetLocalScale(curLocalScale_);
}

}  // namespace molarkit
