#pragma once

#include "game/treatment/item.h"

namespace molarkit {

/// The hint of several like pieces: one pulses at a time, and the pulse moves on to another, picked at random.
class WanderingHint {
 public:
  /// Picks among the `pieces` that are at rest, and picks none while one of them is held. With `isFirst`, a piece that
  /// has the hint keeps it. Returns the piece that was picked, if any.
  Item* MoveOn(const Items& pieces, bool isFirst = false);
  /// Gives the hint to this piece.
  void MoveTo(Item& piece);
  void Stop();

 private:
  Ref<Item> current_;
};

/// A list of some kind of item as plain `Items`.
template <class T>
Items AsItems(const std::vector<Ref<T>>& pieces) {
  return {pieces.begin(), pieces.end()};
}

}  // namespace molarkit
