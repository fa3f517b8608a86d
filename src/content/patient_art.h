#pragma once

#include <string>

#include "base/string_extend.h"
#include "game/data/level_id.h"

namespace molarkit::content {

/// Where a patient's art is. The views "chair", "front" and "side" are rigs, and "lobby" is the folder of its icon.
inline std::string PatientArt(const std::string& view, LevelId patient) {
  return "patients/" + view + "/" + StringExtend::ToLower(NameOf(patient));
}

}  // namespace molarkit::content
