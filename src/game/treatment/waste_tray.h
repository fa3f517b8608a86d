#pragma once

#include "game/treatment/sliding_table.h"

namespace molarkit {

/// The waste tray, where stuck food, pulled teeth and soiled cotton go.
class KhayDungRac final : public SlidingTable {
 public:
  static constexpr int kWideSlots = 1, kNarrowSlots = 2;

  /// The wide and the narrow set of slots, as children.
  Ref<Node> posTfs, posTfs2;
  /// Points at the tray while something is being carried to it.
  Ref<Node> arrow;

  void ActiveGame() override;
  /// Comes in, with the set of slots `t`, and asks for a load. `comp` is called only when it had to move.
  void GoIn(Action comp, int t);
  /// The next slot, round and round.
  Node& GetPosTf();
  /// With `complete` it is emptied once it is out.
  void GoOut(Action comp = {}, float delay = 0.7f, bool complete = true);

 private:
  Ref<Node> curPosTf_;
  int id_ = 0;
};

}  // namespace molarkit
