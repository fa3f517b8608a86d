/*
 * Holds the table from which levels are built, one row for each, made on the first call and kept
 * until the program ends, so references to rows stay valid. `BuildLevel` adds a row's own steps
 * first and then its trays, both in the order written. That order matters beyond looks: `Scraper`
 * and `BlisterSwab` hang their targets in the close-up that `TongueMagnifier` makes, and `GumSwab`
 * does the same with `MouthMagnifier`. The magnifier must therefore be an own step or come in an
 * earlier place. A row has room for one of the two magnifiers, as both write the level's
 * `blurRender`.
 */
#include "content/levels/level_plan.h"

#include "game/patients/magnifier_levels.h"
#include "game/patients/plain_levels.h"
#include "game/patients/scan_levels.h"
#include "game/patients/sets.h"
#include "game/patients/tube_levels.h"

namespace molarkit::content {
namespace {

// Turns a flow class into a plain function, so that rows with unrelated flow classes can share one
// pointer type, `addFlow`. Naming `Flow<Dentist_Bunny_Manager>` in a row creates no component;
// that happens when the pointer is called with a node, and each call adds another. `Level` must
// derive from `PatientLevel` and need no constructor arguments. A new row is picked up by the
// registration and by `LevelNames` without further changes, but its name must be unique, since it
// becomes part of the resource key: "Bunny" is stored as "Levels/Dentist/Dentist-Bunny".
template <class Level>
PatientLevel& Flow(Node& node) {
  // `Add` gives back the new component, which is returned as a reference to its base class. The
  // spelled-out return type is needed: with `auto` the function would return a `Level` by value,
  // and its address would no longer fit `addFlow`.
  return node.Add<Level>();
}

}  // namespace

// The flows count trays, so a change to the number or the order of a level's trays needs `playtest levels`.
const std::vector<LevelPlan>& LevelPlans() {
  using enum Problem;
  using enum Tool;
  // clang-format off
  static const std::vector<LevelPlan> plans{
      {.name = "Bunny", .addFlow = Flow<Dentist_Bunny_Manager>,
       .problems = {{Abscess, {3}}, {Stain, {5, 9, 10}}, {Tartar, {2, 11}}},
       .trays = {{Syringe, Lancet}, {Cotton, GumSpray}, {Toothbrush, Scaler}},
       .ownSteps = {Probe}},

      {.name = "Cat2", .addFlow = Flow<Dentist_Cat_Manager>,
       .problems = {{Stain, {1, 5, 7, 10, 12}}, {Rot, {4, 9}}},
       .trays = {{Tweezers, Toothbrush}, {Syringe, Forceps}, {NewTeeth}}},

      {.name = "Shiba", .addFlow = Flow<Dentist_Shiba_Manager>,
       .problems = {{Stain, {5, 8, 12}}, {Cavity, {4, 9}}},
       .trays = {{SuctionTube}, {Tweezers, Toothbrush}, {FirstDrill, SecondDrill, PasteBowl, Lamp}}},

      {.name = "Dinosaur", .addFlow = Flow<Dentist_CaSau_Manager>,
       .problems = {{Tartar, {2, 5, 10}}, {Abscess, {4}}, {Stain, {3, 8, 11}}},
       .trays = {{Scaler}, {Syringe, Lancet}, {Cotton, GumSpray}, {BreathSpray, Toothbrush}},
       .ownSteps = {Probe}},

      {.name = "Kat", .addFlow = Flow<Dentist_Kat_Manager>,
       .problems = {{Abscess, {2}}, {Scrap, {3, 9, 11}}},
       .trays = {{Tweezers}, {Syringe, Lancet}, {Cotton, GumSpray}, {BreathSpray}, {Floss}},
       .ownSteps = {Probe}},

      {.name = "Chuot", .addFlow = Flow<Dentist_Chuot_Manager>,
       .problems = {{Rot, {6, 11}}},
       .trays = {{Scraper}, {Tweezers}, {Syringe, Forceps}, {NewTeeth}},
       .ownSteps = {TongueMagnifier}},

      {.name = "Monkey", .addFlow = Flow<Dentist_Monkey_Manager>,
       .problems = {{Stain, {2, 9, 11}}, {Sore, {8, 10}}, {Abscess, {5}}},
       .trays = {{Toothbrush}, {GumSwab}, {Syringe, Lancet}, {Cotton, GumSpray}},
       .ownSteps = {MouthMagnifier, Probe}},

      {.name = "Pig", .addFlow = Flow<Dentist_Lon_Manager>,
       .problems = {{Plaque, {2, 4, 11}}, {Stain, {5, 8, 9}}, {Sore, {8, 10}}},
       .trays = {{BreathSpray}, {PlaqueSpray, Toothbrush}, {GumSwab}},
       .ownSteps = {MouthMagnifier}},

      {.name = "Cao", .addFlow = Flow<Dentist_Cao_Manager>,
       .problems = {{Stain, {1, 4, 8, 11}}, {Tartar, {2, 5, 12}}, {Crack, {3, 7, 10}}},
       .trays = {{Toothbrush, Scaler}, {CreamTube, Polisher}}},

      {.name = "GauTruc", .addFlow = Flow<Dentist_GauTruc_Manager>,
       .problems = {{Scrap, {3, 9, 11}}, {Chip, {2, 5, 8, 11}}},
       .trays = {{Floss}, {Scraper, BlisterSwab}, {Tweezers}, {Composite, Shaper, ChipLamp}},
       .ownSteps = {TongueMagnifier}},

      {.name = "HaMa", .addFlow = Flow<Dentist_HaMa_Manager>,
       .problems = {{Tartar, {3, 5, 8}}, {Plaque, {2, 10, 11}}},
       .trays = {{SuctionTube}, {Scaler, PlaqueSpray}, {Brackets}}},

      {.name = "Lion", .addFlow = Flow<Dentist_Lion>,
       .problems = {{Stain, {2, 9, 11}}, {Tartar, {4, 8}}, {Cavity, {3, 10}}, {Sore, {8, 10}}},
       .trays = {{Toothbrush, Scaler}, {FirstDrill, SecondDrill, PasteBowl, Lamp}, {GumSwab}},
       .ownSteps = {MouthMagnifier}},

      {.name = "BrownBear", .addFlow = Flow<Dentist_BrownBear>,
       .problems = {{Stain, {1, 4, 12}}, {Crack, {3, 10}}, {Rot, {2, 5, 9}}},
       .trays = {{Toothbrush}, {CreamTube, Polisher}, {Syringe, Forceps}, {NewTeeth}}},

      {.name = "Raccoon", .addFlow = Flow<Dentist_Raccoon>,
       .problems = {{Stain, {2, 4, 6, 8, 9, 11}}},
       .trays = {{BlisterSwab, Scraper}, {Toothbrush}, {ArchBraces}},
       .ownSteps = {TongueMagnifier}},

      {.name = "Meerkat", .addFlow = Flow<Dentist_Meerkat>,
       .problems = {{Stain, {5, 8, 12}}, {Plaque, {2, 11}}, {Crack, {4, 9}}},
       .trays = {{Tweezers}, {Toothbrush, PlaqueSpray}, {CreamTube, Polisher}},
       .ownSteps = {SuctionTube}},

      // The sets pick their own teeth. They list only what their tools must know when they are built.
      {.name = "Set0", .addFlow = Flow<Dentis_Set1>,
       .trays = {{Toothbrush}, {TongueMagnifier}, {Scraper}, {Tweezers, Scaler}}},

      {.name = "Set1", .addFlow = Flow<Dentis_Set2>,
       .trays = {{PlaqueSpray, Toothbrush, Scaler}, {Probe}, {Syringe, Lancet}, {Cotton, GumSpray}}},

      {.name = "Set2", .addFlow = Flow<Dentis_Set3>,
       .problems = {{Rot, {3, 9, 11}}},
       .trays = {{BreathSpray, Tweezers}, {CreamTube, Polisher}, {Syringe, Forceps}, {NewTeeth}}},

      {.name = "Set3", .addFlow = Flow<Dentis_Set4>,
       .trays = {{SuctionTube}, {Tweezers, Toothbrush}, {FirstDrill, SecondDrill, PasteBowl, Lamp}}},

      {.name = "Set4", .addFlow = Flow<Dentis_Set5>,
       .trays = {{BreathSpray}, {Floss}, {Toothbrush}, {Composite, Shaper, ChipLamp}}},

      {.name = "Set5", .addFlow = Flow<Dentis_Set6>,
       .problems = {{Sore, {8, 10}}},
       .trays = {{Tweezers, PlaqueSpray, Toothbrush}, {CreamTube, Polisher}, {MouthMagnifier}, {GumSwab}}},
  };
  // clang-format on
  return plans;
}

}  // namespace molarkit::content
