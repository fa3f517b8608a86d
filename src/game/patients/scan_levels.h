#pragma once

#include "game/patients/patient_level.h"

namespace molarkit {

/// The bunny: the scan, two trays in the tooth's close-up, and the rest in the mouth.
class Dentist_Bunny_Manager final : public PatientLevel {
 private:
  void FirstStep() override;
  void ItemCompeteReturnEvent() override;

  int completedStep_ = 0;
};

/// The crocodile: a tray, the scan, two trays in the tooth's close-up, bad breath, and the rest in the mouth.
class Dentist_CaSau_Manager : public PatientLevel {
 private:
  void ItemCompeteReturnEvent() override;

  int completedStepCnt_ = 0;
};

/// The grey cat: the crocodile's steps, with stuck food.
class Dentist_Kat_Manager final : public Dentist_CaSau_Manager {};

/// The monkey: a tray, one in the mouth's close-up, the scan, and two trays in the tooth's close-up.
class Dentist_Monkey_Manager final : public PatientLevel {
 public:
  void KinhLupPhatHien(KinhLupType type) override;

 private:
  enum class State { Start, ShowViemLoi, Xray, RachMu };

  void ItemCompeteReturnEvent() override;

  State state_ = State::Start;
  int completedStepCnt_ = 0;
};

}  // namespace molarkit
