#pragma once

#include "game/patients/patient_level.h"

namespace molarkit {

/// A level with the suction tube, which stays in the mouth to the end. Unless a tray has brought the tube by then, it
/// has a step of its own after a certain tray.
class TubeLevel : public PatientLevel {
 protected:
  explicit TubeLevel(int trayBeforeTube) : trayBeforeTube_(trayBeforeTube) {}

 private:
  void ItemCompeteReturnEvent() override;

  int trayBeforeTube_;
  bool inTubeStep_ = false;
};

/// The hippo.
class Dentist_HaMa_Manager final : public TubeLevel {
 public:
  Dentist_HaMa_Manager() : TubeLevel(0) {}
};

/// The shiba.
class Dentist_Shiba_Manager final : public TubeLevel {
 public:
  Dentist_Shiba_Manager() : TubeLevel(0) {}
};

/// The meerkat.
class Dentist_Meerkat final : public TubeLevel {
 public:
  Dentist_Meerkat() : TubeLevel(1) {}
};

}  // namespace molarkit
