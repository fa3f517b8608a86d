/*
 * Takes a panel from hidden through showing to shown, and back through hiding. Show and Hide set
 * the moving status at once and start a single tween, whose completion sets the settled status and
 * then runs the callbacks and signals. The tween fades if the panel has a canvas group and slides
 * otherwise. Panels of one navigation kind share a static list in UIAnimManager, which MayShow
 * searches for a panel still on its way in.
 */
#include "base/ui_anim.h"

#include <algorithm>

#include "engine/scene/main_thread_queue.h"
#include "engine/scene/node.h"
#include "engine/ui/widget.h"

namespace molarkit {
namespace {

using enum UIAnimStatus;

constexpr float kDestroyDelay = 0.5f;

void Call(const Action& action) {
  if (action) action();
}

}  // namespace

void UIAnim::OnCreate() {
  if (animationIn == AnimType::FadeIn || animationOut == AnimType::FadeOut) {
    canvasGroup_ = GetNode().GetOrAdd<CanvasGroup>();
  }
}

void UIAnim::OnStart() {
  if (status_ != IsHide) return;  // It was shown before it started.
  playAnimAtStart ? Show() : SetActive(false);
}

void UIAnim::OnTeardown() {
  // The lists are static and outlive the panel, so it takes itself out of them.
  std::erase(UIAnimManager::ScreenList, this);
  std::erase(UIAnimManager::PopupList, this);
}

void UIAnim::Show(Action actionOnShowStart, Action actionOnShowCompleted, Action actionOnHideCompleted) {
  if (MayShow()) {
    // While the flag is up, FinishHide runs its callbacks but neither deactivates nor destroys the
    // node, which is about to be shown again.
    isTurningBack_ = true;
    CompleteTweens();
    isTurningBack_ = false;
  }
  // Asked again, as the callbacks of a completed hide may have shown a panel.
  if (!MayShow()) return Log::Warning("{} Show {}", GetNode().name, NameOf(status_));

  SetStatus(IsShowing);
  if (auto* peers = Peers(); peers && std::count(peers->begin(), peers->end(), this) == 0) peers->push_back(this);
  SetActive(true);
  if (canvasGroup_) canvasGroup_->alpha = 0;
  GetRect().SetAnchoredPosition(UIAnimManager::GetPosBy(GetRect(), positionStart));
  actionOnHideCompleted_ = std::move(actionOnHideCompleted);

  Tween motion = canvasGroup_ ? tween::Field(*canvasGroup_, canvasGroup_->alpha, 1.0f, timeAnimationIn)
                              : tween::AnchoredMove(GetRect(), Vec2(0), timeAnimationIn);
  motion.SetDelay(timeDelayIn).SetEase(easeIn).Unscaled().OwnedBy(*this);
  motion.OnStart([this, actionOnShowStart] {
    Call(actionOnShowStart);
    onShowStart.Emit();
  });
  motion.OnComplete([this, actionOnShowCompleted] {
    for (const auto& child : ChildPanels()) child->Show();
    SetStatus(IsShow);
    Call(actionOnShowCompleted);
    onShowCompleted.Emit();
  });
}

void UIAnim::Hide(Action onCompleted, bool force, bool destroyOnDone) {
  if (status_ != IsShowing && status_ != IsShow && !force) return;
  // A panel that fades out completes only its fades: whatever moves it goes on.
  const Vec2 out = canvasGroup_ ? Vec2(0) : UIAnimManager::GetPosBy(GetRect(), positionOut);
  // Cutting a show short runs its completion first, so its callbacks see IsShow before the status
  // turns to IsHiding.
  if (canvasGroup_) {
    tween::Complete(*canvasGroup_);
  } else {
    tween::Complete(GetRect());
  }
  SetStatus(IsHiding);

  Tween motion = canvasGroup_ ? tween::Field(*canvasGroup_, canvasGroup_->alpha, 0.0f, timeAnimationOut)
                              : tween::AnchoredMove(GetRect(), out, timeAnimationOut);
  motion.SetDelay(timeDelayOut).SetEase(easeOut).Unscaled().OwnedBy(*this);
  motion.OnStart([this] {
    for (const auto& child : ChildPanels()) child->Hide();
  });
  // destroyOnHide is read when the motion ends, so it can still be changed while the panel leaves.
  motion.OnComplete([this, onCompleted, destroyOnDone] { FinishHide(onCompleted, destroyOnDone || destroyOnHide); });
}

void UIAnim::FinishHide(const Action& onCompleted, bool destroy) {
  SetStatus(IsHide);
  // Emptied before the call, so a callback that shows the panel again can store a new action
  // without losing it.
  Call(std::exchange(actionOnHideCompleted_, {}));
  onHideCompleted.Emit();
  Call(onCompleted);
  // A callback may have shown the panel again, and then it must stay active.
  if (isTurningBack_ || status_ != IsHide) return;
  SetActive(false);
  if (destroy) Destroy();
}

void UIAnim::SetActive(bool active) { GetNode().SetActive(active); }

void UIAnim::Destroy() {
  MainThreadQueue::Enqueue(WhileAlive(*this, [this] { GetNode().Destroy(kDestroyDelay); }));
}

void UIAnim::SetStatus(UIAnimStatus status) {
  if (std::exchange(status_, status) != status) OnAnimStatusChanged.Emit(status);
}

bool UIAnim::MayShow() const {
  // On an active node IsShow is refused and IsHiding may turn back. On an inactive one it is the
  // reverse, so a panel whose node was switched off while shown can be shown again.
  if (status_ == IsShowing || status_ == (GetNode().IsActive() ? IsShow : IsHiding)) return false;
  const auto* peers = Peers();
  return !peers || std::ranges::none_of(*peers, [](const auto& peer) { return peer && peer->status_ == IsShowing; });
}

std::vector<Ref<UIAnim>>* UIAnim::Peers() const {
  if (navigation == NavigationType::None) return nullptr;
  return navigation == NavigationType::Screen ? &UIAnimManager::ScreenList : &UIAnimManager::PopupList;
}

RectTransform& UIAnim::GetRect() const { return GetNode().Require<RectTransform>(); }

void UIAnim::CompleteTweens() {
  tween::Complete(GetRect());
  if (canvasGroup_) tween::Complete(*canvasGroup_);
}

const std::vector<Ref<UIAnim>>& UIAnim::ChildPanels() {
  // The list is refilled only when no live panel is left in it, so a child added later joins only
  // after that.
  std::erase(listAnimation_, Ref<UIAnim>());
  if (listAnimation_.empty()) {
    for (const Node* child : GetNode().Children()) {
      if (UIAnim* panel = child->Get<UIAnim>(); panel && panel->playWithParent) listAnimation_.push_back(panel);
    }
  }
  return listAnimation_;
}

}  // namespace molarkit
