#pragma once

#include <vector>

#include "engine/core/math.h"

namespace molarkit {
class BoxCollider;
class Item;
}  // namespace molarkit

/// What a player sees in a level, and knows about its instruments. Nothing here changes the game.
namespace molarkit::playtest {

/// How an instrument is used once its tip is on a target.
enum class Technique {
  /// Held there until it has done its work.
  Hold,
  /// Held there, and also while it works by itself.
  HoldThrough,
  /// Moved on and off.
  Rub,
  /// Drawn over all of it.
  Sweep,
  /// Let go.
  Drop,
};

Technique TechniqueOf(const Item& item);

/// The items of the level that can be touched now, of use or not.
std::vector<Item*> ItemsInReach();
/// Those among them that have work to do.
std::vector<Item*> UsefulItems();
/// The items whose turn it is, within reach or not.
std::vector<Item*> AwaitedItems();

/// The point of the world that the item works with.
Vec2 TipOf(const Item& item);
/// What the item would work on now.
std::vector<BoxCollider*> TargetsOf(const Item& item);

}  // namespace molarkit::playtest
