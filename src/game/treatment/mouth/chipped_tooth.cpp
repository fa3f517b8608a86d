/*
 * Swaps a chipped tooth's look in three stages. Spraying grows the composite, shaping shrinks it
 * away and turns the tooth's own sprite back on, and curing fades the filled sprite lying over it.
 */
#include "game/treatment/mouth/chipped_tooth.h"

#include "engine/draw/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace molarkit {

void RangMe::OnCreate() {
  // Must be read before the next line zeroes it, or the composite would have no size to grow to.
  compositeFirstScale_ = compositeRender->GetNode().LocalScale();
  compositeRender->GetNode().SetLocalScale(0);
}

void RangMe::PhunComposite() {
  compositeRender->GetNode().SetActive(true);
  donePhunComposite = true;
  tween::Scale(compositeRender->GetNode(), compositeFirstScale_, 1.1f).OnComplete([this] {
    mainRender->sprite = rangTram;
  });
}

void RangMe::TaoHinh(Action complete) {
  Node& composite = compositeRender->GetNode();
  composite.SetActive(true);
  // One stroke takes off a whole first scale, so a fully grown composite goes from 1 to 0. One
  // still growing at 0.6 would reach -0.4, which the callback resets to 0.
  tween::Scale(composite, composite.LocalScale() - compositeFirstScale_, 0).OnComplete([this, &composite, complete] {
    Log::Info("compositeRender.transform.localScale.x:{}", composite.LocalScale().x);
    if (composite.LocalScale().x <= 0) {
      mainRender->sprite = rangTram;
      toothRender_->SetActive(true);
      doneTaoHinh = true;
      composite.SetLocalScale(0);
    }
    if (complete) complete();
  });
}

Wear RangMe::DuocKhuTrung() {
  if (!mainRender) return {};
  const Wear wear = timer_.WearDown(mainRender->color.a, kCuring);
  if (wear.finished) {
    doneKhuTrung = true;
    // Letting go of the sprite makes later calls return an empty wear.
    mainRender = nullptr;
    GetNode().SetActive(false);
  }
  return wear;
}

}  // namespace molarkit
