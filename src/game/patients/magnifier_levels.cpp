/*
 * Orders the steps of the levels that use a magnifier. The find opens a close-up, and each
 * ItemCompeteReturnEvent then decides whether a finished tray closes it, brings the magnifier,
 * ends the level or takes the ordinary path in PatientLevel. A state or a count of trays tells
 * which step the finished tray belongs to.
 */
#include "game/patients/magnifier_levels.h"

#include "game/treatment/mouth/dirty_tongue.h"

namespace molarkit {

void TongueFirstLevel::KinhLupPhatHien(KinhLupType) {
  OpenCloseUp([this] { KhayDungCuGoIn(); });
  // StartGame in these levels bypasses PatientLevel's, so the food has not been started before
  // this.
  StartFood();
}

void TongueFirstLevel::ItemCompeteReturnEvent() {
  if (state_ != State::ShowLuoi || !IsTrayFinished()) return PatientLevel::ItemCompeteReturnEvent();
  state_ = State::None;
  // Passed as whenShrunk, so the next tray is called before the blur fades. The panda passes its
  // own as whenClear and waits for the fade.
  CloseCloseUp([this] { BringTrayForNextTask(); }, {});
}

void Dentist_GauTruc_Manager::ActiveGame() {
  luoiBan->showArrowAtStart = false;
  PatientLevel::ActiveGame();
  state_ = State::ChiNhaKhoa;
}

void Dentist_GauTruc_Manager::KinhLupPhatHien(KinhLupType type) {
  PatientLevel::KinhLupPhatHien(type);
  StartFood();
}

void Dentist_GauTruc_Manager::ItemCompeteReturnEvent() {
  if (state_ == State::TramRang || !IsTrayFinished()) return PatientLevel::ItemCompeteReturnEvent();
  if (state_ == State::ChiNhaKhoa) {
    state_ = State::ShowLuoi;
    return SendTrayOut([this] { StartMagnifier(); });
  }
  state_ = State::TramRang;
  CloseCloseUp({}, [this] { BringTrayForNextTask(); });
}

int MouthLastLevel::CountFinishedTray() {
  Log::Info("doneCnt;{}", ++doneCnt_);
  return doneCnt_;
}

void MouthLastLevel::BringMagnifier() {
  SendTrayOut([this] { StartMagnifier(); });
}

void MouthLastLevel::CloseAndEnd() {
  CloseCloseUp({}, [this] { DoneGame(); });
}

void Dentist_Lion::ItemCompeteReturnEvent() {
  if (!IsTrayFinished()) return PatientLevel::ItemCompeteReturnEvent();
  const int done = CountFinishedTray();
  // With kTraysInMouth at 2, the first tray goes on as usual, the second brings the magnifier and
  // the third ends the level.
  if (done < kTraysInMouth) return PatientLevel::ItemCompeteReturnEvent();
  if (done == kTraysInMouth) return BringMagnifier();
  CloseAndEnd();
}

void Dentist_Lon_Manager::KinhLupPhatHien(KinhLupType type) {
  state_ = State::ShowViemLoi;
  MouthLastLevel::KinhLupPhatHien(type);
}

void Dentist_Lon_Manager::FirstStep() {
  state_ = State::ShowMuiHoi;
  ShowMuiHoi([this] { KhayDungCuGoIn(); });
}

void Dentist_Lon_Manager::ItemCompeteReturnEvent() {
  if (!IsTrayFinished()) return PatientLevel::ItemCompeteReturnEvent();
  // Tested before the count, so the close-up's tray is never added to it.
  if (state_ == State::ShowViemLoi) return CloseAndEnd();
  if (CountFinishedTray() == kTraysInMouth) return BringMagnifier();
  PatientLevel::ItemCompeteReturnEvent();
}

}  // namespace molarkit
