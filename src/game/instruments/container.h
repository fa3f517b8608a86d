#pragma once

#include "game/treatment/item.h"

namespace molarkit {

/// A bottle or bowl that stands on the tray for the one instrument in it, which is its child. It is never picked up,
/// and it pulses in the instrument's stead.
class Container : public Item {
 public:
  void ActiveGame() override;
  void StartGame() override;
  void SetInteract(bool it) override;
  void ShowGuide() override;
  int Workload() const override { return Content().Workload(); }

 protected:
  virtual Item& Content() const = 0;
};

}  // namespace molarkit
