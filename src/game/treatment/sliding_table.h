#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace molarkit {

class Renderer;

/// A piece of equipment that waits off screen, where its template puts it, and slides to its parent's origin.
class SlidingTable : public Component {
 public:
  Ref<Renderer> render;

  /// Back to its waiting place at once.
  virtual void ActiveGame();
  Tween SlideIn();
  Tween SlideOut();
  /// Lifts it above the blur of a close-up.
  void SetLayer(bool isShowingBlur);

 private:
  void OnCreate() override;

  Vec2 startLocalPos_{0};
};

}  // namespace molarkit
