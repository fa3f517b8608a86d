#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/tween/ease.h"

namespace molarkit {

class RectTransform;

/// Shorthands for a node's pose, one component at a time. Angles are in degrees.
/// The world is flat: a node's z scale is always 1 and it turns about z alone, whatever these are asked to set.
namespace TransformExtend {

inline float GetPosX(const Node& t) { return t.Position().x; }
inline float GetPosY(const Node& t) { return t.Position().y; }
inline float GetPosZ(const Node& t) { return t.Position().z; }
inline void SetPosition(Node& t, Vec3 position) { t.SetPosition(position); }
inline void SetPosition(Node& t, float x, float y, float z = 0) { t.SetPosition(Vec3(x, y, z)); }
inline void SetX(Node& t, float x) { t.SetPosition(x, GetPosY(t)); }
inline void SetY(Node& t, float y) { t.SetPosition(GetPosX(t), y); }
inline void SetZ(Node& t, float z) { t.SetZ(z); }

inline float GetLocalPosX(const Node& t) { return t.LocalPosition().x; }
inline float GetLocalPosY(const Node& t) { return t.LocalPosition().y; }
inline float GetLocalPosZ(const Node& t) { return t.LocalPosition().z; }
inline void SetLocalPosition(Node& t, Vec3 position) { t.SetLocalPosition(position); }
inline void SetLocalPosition(Node& t, float x, float y, float z = 0) { t.SetLocalPosition(Vec3(x, y, z)); }
inline void SetLocalX(Node& t, float x) { t.SetLocalPosition(x, GetLocalPosY(t)); }
inline void SetLocalY(Node& t, float y) { t.SetLocalPosition(GetLocalPosX(t), y); }
inline void SetLocalZ(Node& t, float z) { t.SetLocalPosition(Vec3(Vec2(t.LocalPosition()), z)); }
inline void AddLocalX(Node& t, float x) { SetLocalX(t, GetLocalPosX(t) + x); }
inline void AddLocalY(Node& t, float y) { SetLocalY(t, GetLocalPosY(t) + y); }
inline void AddLocalZ(Node& t, float z) { SetLocalZ(t, GetLocalPosZ(t) + z); }

inline float GetScaleX(const Node& t) { return t.LocalScale().x; }
inline float GetScaleY(const Node& t) { return t.LocalScale().y; }
inline float GetScaleZ(const Node&) { return 1; }
inline void SetScale(Node& t, float scale) { t.SetLocalScale(scale); }
inline void SetScale(Node& t, float x, float y, float /*z*/ = 1) { t.SetLocalScale({x, y}); }
inline void SetScale(Node& t, Vec3 scale) { t.SetLocalScale(Vec2(scale)); }
inline void SetScaleX(Node& t, float x) { SetScale(t, x, GetScaleY(t)); }
inline void SetScaleY(Node& t, float y) { SetScale(t, GetScaleX(t), y); }
inline void SetScaleZ(Node&, float) {}

void SetLocalScale(RectTransform& rect, float scale);
void SetLocalScale(RectTransform& rect, Vec3 scale);
void TweenLocalScale(RectTransform& rect, float endvalue, float duration, Action actionOnDone = {},
                     Ease ease = Ease::InCubic);
void TweenLocalScaleX(RectTransform& rect, float endvalue, float duration, Action actionOnDone = {},
                      Ease ease = Ease::InCubic);
void TweenLocalScaleY(RectTransform& rect, float endvalue, float duration, Action actionOnDone = {},
                      Ease ease = Ease::InCubic);

/// From 0 up to 360.
float GetRotation2D(const Node& t);
float GetLocalRotation2D(const Node& t);
inline Vec3 GetRotation(const Node& t) { return {0, 0, GetRotation2D(t)}; }
/// Its z is above -180 and at most 180.
Vec3 GetLocalRotation(const Node& t);
inline void SetRotation2D(Node& t, float angle) { t.SetRotation(angle); }
inline void SetLocalRotation2D(Node& t, float angle) { t.SetLocalRotation(angle); }
inline void SetRotation(Node& t, Vec3 angles) { t.SetRotation(angles.z); }
inline void SetLocalRotation(Node& t, Vec3 angles) { t.SetLocalRotation(angles.z); }

inline std::vector<Node*> GetChilds(const Node& t) { return t.Children(); }
/// Hands every child to `Base::ObjectPool::Recycle`, the last one first.
Node& RecycleChild(Node& t);
inline Node& ClearChild(Node& t) { return RecycleChild(t); }
/// For the node and all under it.
void SetLayer(Node& t, const std::string& layer);

}  // namespace TransformExtend

/// A shape, given by markers, that other nodes can be arranged in.
class ShapeTransform final : public Component {
 public:
  std::vector<Ref<Node>> posList;

  int totalPos() const { return static_cast<int>(posList.size()); }
  /// Each node takes the local position of the marker at its index. Null entries, and those without a marker, stay.
  ShapeTransform& SetChildPos(const std::vector<Node*>& transforms);
};

}  // namespace molarkit
