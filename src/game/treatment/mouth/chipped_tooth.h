#pragma once

#include "engine/core/math.h"
#include "engine/scene/node.h"
#include "game/treatment/mouth/wear.h"

namespace molarkit {

class Sprite;
class SpriteRenderer;

/// The look of a chipped tooth, which is rebuilt with composite, shaped, and cured.
class RangMe final : public Component {
 public:
  /// Every level with chipped teeth has this many, and their three instruments count on it.
  static constexpr int kPerLevel = 4;
  static constexpr WearRate kCuring{0.1f, 0.2f};

  Ref<SpriteRenderer> mainRender;
  Ref<SpriteRenderer> compositeRender;
  const Sprite* rangTram = nullptr;  ///< The filled tooth.
  Ref<Node> doCompositePoint;

  bool donePhunComposite = false, doneTaoHinh = false, doneKhuTrung = false;

  /// The tooth's own sprite, which shows again as this one is cured away.
  void SetTootRender(Node& toothRender) { toothRender_ = toothRender; }
  void PhunComposite();
  /// One stroke of the shaping tool.
  void TaoHinh(Action complete);
  /// A frame under the curing lamp.
  Wear DuocKhuTrung();

 private:
  void OnCreate() override;

  Ref<Node> toothRender_;
  Vec2 compositeFirstScale_{1};
  ContactTimer timer_;
};

}  // namespace molarkit
