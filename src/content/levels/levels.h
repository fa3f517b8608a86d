#pragma once

#include <string>
#include <vector>

namespace molarkit {
struct Template;
}

namespace molarkit::content {

/// Puts the templates of all levels and characters into `Resources`. Once, at start-up.
void AddLevelResources();

/// "Bunny" to "Meerkat", and "Set0" to "Set5".
std::vector<std::string> LevelNames();
/// "Bunny" to "Meerkat": who may sit in the chair.
std::vector<std::string> PatientNames();
/// Throws for a name that is not among those.
const Template& LevelTemplate(const std::string& name);

}  // namespace molarkit::content
