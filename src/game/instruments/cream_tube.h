#pragma once

#include "game/instruments/instrument.h"

namespace molarkit {

/// The tube of antiseptic cream: squeezes a spot onto each cracked tooth.
class TuypKemKhuTrung final : public Instrument {
 public:
  /// A pooled template with a `Spot`.
  const Template* spotPf = nullptr;
  /// Its working tip is the nozzle.
  Ref<Node>& childTf = point;

  int Workload() const override { return static_cast<int>(toothTargets.size()); }

 private:
  bool OnCollide(Node& target) override;
  void OnClipComplete(std::string_view clip) override;
  void Squeeze();

  Ref<Tooth> curTooth_;
};

}  // namespace molarkit
