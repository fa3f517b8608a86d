#pragma once

#include "game/instruments/wear_instrument.h"

namespace molarkit {

/// The scaler: chips tartar off a tooth.
class MayTayCaoRang final : public WearInstrument {
 public:
  MayTayCaoRang() : WearInstrument({.sound = SoundType::MayTayCaoRang, .reportsEveryFrame = true}) {}
  int Workload() const override;

 private:
  bool OnCollide(Node& target) override;
};

/// The plaque spray: washes plaque off a tooth.
class MayXitMangBam final : public WearInstrument {
 public:
  MayXitMangBam() : WearInstrument({.sound = SoundType::MayXitMangBam, .alwaysOn = true, .reportsEveryFrame = true}) {}
  int Workload() const override;

 private:
  bool OnCollide(Node& target) override;
};

}  // namespace molarkit
