#pragma once

#include "game/instruments/instrument.h"

namespace molarkit {

class RangMe;

/// The composite tube: puts filling on the broken corner of each chipped tooth.
class OngChuaComposite final : public Instrument {
 public:
  /// Its working tip is the nozzle.
  Ref<Node>& doCompositePoint = point;

  int Workload() const override;

 private:
  void PickUp() override;
  bool OnCollide(Node& target) override;
  void OnClipComplete(std::string_view clip) override;

  Ref<RangMe> currentRangMe_;
};

}  // namespace molarkit
