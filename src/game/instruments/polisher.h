#pragma once

#include "game/instruments/wear_instrument.h"

namespace molarkit {

/// The polisher: rubs the cream into a cracked tooth, which heals it.
class MayDanhBong final : public WearInstrument {
 public:
  MayDanhBong() : WearInstrument({.sound = SoundType::MayDanhBong}) {}

  Ref<Afterglow> bubbleTf;

  int Workload() const override;

 private:
  bool OnCollide(Node& target) override;
};

}  // namespace molarkit
