#include "playtest/handling.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/draw/camera.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "game/treatment/item.h"
#include "game/ui/level_panel.h"
#include "playtest/sight.h"
#include "playtest/stage.h"

namespace molarkit::playtest {
namespace {

/// In units.
constexpr float kOnTarget = 0.1f;
constexpr float kRubReach = 1.2f;
constexpr float kRubsPerSecond = 1.5f;
constexpr int kSweepRows = 8;
/// A stroke is slower than a hand that only travels.
constexpr float kSweepPace = 0.5f;

/// Leads the tip of a held item over its targets.
class Aim {
 public:
  explicit Aim(const Item& item) : item_(item), technique_(TechniqueOf(item)) {}

  /// Takes the nearest target. False when none is left.
  bool Choose() {
    const std::vector<BoxCollider*> targets = TargetsOf(item_);
    const auto distance = [tip = TipOf(item_)](const auto* each) { return Distance(tip, each->Bounds().Centre()); };
    if (!targets.empty()) target_ = std::ranges::min(targets, {}, distance);
    return !targets.empty();
  }

  bool HasTarget() const { return std::ranges::count(TargetsOf(item_), target_.Get()) > 0; }

  bool IsOver(Vec2 tip) const { return target_->Contains(tip); }

  /// Where in the world the tip should be now.
  Vec2 Next(Vec2 tip, double seconds) {
    const Rect bounds = target_->Bounds();
    if (technique_ == Technique::Sweep) return Sweep(bounds, tip);
    if (technique_ != Technique::Rub) return bounds.Centre();
    return bounds.Centre() + Vec2(0, kRubReach * std::sin(seconds * kRubsPerSecond * 2 * std::numbers::pi));
  }

 private:
  /// To and fro from the top down, and then again between the rows of the last pass.
  Vec2 Sweep(const Rect& bounds, Vec2 tip) {
    constexpr float kMargin = 0.05f, kShiftPerPass = 0.618f;
    // A stroke ends where the tip comes to rest, be that at its end or at the edge of the finger's reach.
    if (Distance(std::exchange(lastTip_, tip), tip) < kOnTarget / 10) ++stroke_;
    const float shift = std::fmod(0.5f + kShiftPerPass * static_cast<float>(stroke_ / kSweepRows), 1.0f);
    const float down = (static_cast<float>(stroke_ % kSweepRows) + shift) / kSweepRows;
    return bounds.min + bounds.size * Vec2(stroke_ % 2 ? kMargin : 1 - kMargin, 1 - down);
  }

  const Item& item_;
  Technique technique_;
  Ref<BoxCollider> target_;
  int stroke_ = 0;
  Vec2 lastTip_{0};
};

void Work(Stage& stage, Finger& finger, const Ref<Item>& item, const Handling& handling) {
  const Technique technique = TechniqueOf(*item);
  const double start = stage.Now();
  double lastInHand = start;
  Aim aim(*item);
  double lastOnTarget = -Handling::kNever;
  while (item && item->IsLive() && item->IsDown() && item->CanInteract() && Input::IsHeld()) {
    const double held = stage.Now() - start;
    if (held > handling.letGoAfter || LevelPanel::instance->TaskProgress() >= handling.letGoAtProgress) return;
    if (!item->IsActive()) {
      if (technique != Technique::HoldThrough || stage.Now() - lastInHand > handling.letGoIntoAct) return;
      stage.Step();
      continue;
    }
    lastInHand = stage.Now();
    if (!aim.HasTarget() && stage.Now() - lastOnTarget < handling.reaction) {
      stage.Step();
      continue;
    }
    if (!aim.HasTarget() && !aim.Choose()) return;
    lastOnTarget = stage.Now();
    const Vec2 tip = TipOf(*item);
    const Vec2 way = aim.Next(tip, held) + handling.miss - tip;
    if (technique == Technique::Sweep && aim.IsOver(tip)) finger.speed = handling.speed * kSweepPace;
    if (technique == Technique::Drop && Length(way) < kOnTarget) return;
    const Vec2 before = finger.Position();
    finger.StepTowards(Camera::Main()->WorldToScreen(Camera::Main()->ScreenToWorld(before) + way), EasyReach());
    if (technique == Technique::Drop && finger.Position() == before) return;
  }
}

}  // namespace

void Use(Stage& stage, Finger& finger, const Ref<Item>& item, const Handling& handling) {
  const Ref<Node> node = item->GetNode();
  stage.Wait(handling.beat);
  finger.speed = handling.speed;
  if (finger.PressOn(node, EasyReach()) && item) {
    Work(stage, finger, item, handling);
    stage.Wait(handling.reaction);
    finger.Release();
  }
  finger.speed = Finger::kCalmSpeed;
}

}  // namespace molarkit::playtest
