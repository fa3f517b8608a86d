#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/patients/problems.h"

namespace molarkit {
class PatientLevel;
}

namespace molarkit::content {

/// What can lie on a tray. Each brings with it whatever it works on that is not a tooth.
// clang-format off
enum class Tool {
  Toothbrush, Scaler, PlaqueSpray, FirstDrill, SecondDrill, PasteBowl, Lamp, CreamTube, Polisher,
  Syringe, Forceps, NewTeeth, Tweezers, Floss, Composite, Shaper, ChipLamp, BreathSpray, SuctionTube,
  Probe, Lancet, Cotton, GumSpray, TongueMagnifier, Scraper, BlisterSwab, MouthMagnifier, GumSwab,
  Brackets, ArchBraces,
};
// clang-format on

/// All that there is to say about a level. Its tasks, targets and task bars follow from this.
struct LevelPlan {
  std::string name;
  /// Adds the level's flow, which knows where its own steps come between the trays.
  PatientLevel& (*addFlow)(Node&);
  /// The numbers of the teeth that have each problem.
  std::map<Problem, std::vector<int>> problems;
  std::vector<std::vector<Tool>> trays;
  /// Tools that no tray brings, as they have a step of their own.
  std::vector<Tool> ownSteps;
};

/// The fifteen hand-made levels, named after their patients, and then "Set0" to "Set5".
const std::vector<LevelPlan>& LevelPlans();

}  // namespace molarkit::content
