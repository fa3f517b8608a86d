#include "game/patients/tube_levels.h"

#include "game/instruments/suction_tube.h"

namespace molarkit {

void TubeLevel::ItemCompeteReturnEvent() {
  if (std::exchange(inTubeStep_, false)) {
    // The tube's `TaskDone` has already moved on to the next tray's first task.
    ++itemsOnKhayId_;
    itemDoneTaskCnt_ = 0;
    return KhayDungCuGoIn();
  }
  if (!IsTrayFinished()) return PatientLevel::ItemCompeteReturnEvent();

  if (itemsOnKhayId_ == trayBeforeTube_ && !ongHut->CanInteract()) {
    return ClearTray([this] {
      inTubeStep_ = ongHut->hasOwnStep = true;
      ShowTask(ItemType::OngHut, ongHut->Workload());
      ongHut->StartGame();
    });
  }
  PatientLevel::ItemCompeteReturnEvent();
  if (!HasTrayLeft()) tween::After(*this, 0.6f, [this] { ongHut->GoOut(); }).Unscaled();
}

}  // namespace molarkit
