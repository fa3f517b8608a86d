#pragma once

#include <algorithm>
#include <map>

#include "content/game.h"
#include "engine/animation/skeleton.h"
#include "engine/draw/camera.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "game/data/event_bus.h"
#include "game/patients/patient_level.h"
#include "game/treatment/arrows.h"
#include "game/treatment/instrument_tray.h"
#include "game/treatment/patient.h"
#include "game/ui/level_panel.h"
#include "game/ui/panel_manager.h"
#include "support/engine_test.h"

namespace molarkit {

/// Where a bone of the patient is in the world now, found afresh. Nothing when there is no such bone.
inline std::optional<Vec2> BonePosition(Skeleton& patient, std::string_view boneName) {
  const Bone* bone = patient.FindBone(boneName);
  return bone ? std::optional(patient.WorldPosition(*bone)) : std::nullopt;
}

/// The whole game, opened on one level, with a finger for its instruments and a way to skip its tasks.
class LevelTest : public EngineTest {
 protected:
  /// A new run, up to the frame in which the level is made. The level has not started yet.
  void Create(const std::string& level, LevelId patient = LevelId::None) {
    Restart();
    content::StartGame({level, patient});
    WaitUntil([] { return bool(DentistManagerBase::instance); });
    posted_.clear();
    for (const EventID id : MembersOf<EventID>()) RegisterListener(*this, id, [this, id] { ++posted_[id]; });
  }

  /// The same, up to the moment when the mouth is open.
  void Open(const std::string& level, LevelId patient = LevelId::None) {
    Create(level, patient);
    WaitFor(EventID::DoneHaMom);
  }

  /// Throws, and so ends the test, when the condition does not come true.
  void WaitUntil(const std::function<bool()>& condition, int line = __builtin_LINE()) {
    if (!PlayUntil(condition)) throw std::runtime_error("waited in vain at line " + std::to_string(line));
  }
  void WaitFor(EventID id) {
    WaitUntil([&, before = posted_[id]] { return posted_[id] > before; });
  }

  static PatientLevel& Level() { return dynamic_cast<PatientLevel&>(*DentistManagerBase::instance); }
  template <class T>
  static std::vector<T*> All() {
    return Level().GetNode().GetAllBelow<T>();
  }
  template <class T>
  static T& The() {
    return *All<T>().at(0);
  }
  static Tooth& ToothNumber(size_t number) { return *Level().player->GetTeeth().at(number - 1); }

  /// The nodes that a guide arrow stands on, once for each arrow.
  static std::vector<const Node*> PointedAt() {
    std::vector<const Node*> targets;
    for (const auto& arrow : Arrows::Instance->arrowTfs) {
      if (arrow->IsUnder(Level().GetNode())) targets.push_back(arrow->Parent());
    }
    return targets;
  }

  // The finger.

  static Vec2 OnScreen(Vec2 worldPoint) { return Camera::Main()->WorldToScreen(worldPoint); }
  static Vec2 OnScreen(const Component& thing) { return OnScreen(thing.GetNode().Position()); }
  static bool CanGrab(const Item& item) {
    return item.IsActive() && Camera::Main()->View().Contains(item.GetNode().Position()) &&
           Input::TouchTargetAt(OnScreen(item)) == &item.GetNode();
  }

  /// Takes the item at the first moment when it can be taken.
  void Grab(Item& item) {
    WaitUntil([&] { return CanGrab(item); });
    Press(OnScreen(item));
    ASSERT_TRUE(item.IsDown());
  }

  /// Moves the finger so that the held item's first probe point is at `place`.
  void Carry(Item& item, Vec2 place) {
    const Node& tip = item.rayTfs ? *item.rayTfs : item.GetNode();
    MoveTo(OnScreen(Input::PointerInWorld() + place - Vec2(tip.Position())));
  }
  void Carry(Item& item, const Component& target) { Carry(item, target.GetNode().Position()); }

  /// Holds the item on `target` until `done`.
  void Work(Item& item, const Component& target, const std::function<bool()>& done, int line = __builtin_LINE()) {
    WaitUntil(
        [&] {
          if (!done() && item.IsActive()) Carry(item, target);
          return done();
        },
        line);
  }

  /// Takes the probe or a magnifier to what it looks for, and lets go.
  void FindWith(Item& finder) {
    WaitUntil([&] { return CanGrab(finder); });
    Play(0.6f);
    Grab(finder);
    Work(finder, finder.hintObjectList.at(0)->Require<BoxCollider>(), [&] { return !finder.IsActive(); });
    Release();
  }

  // The script.

  /// Waits until the item's tray has arrived and it is the item's turn.
  void WaitForTurn(const Item& item) {
    const Node& tray = Level().khayDungCu->GetNode();
    WaitUntil(
        [&] { return item.CanInteract() && item.GetNode().IsUnder(tray) && Vec2(tray.LocalPosition()) == Vec2(0); });
  }

  /// Reports the task's instruments as done and back, without their work.
  void SkipTask(const ItemsCanInteract& task) {
    WaitForTurn(*task.items.front());
    for (const auto& item : task.items) {
      item->DisHint();
      item->SetInteract(false);
      PostEvent(*item, EventID::TaskDone);
    }
    Arrows::Instance->Hide();
    PostEvent(*task.items.back(), EventID::ItemCompeteReturn);
  }

  /// Skips the tasks before the one of the first `T`, from the first on, and waits for its turn.
  template <class T>
  T& SkipTo() {
    T& item = The<T>();
    for (const ItemsCanInteract& task : Level().itemsCanInteract) {
      if (item.GetNode().IsUnder(task.items.front()->GetNode())) break;
      SkipTask(task);
    }
    WaitForTurn(item);
    return item;
  }

  /// How often each event has been posted.
  std::map<EventID, int> posted_;
};

}  // namespace molarkit
