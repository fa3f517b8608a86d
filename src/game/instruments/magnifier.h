#pragma once

#include "engine/core/enum.h"
#include "game/treatment/item.h"

namespace molarkit {

class SlidingTable;

/// What a magnifier looks for: the tongue, or the gums.
MOLARKIT_ENUM(KinhLupType, None, Luoi, Mouth);

/// A level with a magnifier.
class IKinhLup {
 public:
  /// The magnifier has found what it looks for.
  virtual void KinhLupPhatHien(KinhLupType type) = 0;

 protected:
  ~IKinhLup() = default;
};

/// A magnifier. When the contact relay on its lens meets the target, it wiggles and tells the level, once.
class KinhLup final : public Item {
 public:
  KinhLupType kinhLupType = KinhLupType::None;
  /// The lens. `StartGame` darkens it, and a touch on the magnifier lights it.
  Ref<Node> phatHienTf;
  /// Brings it on screen and takes it away again, in a level where no tray does.
  Ref<SlidingTable> stand;

  /// Shows its task and makes it usable.
  void StartGame(Ref<IKinhLup> ikl);
  void StartGame() override;
  void ShowGuide() override;
  /// Jumps back to where it waited.
  void GoOut();
  void Vacham(Node& other) override;

 private:
  void OnCreate() override;
  void OnTouchDown() override;
  void PickUp() override;
  void Report();

  Ref<IKinhLup> iKinhLup_;
  Vec3 beginLocalPos_{0};
  bool found_ = false;
};

}  // namespace molarkit
