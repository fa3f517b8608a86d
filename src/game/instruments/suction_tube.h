#pragma once

#include "game/instruments/instrument.h"

namespace molarkit {

/// The suction tube: hops into the corner of the mouth, and works there until the level sends it away.
class OngHut final : public Instrument {
 public:
  /// The drop zone, the place where it works, and what it hangs on there.
  Ref<Node> ongHutCollide, posTg, tooth;

  void SetTooth(Node& node) { tooth = node; }
  void ActiveGame() override;
  /// It is usable at once, without waiting for the level flow.
  void StartGame() override;
  void GoOut();

 private:
  void OnCreate() override;
  void PickUp() override { Item::PickUp(); }
  bool OnCollide(Node& target) override;

  Ref<Node> firstParent_;
  Vec3 startLocalPos_{0};
};

}  // namespace molarkit
