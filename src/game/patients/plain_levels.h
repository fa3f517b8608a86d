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

}  // namespace molarkit
