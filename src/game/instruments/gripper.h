#pragma once

#include "game/instruments/instrument.h"

namespace molarkit {

class KhayDungRac;

/// An instrument that takes its targets out of the mouth between two halves, and drops them into the waste tray. While
/// it carries one, it looks for the tray instead.
class Gripper : public Instrument {
 public:
  Ref<KhayDungRac> khayDungRac;
  Ref<SpriteRenderer> renderBelow, renderAbove;

  void ActiveGame() override;

 protected:
  /// Draws the load at `order`, between the halves.
  void SetOrders(int order);
  virtual void SetLoadOrder(int order) = 0;

  void LookForTray();
  /// Counts the load as dropped, and returns the slot that it goes to.
  Node& Drop();

  void OnCompleteReturn() override;

 private:
  std::string targetTag_;
};

}  // namespace molarkit
