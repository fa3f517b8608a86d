#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace molarkit {

class Camera;
class SpriteRenderer;

/// Drives the one camera. In the clinic it moves only sideways, between the ends of the floor: it pans in, follows the
/// nurse, tours a cleared floor and can be dragged. In a level it stays centred, and the chair zooms it.
class CameraFollow final : public Component {
 public:
  static inline Ref<CameraFollow> instance;

  /// The right end of the clinic; its y is the camera's height there.
  Ref<Node> posStart;
  /// The left end of the clinic.
  Ref<Node> posEnd;
  Ref<Camera> mainCam;
  /// The outer walls (gach: brick), which hide whatever lies beyond the ends.
  Ref<SpriteRenderer> gachLeft, gachRight;
  /// Keeps the camera out of the clinic, for a level that is placed by hand.
  bool isTest = false;
  bool is43 = false;
  /// The orthographic size in the clinic.
  float camResetAtHome = 7;
  /// The clinic is at rest, and takes drags, swipes and taps.
  bool active = false;

  /// Jumps to the door and pans to the waiting patients; then comes to rest and posts `CamEndMove`.
  void ResetCamOnInHome();
  void ResetCamOnInLevel();
  void CamZoomInLevel(bool isOut, float delay);

  /// Pans to the door, and from then on follows `followTf`.
  void SetPlayer(Node& followTf);
  void OnNurseMoveToDoor() { isNurseMoveToDoor_ = true; }
  /// Tours a cleared floor. The camera does not come to rest before `CamToEnd`.
  void CamOnCompleteDental(Action comple = {});
  /// Pans to the left end and comes to rest.
  void CamToEnd(Action comple = {});

  bool IsEndMoveToStart() const { return active; }
  void ProcessScreen43() { is43 = true; }

  /// The camera's limits in the clinic, for the screen as it is now. They meet when it is wider than the floor.
  float XMin() const;
  float XMax() const;

 private:
  /// Asked on every frame of a pan, since the limits move with the window.
  using Destination = std::function<float()>;

  void OnCreate() override { instance = this; }
  void OnStart() override;
  void OnFixedUpdate() override;
  void OnLateUpdate() override;

  /// Takes the place of the pan under way.
  void Pan(Destination x, float delay, float seconds, Action onArrival);
  void Drag();
  void SetX(float x);
  float Middle() const;
  float Reach() const;
  float IntroTarget() const;
  void SetEdgeOrder(int order);

  Tween pan_;
  Ref<Node> followTf_;
  bool inClinic_ = false;
  bool follow_ = false;
  bool isNurseMoveToDoor_ = false;
  bool drag_ = false;
  Vec2 origin_{0};  ///< The point of the world that the drag took hold of.
};

}  // namespace molarkit
