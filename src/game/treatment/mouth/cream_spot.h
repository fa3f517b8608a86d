#pragma once

#include "engine/scene/component.h"
#include "game/treatment/mouth/wear.h"

namespace molarkit {

class SpriteRenderer;
class Tooth;

/// A pooled blob of antiseptic cream on a cracked tooth.
class Spot final : public Component {
 public:
  static constexpr WearRate kPolishing{0.05f, 0.1f};

  Ref<SpriteRenderer> render;
  Ref<Tooth> curTooth;

  /// Grows on `tooth` for `delay` seconds.
  void Show(Tooth& tooth, float delay);
  /// A frame under the polisher. The frame after the last step returns the spot to the pool.
  Wear RemoveBan();

 private:
  void OnCreate() override;

  ContactTimer timer_;
};

}  // namespace molarkit
