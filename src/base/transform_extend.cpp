/*
 * Reads and changes the scale, rotation, layer and children of nodes. The scale tweens share one
 * helper that always animates both axes, and the rotation getters share one that brings angles
 * into a single turn. Children are given back through the framework's pool.
 */
#include "base/transform_extend.h"

#include <ranges>

#include "base/template_pool.h"
#include "engine/ui/rect_transform.h"

namespace molarkit {
namespace TransformExtend {
namespace {

constexpr float kFullTurn = 360;

// A wrapped angle of -90 becomes 270, while 90 becomes 450 and then 90 again.
float WithinOneTurn(float degrees) { return std::fmod(WrapDegrees(degrees) + kFullTurn, kFullTurn); }

void TweenScale(RectTransform& rect, Vec2 scale, float duration, Action actionOnDone, Ease ease) {
  tween::Scale(rect.GetNode(), scale, duration).SetEase(ease).OnComplete(std::move(actionOnDone));
}

}  // namespace

void SetLocalScale(RectTransform& rect, float scale) { SetScale(rect.GetNode(), scale); }

void SetLocalScale(RectTransform& rect, Vec3 scale) { SetScale(rect.GetNode(), scale); }

void TweenLocalScale(RectTransform& rect, float endvalue, float duration, Action actionOnDone, Ease ease) {
  TweenScale(rect, Vec2(endvalue), duration, std::move(actionOnDone), ease);
}

void TweenLocalScaleX(RectTransform& rect, float endvalue, float duration, Action actionOnDone, Ease ease) {
  // The other axis aims at the scale that it has at the time of the call.
  TweenScale(rect, {endvalue, GetScaleY(rect.GetNode())}, duration, std::move(actionOnDone), ease);
}

void TweenLocalScaleY(RectTransform& rect, float endvalue, float duration, Action actionOnDone, Ease ease) {
  TweenScale(rect, {GetScaleX(rect.GetNode()), endvalue}, duration, std::move(actionOnDone), ease);
}

float GetRotation2D(const Node& t) { return WithinOneTurn(t.Rotation()); }

float GetLocalRotation2D(const Node& t) { return WithinOneTurn(t.LocalRotation()); }

Vec3 GetLocalRotation(const Node& t) {
  const float angle = GetLocalRotation2D(t);
  // Angles above 180 become negative: 270 gives -90, while 180 stays.
  return {0, 0, angle > kFullTurn / 2 ? angle - kFullTurn : angle};
}

Node& RecycleChild(Node& t) {
  // The last child is recycled first, so among copies of one template it is also the first to be
  // spawned again.
  for (Node* child : t.Children() | std::views::reverse) Base::ObjectPool::Recycle(*child);
  return t;
}

void SetLayer(Node& t, const std::string& layer) {
  t.layer = layer;
  for (Node* child : t.Children()) SetLayer(*child, layer);
}

}  // namespace TransformExtend

ShapeTransform& ShapeTransform::SetChildPos(const std::vector<Node*>& transforms) {
  // Stops at the end of the shorter list. An empty entry in transforms is skipped without shifting
  // the others, but each entry of posList that is reached must be set.
  for (size_t i = 0; i < posList.size() && i < transforms.size(); ++i) {
    if (transforms[i]) transforms[i]->SetLocalPosition(posList[i]->LocalPosition());
  }
  return *this;
}

}  // namespace molarkit
