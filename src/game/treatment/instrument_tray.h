#pragma once

#include "game/treatment/item.h"
#include "game/treatment/sliding_table.h"

namespace molarkit {

/// The instrument tray.
class KhayDungCu final : public SlidingTable {
 public:
  /// The layouts for 1, 2, 3, 4 and 12 instruments, and three more for 2. The children of each are its slots.
  Ref<Node> oneTf, list2Tfs, list3Tfs, list4Tfs, list12Tfs, list22Tfs, list23Tfs, list24Tfs;

  /// Lays the instruments out and slides in; `id` picks among the layouts for two. Without a layout for that many it
  /// logs an error and stays where it is.
  void GoIn(const Items& items, int id, Action comp);
  /// Slides out after a moment, and puts its instruments away.
  void GoOut(Action comp);

 private:
  Node* LayoutFor(size_t count, int id) const;

  Items curItems_;
};

}  // namespace molarkit
