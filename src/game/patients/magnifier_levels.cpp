#include "game/patients/magnifier_levels.h"

#include "game/treatment/mouth/dirty_tongue.h"

namespace molarkit {

void TongueFirstLevel::KinhLupPhatHien(KinhLupType) {
  OpenCloseUp([this] { KhayDungCuGoIn(); });
  StartFood();
}

void TongueFirstLevel::ItemCompeteReturnEvent() {
  if (state_ != State::ShowLuoi || !IsTrayFinished()) return PatientLevel::ItemCompeteReturnEvent();
  state_ = State::None;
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

void MouthLastLevel::ItemCompeteReturnEvent() {
  constexpr int kTraysInMouth = 2;
  if (!IsTrayFinished()) return PatientLevel::ItemCompeteReturnEvent();
  Log::Info("doneCnt;{}", ++doneCnt_);
  if (doneCnt_ < kTraysInMouth) return PatientLevel::ItemCompeteReturnEvent();
  if (doneCnt_ == kTraysInMouth) return SendTrayOut([this] { StartMagnifier(); });
  CloseCloseUp({}, [this] { DoneGame(); });
}

void Dentist_Lon_Manager::FirstStep() {
  ShowMuiHoi([this] { KhayDungCuGoIn(); });
}

}  // namespace molarkit
