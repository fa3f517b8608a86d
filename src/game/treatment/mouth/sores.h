#pragma once

#include "engine/scene/component.h"
#include "game/treatment/mouth/wear.h"

namespace molarkit {

class SpriteRenderer;

/// A sore place that a swab clears.
class Sore : public Component {
 public:
  Ref<SpriteRenderer> banSpriteRender;
  Ref<Node> centerPoint;
  bool doneXit = false;  ///< Cleared.

 protected:
  /// A frame of flattening `part`, which is hidden when it is flat.
  Wear Flatten(Node& part, WearRate rate);
  /// Hides `part` and lets go of the sprite when `wear` has finished the sore.
  Wear Settle(Wear wear, Node& part);

  ContactTimer timer_;
};

/// A swollen gum, or an ulcer.
class ViemLoiTo final : public Sore {
 public:
  bool isVetLoet = false;  ///< An ulcer.

  /// A frame of fading the ulcer.
  Wear RemoveBanByTime();
  /// A frame of flattening the swelling, which is the sprite's parent.
  Wear RemoveBanScaleY();
};

/// A blister on the tongue.
class MunLuoi final : public Sore {
 public:
  Wear RemoveBanByTime();
};

}  // namespace molarkit
