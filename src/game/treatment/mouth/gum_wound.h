#pragma once

#include "engine/scene/component.h"
#include "game/treatment/mouth/wear.h"

namespace molarkit {

class SpriteRenderer;

/// The swollen gum of the tooth close-up: the lancet opens it, and the gum spray heals it.
class VetViemLoi final : public Component {
 public:
  static constexpr WearRate kHealing{0.05f, 0.3f};
  static constexpr int kCuts = 8;

  Ref<Node> cutLines;
  Ref<SpriteRenderer> render;  ///< The opening.
  Ref<Node> vetMuTf;           ///< The pus.
  Ref<Node> vetXungTf;         ///< The swelling.
  Ref<Node> centerPoint;

  /// Closed and swollen.
  void ActiveGame();
  /// Ready for the lancet.
  void StartGame();
  /// One cut. True for the one that opens it; `comple` follows when it has drained.
  bool BiRach(Action comple);
  /// A frame under the gum spray.
  Wear LamMoVetViem();

 private:
  ContactTimer timer_;
};

/// The pus of an opened gum, which cotton soaks up.
class VetMu final : public Component {
 public:
  static constexpr WearRate kSoaking{0.1f, 0.3f};
  static constexpr float kSoakedAlpha = 0.2f;

  Ref<SpriteRenderer> spriteRenderer;

  /// A frame under a cotton ball.
  Wear DuocThamBong();
  /// The soak steps so far.
  int ThamCnt() const { return thamCnt_; }

 private:
  ContactTimer timer_;
  int thamCnt_ = 0;
};

}  // namespace molarkit
