/*
 * Gathers what depends on a patient's teeth while a level is being put together, and applies it
 * once that patient is there. Assign and WhenSeated only add to lists in the admission component
 * on the root. When that component starts, it prescribes for each problem of the plan and then
 * runs the queued steps. Dress and AddTip work at once, as they need only the instrument's art.
 */
#include "content/levels/workbench.h"

#include <algorithm>
#include <ranges>

#include "content/levels/treatment_room.h"
#include "engine/animation/skeleton.h"
#include "game/treatment/patient.h"

namespace molarkit::content {

/// Gives the patient the plan's problems. The teeth come with the character, so the template cannot do that itself.
class Workbench::Admission final : public Component {
 public:
  // Keeps a reference, so the plan must outlive the component.
  explicit Admission(const LevelPlan& plan) : plan_(plan) {}

  std::map<Problem, Items> treatedBy;
  std::vector<std::function<void(PatientLevel&)>> steps;

 private:
  void OnStart() override {
    auto& level = GetNode().Require<PatientLevel>();
    // Goes by the plan and not by the assignments: a problem without an item gets an empty list
    // from operator[], and an item whose problem is not in the plan is passed over.
    for (const Problem problem : plan_.problems | std::views::keys) {
      Prescribe(problem, Afflicted(level, plan_, problem), treatedBy[problem]);
    }
    for (const auto& step : steps) step(level);
  }

  const LevelPlan& plan_;
};

// Members are initialised in the order of their declaration, so the level's flow is added before
// the admission that looks it up at start.
Workbench::Workbench(Node& root, const LevelPlan& plan)
    : root(root), plan(plan), level(plan.addFlow(root)), admission_(root.Add<Admission>(plan)) {
  BuildTreatmentRoom(level);
}

bool Workbench::HasOwnStep(Tool tool) const { return std::ranges::count(plan.ownSteps, tool) > 0; }

void Workbench::Dress(Instrument& instrument, const std::string& art) {
  Node& look = instrument.GetNode().AddChild("Look");
  // A rig wins over a sprite of the same name. Either must supply a "tip", as a bone or as an
  // anchor.
  if (std::ranges::count(Skeleton::AllRigs(), art) > 0) {
    instrument.mainRender = instrument.anim = look.Add<Skeleton>(art, order::kResting);
    instrument.point = AddTip(instrument, instrument.anim->FindBone("tip")->Position());
  } else {
    const Sprite* body = Sprite::Load(art + "/body");
    instrument.mainRender = look.Add<SpriteRenderer>(body, order::kResting);
    instrument.point = AddTip(instrument, body->Anchor("tip"));
  }
}

Node& Workbench::AddTip(Item& item, Vec2 tip) {
  constexpr float kReach = 0.28f;
  item.rayTfs = item.GetNode().AddChild("Probe", tip);
  for (const Vec2 side : {Vec2(0, 0), Vec2(-1, 0), Vec2(1, 0), Vec2(0, 1), Vec2(0, -1)}) {
    item.rayTfs->AddChild("Point", side * kReach);
  }
  return item.GetNode().AddChild("Tip", tip);
}

void Workbench::Assign(Item& item, Problem problem, Ref<Item> SetLevel::*setField) {
  admission_.treatedBy[problem].push_back(item);
  // Other levels ignore `setField`, but the item is listed for its problem either way.
  if (auto* set = dynamic_cast<SetLevel*>(&level)) set->*setField = item;
}

void Workbench::WhenSeated(std::function<void(PatientLevel&)> step) { admission_.steps.push_back(std::move(step)); }

Teeth Workbench::Afflicted(const PatientLevel& level, const LevelPlan& plan, Problem problem) {
  Teeth teeth;
  if (!plan.problems.contains(problem)) return teeth;
  for (const int number : plan.problems.at(problem)) {
    // The plan counts teeth from 1, so tooth 1 is at index 0.
    teeth.push_back(level.player->GetTeeth().at(static_cast<size_t>(number - 1)));
  }
  return teeth;
}

}  // namespace molarkit::content
