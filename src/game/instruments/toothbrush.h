#pragma once

#include "game/instruments/wear_instrument.h"

namespace molarkit {

/// The toothbrush: scrubs stains off the teeth.
class BanChai final : public WearInstrument {
 public:
  BanChai() : WearInstrument({.sound = SoundType::ToothBrush, .soundRunsOut = true}) {}

  Ref<Afterglow> bubbleTf;

  int Workload() const override;

 private:
  void PickUp() override;
  bool OnCollide(Node& target) override;
  void StartWork() override;
  void StopWork() override;
};

}  // namespace molarkit
