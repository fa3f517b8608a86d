#pragma once

#include "game/instruments/wear_instrument.h"

namespace molarkit {

class HoiMieng;

/// The gum spray: heals the opened gum.
class BinhXitLoi final : public WearInstrument {
 public:
  BinhXitLoi() : WearInstrument({.sound = SoundType::BinhXitLoi, .volume = 0.7f, .soundRunsOut = true}) {}
  int Workload() const override;
  /// Let go, it goes on spraying through its flight home, and the return makes it idle.
  void OnTouchUp() override { Instrument::OnTouchUp(); }

 private:
  int Goal() const override { return 1; }
  bool OnCollide(Node& target) override;
};

/// The breath spray: thins a cloud of bad breath with every puff that it finishes on it.
class BinhXitHoiMieng final : public Instrument {
 public:
  /// The clouds to clear.
  int hoiMiengTotal = 0;

  void ActiveGame() override;
  int Workload() const override;

 private:
  bool OnCollide(Node& target) override;
  void NotCollide() override { PlayIdle(); }
  void OnClipComplete(std::string_view clip) override;
  void OnCompleteReturn() override;

  Ref<HoiMieng> curHoiMieng_;
  int hoiMiengCnt_ = 0;
};

}  // namespace molarkit
