/*
 * Keeps a scroll distance and turns it into the content's position at layout. While a finger
 * drags, OnTouchDrag() sets the distance and measures a velocity; otherwise OnUpdate() lets that
 * velocity run out and pulls the distance back within the ends. TakeOverDrag() claims touches that
 * began on something inside the content.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/ui/layout.h"

namespace molarkit {
namespace {

/// In canvas units. Generous, since a child's tap wanders.
constexpr float kDragThreshold = 28;
/// The share of the finger's way that the content follows beyond an end.
constexpr float kStretch = 0.35f;
// Rates of decay, per second.
constexpr float kFriction = 3.5f;
constexpr float kSpring = 14;
constexpr float kVelocitySmoothing = 25;

// The share of a value that is left after `seconds`, so that smoothing comes out alike at
// different frame rates.
float Decay(float rate, float seconds) { return std::exp(-rate * seconds); }

}  // namespace

float ScrollView::HorizontalPosition() const { return Overhang() > 0 ? scrolled_ / Overhang() : 0; }

void ScrollView::SetHorizontalPosition(float position) {
  scrolled_ = WithinEnds(position * Overhang());
  velocity_ = 0;
}

float ScrollView::Overhang() const { return content->Size().x - GetRect().Size().x; }

float ScrollView::WithinEnds(float scrolled) const { return std::clamp(scrolled, 0.0f, std::max(Overhang(), 0.0f)); }

void ScrollView::OnCreate() { GetNode().GetOrAdd<CanvasGroup>().clips = true; }

void ScrollView::OnTouchDown() {
  dragging_ = IsUsable();
  fingerDownAt_ = LocalPointer().x;
  scrolledAtGrab_ = scrolled_;
}

void ScrollView::OnTouchDrag() {
  if (!dragging_) return;
  const float wanted = scrolledAtGrab_ + fingerDownAt_ - LocalPointer().x;
  // Within the ends both arguments agree and the finger is followed exactly; beyond them, a wanted
  // -100 gives -35.
  const float next = Lerp(WithinEnds(wanted), wanted, kStretch);
  // A frame without elapsed time tells nothing about speed and would divide by zero.
  if (const float seconds = Time::UnscaledDelta(); seconds > 0) {
    velocity_ = Lerp((next - scrolled_) / seconds, velocity_, Decay(kVelocitySmoothing, seconds));
  }
  scrolled_ = next;
}

void ScrollView::OnUpdate() {
  if (dragging_) return;
  TakeOverDrag();
  Glide(Time::UnscaledDelta());
}

void ScrollView::TakeOverDrag() {
  const Node* touched = Input::Touched();
  if (!touched || !touched->IsUnder(content->GetNode())) return;
  if (Input::WentDown()) {
    fingerDownAt_ = LocalPointer().x;
    velocity_ = 0;
  } else if (Overhang() > 0 && std::abs(LocalPointer().x - fingerDownAt_) > kDragThreshold) {
    Input::HandTouchTo(GetNode());
  }
}

void ScrollView::Glide(float seconds) {
  scrolled_ += velocity_ * seconds;
  const float end = WithinEnds(scrolled_);
  // Beyond an end the speed dies at 28 per second instead of 3.5, so a flick does not carry far
  // past it.
  velocity_ *= Decay(end == scrolled_ ? kFriction : 2 * kSpring, seconds);
  scrolled_ = Lerp(end, scrolled_, Decay(kSpring, seconds));
}

// The content may have its turn in this pass only later.
void ScrollView::OnLayout() {
  if (ContentSizeFitter* fitter = content->GetNode().Get<ContentSizeFitter>()) fitter->Fit();
  // Content that is 60 narrower than the view has an Overhang() of -60 and is set 30 in from the
  // left.
  const Vec2 position(std::max(-Overhang(), 0.0f) / 2 - scrolled_, content->AnchoredPosition().y);
  if (position != content->AnchoredPosition()) content->SetAnchoredPosition(position);
}

}  // namespace molarkit
