#pragma once

#include "content/levels/level_plan.h"
#include "content/levels/parts.h"
#include "game/instruments/instrument.h"
#include "game/patients/set_level.h"

namespace molarkit::content {

/// A level under construction, as the builders of its tools see it.
class Workbench {
 public:
  /// The touch areas of an instrument that lies along the tray, and of one that stands on it.
  static constexpr Vec2 kLong{4.7f, 2}, kTall{4, 3.6f};

  /// Builds the room.
  Workbench(Node& root, const LevelPlan& plan);

  Node& root;
  const LevelPlan& plan;
  PatientLevel& level;

  bool HasOwnStep(Tool tool) const;

  /// An item without a look, which waits in the wings or lies in a container.
  template <class T>
  T& AddItem(const std::string& name, Vec2 touchSize = kLong, Node* container = nullptr) {
    Node& node = container ? container->AddChild(name) : root.AddChild(name, layout::kWings);
    node.Add<BoxCollider>(touchSize);
    T& item = node.Add<T>();
    item.rotateZ = 0;
    item.rotateOnDown = touchSize == kLong ? kHandTilt : 0;
    if (touchSize == kTall) item.firstLocalScale = Vec2(0.9f);
    return item;
  }
  /// An instrument that looks like the sprite "instruments/NAME/body" or, where there is one, the rig of that name.
  template <class T>
  T& AddInstrument(const std::string& name, const std::string& targetTag, Vec2 touchSize = kLong) {
    T& instrument = AddItem<T>(name, touchSize);
    instrument.collideTag = targetTag;
    Dress(instrument, "instruments/" + name);
    return instrument;
  }
  static void Dress(Instrument& instrument, const std::string& art);
  /// Makes the item probe at `tip` and a little all round it, and returns a node there.
  static Node& AddTip(Item& item, Vec2 tip);

  /// `item` treats the teeth with that problem. A set, which picks them itself, knows the item by `setField`.
  void Assign(Item& item, Problem problem, Ref<Item> SetLevel::*setField);
  /// For what needs the patient's teeth: it runs when those exist, and before the level's set-up.
  void WhenSeated(std::function<void(PatientLevel&)> step);
  /// The teeth that the plan gives a problem, once the patient is seated.
  static Teeth Afflicted(const PatientLevel& level, const LevelPlan& plan, Problem problem);

 private:
  class Admission;
  static constexpr float kHandTilt = -25;

  Admission& admission_;
};

}  // namespace molarkit::content
