/*
 * Moves a shop page between its resting place and a spot 8 units to the right, fading it on the
 * way. Load fills the page and parks it there, transparent, so it has to precede the first Show.
 */
#include "game/ui/shop/shop_view_base.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"

namespace molarkit {
namespace {

constexpr Vec3 kAside(8, 0, 0);
constexpr float kButtonFadeSeconds = 0.5f;

}  // namespace

void ShopViewBase::OnCreate() { startPos_ = GetNode().Position(); }

void ShopViewBase::Load() {
  TabClicked();
  GetNode().SetPosition(startPos_ + kAside).GetOrAdd<CanvasGroup>().alpha = 0;
  scrollRect->SetHorizontalPosition(0);
}

void ShopViewBase::Show(Action comp, float time) {
  // The caller's callback runs before the buttons are offered, so the panel already accepts taps
  // when they begin to fade in.
  Slide(true, time, [this, comp] {
    if (comp) comp();
    ShowButton();
  });
}

void ShopViewBase::GoOut(Action comp) { Slide(false, kSlideSeconds, std::move(comp)); }

void ShopViewBase::Slide(bool in, float seconds, Action comp) {
  CanvasGroup& group = GetNode().GetOrAdd<CanvasGroup>();
  // A leaving page stops taking touches at once, not when its slide ends.
  group.blocksTouches = in;
  tween::Field(group, group.alpha, in ? 1.0f : 0.0f, seconds);
  tween::Move(GetNode(), in ? startPos_ : startPos_ + kAside, seconds).OnComplete(std::move(comp));
}

void ShopViewBase::ActiveButton(Button& btn) {
  Node& node = btn.GetNode();
  if (node.IsActive()) return;
  CanvasGroup& group = node.GetOrAdd<CanvasGroup>();
  tween::Kill(group);
  // Made transparent before the node is activated, so the button never flashes at full strength.
  group.alpha = 0;
  tween::Field(group, group.alpha, 1.0f, kButtonFadeSeconds);
  node.SetActive(true);
}

}  // namespace molarkit
