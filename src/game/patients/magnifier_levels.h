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

/// A level of two trays, then the mouth magnifier and a tray in the mouth's close-up, which ends the level.
class MouthLastLevel : public PatientLevel {
 protected:
  static constexpr int kTraysInMouth = 2;

  /// Counts a finished tray and logs the count. Returns the count.
  int CountFinishedTray();
  /// Sends the tray out and hands the player the magnifier.
  void BringMagnifier();
  /// Sends the tray out, closes the close-up, and ends the level.
  void CloseAndEnd();

 private:
  int doneCnt_ = 0;
};

/// The lion, who counts every finished tray: the third is the one in the close-up.
class Dentist_Lion final : public MouthLastLevel {
 private:
  void ItemCompeteReturnEvent() override;
};

/// The pig, who has bad breath before the first tray, and counts only the trays finished outside the close-up.
class Dentist_Lon_Manager final : public MouthLastLevel {
 public:
  void KinhLupPhatHien(KinhLupType type) override;

 private:
  enum class State { None, ShowMuiHoi, ShowViemLoi };

  void FirstStep() override;
  void ItemCompeteReturnEvent() override;

  State state_ = State::None;
};

}  // namespace molarkit
