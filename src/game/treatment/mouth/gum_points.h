#pragma once

#include "engine/scene/component.h"

namespace molarkit {

class SpriteRenderer;

/// A point on the gum where the syringe goes in.
class DiemTiem final : public Component {
 public:
  Ref<SpriteRenderer> render;
  bool isDuoi = false;  ///< On the lower jaw.

  void ActiveGame();
  void StartGame();
  void Hide();
};

/// A hidden inflammation, which shows only under the x-ray probe.
class DiemViemLoi final : public Component {
 public:
  Ref<SpriteRenderer> render;
  Ref<BoxCollider> box;

  void ActiveGame();
  /// From now on the probe can find it.
  void StartGame();
  void Show(bool show);
};

/// Marks a part of the mouth as belonging to the upper jaw or to the lower.
class TouchMouth final : public Component {
 public:
  bool isAbove = false;
};

}  // namespace molarkit
