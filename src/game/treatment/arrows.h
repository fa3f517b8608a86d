#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace molarkit {

/// The bouncing guide arrows that all instruments share. They wait on this node, which is out of sight.
class Arrows final : public Component {
 public:
  /// How far above the centre of a tooth its arrow stands.
  static constexpr float kAboveCentre = 1.2f;
  static inline Ref<Arrows> Instance;

  std::vector<Ref<Node>> arrowTfs;

  /// Puts the next arrow `y` above a point of `parent`. Without a parent it stays under the one it has.
  void Show(Node* parent, Vec2 childLocalPos, float y);
  /// Takes back every arrow.
  void Hide();

  /// Sets any arrow bouncing where it stands.
  static void Bounce(Node& arrow);

 private:
  void OnCreate() override;

  size_t id_ = 0;
};

/// Says where on its node a guide arrow stands.
class ArrowPoint final : public Component {
 public:
  Ref<Node> point;
};

}  // namespace molarkit
