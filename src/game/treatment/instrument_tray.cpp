/*
 * Places the instruments on the slots of a fitting layout before the tray slides in, and remembers
 * them in curItems_ so that GoOut can switch them off once the tray is out.
 */
#include "game/treatment/instrument_tray.h"

#include <array>

#include "game/data/sound_manager.h"
#include "game/instruments/brackets.h"
#include "game/instruments/suction_tube.h"
#include "game/treatment/replacement_teeth.h"

namespace molarkit {

Node* KhayDungCu::LayoutFor(size_t count, int id) const {
  // Two instruments with id 2 get list23Tfs; with id 0 they fall through to the loop, which finds
  // list2Tfs by its two children.
  if (count == 2 && id >= 1 && id <= 3) return std::array{list22Tfs, list23Tfs, list24Tfs}[id - 1].Get();
  for (const auto& layout : {oneTf, list2Tfs, list3Tfs, list4Tfs, list12Tfs}) {
    if (layout && static_cast<size_t>(layout->ChildCount()) == count) return layout.Get();
  }
  return nullptr;
}

void KhayDungCu::GoIn(const Items& items, int id, Action comp) {
  const Node* layout = LayoutFor(items.size(), id);
  if (!layout) return Log::Error("{}: a tray holds 1, 2, 3, 4 or 12 instruments, not {}", Path(), items.size());

  curItems_ = items;
  int slots = 0;
  for (const auto& item : items) {
    Node& node = item->GetNode();
    Node& slot = layout->Child(slots++);
    item->DisHint();  // A hint that began in the wings would put it back there.
    node.SetParent(GetNode());
    if (const auto* tooth = node.Get<ToothSource>()) {
      // Puts the tooth's centre on the slot, not its origin: an origin at 3, a centre at 5 and a
      // slot at 10 give 8, and the centre lands on 10.
      node.SetPosition(Vec2(node.Position() + slot.Position() - tooth->centerPoint->Position()));
    } else {
      node.SetPosition(slot.Position());
      item->SetStartPos(slot);
    }
    // These stay in the mouth when the tray leaves.
    if (node.Get<ToothSource>() || node.Get<NiengRang>()) curItems_.clear();
  }
  SlideIn().OnComplete(std::move(comp));
  SoundManager::Instance->PlaySound(SoundType::TableShow);
}

void KhayDungCu::GoOut(Action comp) {
  SlideOut()
      .SetDelay(0.3f)
      .OnStart([] { SoundManager::Instance->PlaySound(SoundType::TableHide); })
      .OnComplete([this, comp] {
        // Only an instrument with an OngHut stays switched on.
        for (const auto& item : curItems_) item->GetNode().SetActive(item->GetNode().Get<OngHut>() != nullptr);
        if (comp) comp();
      });
}

}  // namespace molarkit
