#pragma once

#include "game/instruments/wear_instrument.h"

namespace molarkit {

/// The first drill: opens an untouched cavity.
class KhoanLoSau1 final : public WearInstrument {
 public:
  KhoanLoSau1() : WearInstrument({.soundRunsOut = true}) {}
  int Workload() const override;

 private:
  bool OnCollide(Node& target) override;
};

/// The second drill: cleans out a cavity that the first has opened.
class KhoanLoSau2 final : public WearInstrument {
 public:
  KhoanLoSau2() : WearInstrument({.sound = SoundType::KhoanLoSau2, .volume = 0.7f}) {}
  int Workload() const override;

 private:
  bool OnCollide(Node& target) override;
};

}  // namespace molarkit
