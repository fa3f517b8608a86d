#pragma once

#include "engine/core/time.h"
#include "game/instruments/instrument.h"

namespace molarkit {

class RangMe;

/// The shaping tool: smooths the composite on a chipped tooth, with one stroke for each pass over it.
class DungCuTaoHinh final : public Instrument {
 public:
  void ActiveGame() override;
  int Workload() const override;
  void OnTouchUp() override;

 private:
  bool OnCollide(Node& target) override;
  void NotCollide() override { armed_ = true; }
  void OnStroke(const RangMe& chip);

  WallTime collideDt_;
  Tween stopSound_;
  int shapedTeeth_ = 0;
  bool armed_ = true;
};

}  // namespace molarkit
