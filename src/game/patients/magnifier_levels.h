#pragma once

#include "game/patients/patient_level.h"

namespace molarkit {

/// A level that opens with the tongue magnifier and a tray in the tongue's close-up. Its food starts at the find.
class TongueFirstLevel : public PatientLevel {
 public:
  void KinhLupPhatHien(KinhLupType type) override;

 private:
  enum class State { None, ShowLuoi };

  void StartGame() override { DentistManagerBase::StartGame(); }
  void FirstStep() override { StartMagnifier(); }
  void ItemCompeteReturnEvent() override;

  State state_ = State::ShowLuoi;
};

/// The mouse.
class Dentist_Chuot_Manager final : public TongueFirstLevel {};
/// The raccoon.
class Dentist_Raccoon final : public TongueFirstLevel {};

/// The panda: a tray, one in the tongue's close-up, and the rest in the mouth. Its food starts at the find.
class Dentist_GauTruc_Manager final : public PatientLevel {
 public:
  void KinhLupPhatHien(KinhLupType type) override;

 private:
  enum class State { None, ChiNhaKhoa, ShowLuoi, TramRang };

  void ActiveGame() override;
  void StartGame() override { DentistManagerBase::StartGame(); }
  void ItemCompeteReturnEvent() override;

  State state_ = State::None;
};

/// A level of two trays that ends with the mouth magnifier and a tray in the mouth's close-up.
class MouthLastLevel : public PatientLevel {
 private:
  void ItemCompeteReturnEvent() override;

  int doneCnt_ = 0;
};

/// The lion.
class Dentist_Lion final : public MouthLastLevel {};

/// The pig, who has bad breath before the first tray.
class Dentist_Lon_Manager final : public MouthLastLevel {
 private:
  void FirstStep() override;
};

}  // namespace molarkit
