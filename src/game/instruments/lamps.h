#pragma once

#include "game/instruments/wear_instrument.h"

namespace molarkit {

/// The lamp that cures a filled cavity.
class DenKhuTrung final : public WearInstrument {
 public:
  DenKhuTrung() : WearInstrument({.sound = SoundType::DenKhuTrung, .alwaysOn = true}) {}
  int Workload() const override;

 private:
  bool OnCollide(Node& target) override;
};

/// The lamp that cures a rebuilt chipped tooth.
class DenKhuTrungRangTram final : public WearInstrument {
 public:
  DenKhuTrungRangTram() : WearInstrument({.sound = SoundType::DenKhuTrung, .alwaysOn = true}) {}
  int Workload() const override;

 private:
  int Goal() const override;
  bool OnCollide(Node& target) override;
};

}  // namespace molarkit
