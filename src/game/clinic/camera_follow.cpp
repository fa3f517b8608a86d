/*
 * Moves the camera by pans, by following a node and by dragging, all of which end in SetX() and
 * its clamp to the floor's limits. `active` opens the clinic to drags: it goes off when the intro,
 * the pan to the door or the tour starts, and comes back when the intro or CamToEnd() arrives.
 * `follow_` takes over once the pan to the door is done.
 */
#include "game/clinic/camera_follow.h"

#include <algorithm>

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/draw/camera.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "game/clinic/dentist_home.h"
#include "game/data/event_bus.h"
#include "game/data/util.h"
#include "game/treatment/game_manager.h"
#include "game/ui/home_panel.h"

namespace molarkit {
namespace {

constexpr float kLevelSize = 9.5f, kLevelSize43 = 10.1f, kZoomedInSize = 7.2f;
constexpr float kZoomSeconds = 0.5f;
constexpr int kEdgeOrderInClinic = 30, kEdgeOrderInLevel = 0;

constexpr float kPauseBeforePan = 0.7f;
constexpr float kIntroSeconds = 6, kToDoorSeconds = 2;
constexpr float kTourOutSeconds = 2.5f, kTourBackSeconds = 1.25f;
constexpr float kToEndDelay = 0.2f, kToEndSeconds = 0.8f;

/// How far left of the nurse the camera aims, and the share of the way there that it covers in a second.
constexpr float kLeadToSeat = 1.5f, kLeadToDoor = 1;
constexpr float kFollowRate = 3;
/// A finger that has gone this far down is swiping to another floor.
constexpr float kDragDropLimit = 1;

}  // namespace

void CameraFollow::OnStart() { ResetCamOnInHome(); }

float CameraFollow::Middle() const { return (posStart->Position().x + posEnd->Position().x) / 2; }

// Half the floor less half the view's width. With ends at 20 and -10, a size of 7 and an aspect of
// 2 this is 15 - 14 = 1, so the camera may move between 4 and 6; a wider view gives 0 and holds it
// in the middle.
float CameraFollow::Reach() const {
  return std::max(0.0f, posStart->Position().x - Middle() - Screen::Aspect() * camResetAtHome);
}

float CameraFollow::XMin() const { return Middle() - Reach(); }
float CameraFollow::XMax() const { return Middle() + Reach(); }

void CameraFollow::ResetCamOnInHome() {
  if (isTest) return;
  // A zoom still running from a level would overwrite the size set next.
  tween::Kill(*mainCam);
  mainCam->orthographicSize = camResetAtHome;
  inClinic_ = true;
  follow_ = isNurseMoveToDoor_ = active = false;
  GetNode().SetPosition(XMax(), posStart->Position().y);
  if (HomePanel::instance) HomePanel::instance->EnDisShopBtn(false);
  Pan([this] { return IntroTarget(); }, kPauseBeforePan, kIntroSeconds,
      [this] {
        active = true;
        PostEvent(*this, EventID::CamEndMove);
      });
  SetEdgeOrder(kEdgeOrderInClinic);
}

float CameraFollow::IntroTarget() const {
  const bool hasFloor = GameManager::instance && DentistHome::instance && DentistHome::instance->curRoom;
  return hasFloor ? std::clamp(GameManager::instance->GetPosCam(), XMin(), XMax()) : XMin();
}

void CameraFollow::ResetCamOnInLevel() {
  pan_.Kill();
  mainCam->orthographicSize = is43 ? kLevelSize43 : kLevelSize;
  // With these off, neither OnFixedUpdate() nor OnLateUpdate() pulls the camera back to the
  // floor's limits.
  inClinic_ = follow_ = active = false;
  GetNode().SetPosition(0, 0);
  SetEdgeOrder(kEdgeOrderInLevel);
}

void CameraFollow::CamZoomInLevel(bool isOut, float delay) {
  tween::Field(*mainCam, mainCam->orthographicSize, isOut ? kLevelSize : kZoomedInSize, kZoomSeconds).SetDelay(delay);
}

void CameraFollow::SetPlayer(Node& followTf) {
  followTf_ = followTf;
  active = false;
  // Following waits for the arrival, or OnFixedUpdate() would pull against the pan.
  Pan([this] { return XMax(); }, 0, kToDoorSeconds, [this] { follow_ = true; });
}

void CameraFollow::CamOnCompleteDental(Action comple) {
  active = false;
  Pan([this] { return XMax(); }, kPauseBeforePan, kTourOutSeconds,
      [this, comple] { Pan([this] { return Middle(); }, kPauseBeforePan, kTourBackSeconds, comple); });
}

void CameraFollow::CamToEnd(Action comple) {
  Pan([this] { return XMin(); }, kToEndDelay, kToEndSeconds,
      [this, comple] {
        active = true;
        if (comple) comple();
      });
}

void CameraFollow::Pan(Destination x, float delay, float seconds, Action onArrival) {
  pan_.Kill();
  pan_ = tween::Custom(*this, seconds, [this, x]() -> tween::Writer {
    // `from` is fixed when the writer is made, while x() is read again on every write.
    return [this, x, from = GetNode().Position().x](float t) { SetX(Lerp(from, x(), t)); };
  });
  pan_.SetDelay(delay).OnComplete(std::move(onArrival));
}

void CameraFollow::OnFixedUpdate() {
  if (!follow_ || !followTf_) return;
  const float aim = followTf_->Position().x - (isNurseMoveToDoor_ ? kLeadToDoor : kLeadToSeat);
  // Covers a fixed share of the remaining way per physics step, so the camera is fast while far
  // behind and slows as it closes in.
  SetX(Lerp(GetNode().Position().x, std::clamp(aim, XMin(), XMax()), kFollowRate * Time::kPhysicsStep));
}

void CameraFollow::OnLateUpdate() {
  if (inClinic_) SetX(GetNode().Position().x);  // The window may have been resized.
  Drag();
}

void CameraFollow::Drag() {
  if (!active || !Input::IsHeld() || UI_Util::IsPointerOverUIElement()) {
    // Forgetting the hold makes the next touch take a new origin instead of jumping from the old
    // one.
    drag_ = false;
    return;
  }
  const Vec2 touch = Input::PointerInWorld();
  if (!std::exchange(drag_, true)) origin_ = touch;
  // Puts the point first touched back under the finger. With an origin of 5, the camera at 2 and
  // the touch now at 6, the finger is 4 from the camera, so the camera goes to 1.
  const Vec2 underFinger = origin_ - (touch - Vec2(GetNode().Position()));
  if (underFinger.y < kDragDropLimit) SetX(underFinger.x);
}

void CameraFollow::SetX(float x) { GetNode().SetPosition(std::clamp(x, XMin(), XMax()), GetNode().Position().y); }

void CameraFollow::SetEdgeOrder(int order) {
  for (const auto& edge : {gachLeft, gachRight}) {
    if (edge) edge->order = order;
  }
}

}  // namespace molarkit
