#pragma once

#include "engine/core/time.h"
#include "game/instruments/instrument.h"

namespace molarkit {

class VetViemLoi;

/// The gum lancet: opens the swollen gum cut by cut, and hands the tray on once it has drained.
class DaoRachLoi final : public Instrument {
 public:
  Ref<VetViemLoi> vetViemLoi;

  void ActiveGame() override;
  void ShowGuide() override;
  int Workload() const override;
  void OnTouchUp() override;

 private:
  bool OnCollide(Node& target) override;
  void OnCompleteReturn() override;
  void OnComplete();

  WallTime collideDt_;
  bool doneRachMu_ = false;
};

}  // namespace molarkit
