#pragma once

#include "game/patients/set_level.h"

namespace molarkit {

/// Stains and tartar on crooked teeth, a coated tongue and stuck food.
class Dentis_Set1 final : public SetLevel {
 public:
  /// Also starts the food again.
  void KinhLupPhatHien(KinhLupType type) override;

 private:
  enum class State { None, ShowLuoi };

  void AddListVetBan() override;
  void ItemCompeteReturnEvent() override;

  State state_ = State::None;
};

/// Plaque, stains and tartar, and then the scan. The probe comes on a tray of its own.
class Dentis_Set2 final : public SetLevel {
 public:
  void ShowToothDetail() override;

 private:
  void AddListVetBan() override;
  void ItemCompeteReturnEvent() override;

  int completedStepCnt_ = 0;
};

/// A set whose bad breath, and clock, start as soon as the mouth is open.
class BadBreathSet : public SetLevel {
 private:
  void DoneHaMom() override;
  void FirstStep() override;
};

/// Bad breath, stuck food, cracked teeth, and three teeth to replace.
class Dentis_Set3 final : public BadBreathSet {
 private:
  void AddListVetBan() override;
  void AlignReplacements();
};

/// The suction tube, stuck food, stains and cavities.
class Dentis_Set4 final : public SetLevel {
 private:
  void AddListVetBan() override;
  void DoneGame(float time) override;
};

/// Bad breath, scraps, stains and chipped teeth.
class Dentis_Set5 final : public BadBreathSet {
 private:
  void AddListVetBan() override;
};

/// Stuck food, plaque, stains, cracked teeth and sore gums.
class Dentis_Set6 final : public SetLevel {
 private:
  void AddListVetBan() override;
  void ItemCompeteReturnEvent() override;

  int doneCnt_ = 0;
};

}  // namespace molarkit
