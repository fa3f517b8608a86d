/*
 * Arranges trays around the x-ray scan. Returned instruments and the probe's find arrive through
 * the same event, so each level tells them apart by its current tray or state, together with
 * scanner->canShow. The second tray finished in the tooth's close-up leads to the blur cut.
 */
#include "game/patients/scan_levels.h"

namespace molarkit {

void Dentist_Bunny_Manager::FirstStep() {
  // While this is -1 no tray is in use, and a report is taken as the probe's.
  itemsOnKhayId_ = itemId_ = -1;
  StartScan();
}

void Dentist_Bunny_Manager::ItemCompeteReturnEvent() {
  if (itemsOnKhayId_ == -1) {
    if (!scanner->canShow) return;
    ClearTask();
    return BringNextTray();
  }
  // The count grows only for a finished tray. Its value 2 triggers the cut; 1, 3 and later go the
  // ordinary way.
  if (!IsTrayFinished() || ++completedStep_ != kTraysInToothDetail) return PatientLevel::ItemCompeteReturnEvent();
  SendTrayOut([this] { BlurCut([this] { BringTrayForNextTask(); }); });
}

void Dentist_CaSau_Manager::ItemCompeteReturnEvent() {
  if (!IsTrayFinished()) return PatientLevel::ItemCompeteReturnEvent();
  if (itemsOnKhayId_ == 0) {
    // The first tray stays the current one through the scan, so the probe's report comes here too.
    if (!scanner->canShow) return ClearTray([this] { StartScan(); });
    ClearTask();
    return BringNextTray();
  }
  if (++completedStepCnt_ != kTraysInToothDetail) return PatientLevel::ItemCompeteReturnEvent();
  ClearTray([this] { BlurCut([this] { ShowMuiHoi([this] { BringNextTray(); }); }); });
}

void Dentist_Monkey_Manager::KinhLupPhatHien(KinhLupType type) {
  if (type == KinhLupType::Mouth) PatientLevel::KinhLupPhatHien(type);
}

void Dentist_Monkey_Manager::ItemCompeteReturnEvent() {
  if (state_ != State::Xray && !IsTrayFinished()) return PatientLevel::ItemCompeteReturnEvent();
  switch (state_) {
    case State::Start:
      return SendTrayOut([this] {
        StartMagnifier();
        state_ = State::ShowViemLoi;
      });
    case State::ShowViemLoi:
      return CloseCloseUp({}, [this] {
        StartScan();
        // StartScan has set canShow by now, so the find passes the check in the Xray case.
        state_ = State::Xray;
      });
    case State::Xray:
      if (!scanner->canShow) return;
      ClearTask();
      state_ = State::RachMu;
      return BringTrayForNextTask();
    case State::RachMu:
      if (++completedStepCnt_ != kTraysInToothDetail) return PatientLevel::ItemCompeteReturnEvent();
      return SendTrayOut([this] { BlurCut([this] { DoneGame(); }); });
  }
}

}  // namespace molarkit
