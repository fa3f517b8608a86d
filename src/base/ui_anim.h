#pragma once

#include <vector>

#include "base/ui_anim_manager.h"
#include "engine/tween/tween.h"

namespace molarkit {

class CanvasGroup;

MOLARKIT_ENUM(UIAnimStatus, IsHide, IsShowing, IsHiding, IsShow);

/// Only one screen and one popup animate in at a time.
enum class NavigationType { None, Screen, Popup };
enum class AnimType { None, SlideIn, SlideOut, FadeIn, FadeOut };

/// Shows and hides a panel of the UI by sliding it over an edge of the screen, or by fading it. A panel that fades one
/// way fades both ways. Times are in real seconds, whatever the time scale.
class UIAnim : public Component {
 public:
  NavigationType navigation = NavigationType::None;
  /// Follows the panel that is its parent.
  bool playWithParent = true;
  bool playAnimAtStart = false;
  bool destroyOnHide = false;

  AnimType animationIn = AnimType::SlideIn;
  Ease easeIn = Ease::OutCubic;
  MovePosition positionStart = MovePosition::BottomScreenEdge;
  float timeAnimationIn = 0.25f;
  float timeDelayIn = 0;

  AnimType animationOut = AnimType::SlideOut;
  Ease easeOut = Ease::InCubic;
  MovePosition positionOut = MovePosition::BottomScreenEdge;
  float timeAnimationOut = 0.125f;
  float timeDelayOut = 0;

  Signal<UIAnimStatus> OnAnimStatusChanged;
  Signal<> onShowStart;
  Signal<> onShowCompleted;
  Signal<> onHideCompleted;

  UIAnimStatus status() const { return status_; }
  bool isAnimation() const { return status_ == UIAnimStatus::IsShowing || status_ == UIAnimStatus::IsHiding; }

  /// Refused with a warning while the panel is shown or on its way in, or another of its kind is on its way in.
  /// A hide that is under way is completed first. `actionOnHideCompleted` runs once, after the next hide.
  void Show(Action actionOnShowStart = {}, Action actionOnShowCompleted = {}, Action actionOnHideCompleted = {});
  /// Ends with the node inactive. Unless forced, it does nothing to a panel that is hidden or on its way out.
  void Hide(Action onCompleted = {}, bool force = false, bool destroyOnDone = false);
  void SetShow() { Show(); }
  void SetHide(bool force = false) { Hide({}, force); }

  void SetActive(bool active);
  /// Destroys the node half a second later.
  void Destroy();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnTeardown() override;

 private:
  void SetStatus(UIAnimStatus status);
  bool MayShow() const;
  std::vector<Ref<UIAnim>>* Peers() const;
  RectTransform& GetRect() const;
  void CompleteTweens();
  void FinishHide(const Action& onCompleted, bool destroy);
  const std::vector<Ref<UIAnim>>& ChildPanels();

  UIAnimStatus status_ = UIAnimStatus::IsHide;
  Ref<CanvasGroup> canvasGroup_;
  Action actionOnHideCompleted_;
  std::vector<Ref<UIAnim>> listAnimation_;
  bool isTurningBack_ = false;  ///< `Show` is completing a hide.
};

}  // namespace molarkit
