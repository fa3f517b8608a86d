#pragma once

#include "game/patients/patient_level.h"

namespace molarkit {

// These levels are their trays and nothing more.

/// The fox.
class Dentist_Cao_Manager final : public PatientLevel {};
/// The brown bear.
class Dentist_BrownBear final : public PatientLevel {};
/// The ginger cat.
class Dentist_Cat_Manager final : public PatientLevel {};
/// For a template of any trays at all, with none of the set-up steps.
class Dentis_AllItem final : public DentistManagerBase {};

/// Lists of tasks, for an author to keep for a set. The game itself reads none.
struct Dentis_DataLevel {
  struct AllItemCanInteract {
    std::vector<ItemsCanInteract> itemsCanInteract;
  };
  std::vector<AllItemCanInteract> allItem;
};

/// Marks the node that holds the teeth of a set.
class Dentis_TeethManager final : public Component {};

}  // namespace molarkit
