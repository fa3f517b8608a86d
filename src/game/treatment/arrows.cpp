/*
 * Lends out a ring of guide arrows and takes them back. Show and Hide both kill an arrow's tweens
 * before moving it, since its bounce has no end.
 */
#include "game/treatment/arrows.h"

#include "base/keep_first.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace molarkit {

void Arrows::OnCreate() { KeepFirst(Instance, *this); }

void Arrows::Show(Node* parent, Vec2 childLocalPos, float y) {
  // The index is raised before use: with three arrows, the calls after Hide take 1, 2 and then 0.
  id_ = (id_ + 1) % arrowTfs.size();
  Node* arrow = arrowTfs[id_].Get();
  if (!arrow) return;
  tween::Kill(*arrow);
  if (parent) arrow->SetParentKeepingLocalPose(GetNode());
  arrow->SetLocalScale(1);
  if (parent) arrow->SetParent(*parent);
  Bounce(arrow->SetRotation(0).SetLocalPosition(childLocalPos + Vec2(0, y)));
}

void Arrows::Hide() {
  id_ = 0;
  for (const auto& arrow : arrowTfs) {
    if (!arrow) continue;
    tween::Kill(*arrow);
    arrow->SetParent(GetNode());
    arrow->SetLocalPosition(Vec3(0));
  }
}

void Arrows::Bounce(Node& arrow) {
  tween::LocalMoveY(arrow, arrow.LocalPosition().y - 0.2f, 0.7f).SetLoops(Tween::kForever, Loop::Yoyo);
}

}  // namespace molarkit
