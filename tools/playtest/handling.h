#pragma once

#include <limits>

#include "engine/core/ref.h"
#include "playtest/finger.h"

namespace molarkit {
class Item;
}

namespace molarkit::playtest {

/// How well an instrument is handled from picking it up to letting it go. The defaults are those of a calm adult.
struct Handling {
  static constexpr float kNever = std::numeric_limits<float>::infinity();

  /// Seconds before reaching for it, and before moving on from a target that is done.
  float beat = 0.4f;
  float reaction = 0.3f;
  float speed = Finger::kCalmSpeed;
  /// How far beside its target the tip is brought, in units.
  Vec2 miss{0};

  // Reasons to let go before the work is done: the seconds since it was picked up, those since it began to work by
  // itself, and the share of the task that is done.
  float letGoAfter = 30;
  float letGoIntoAct = kNever;
  float letGoAtProgress = kNever;
};

/// Picks the item up, brings its tip to one target after another, and lets it go.
void Use(Stage& stage, Finger& finger, const Ref<Item>& item, const Handling& handling = {});

}  // namespace molarkit::playtest
