/*
 * Hands out slots on a tray that slides in and out. GoIn chooses the set of slots, so it has to
 * come before GetPosTf and before a GoOut with `complete`.
 */
#include "game/treatment/waste_tray.h"

#include "engine/scene/node.h"
#include "game/data/sound_manager.h"

namespace molarkit {

void KhayDungRac::ActiveGame() {
  SlidingTable::ActiveGame();
  id_ = 0;
}

void KhayDungRac::GoIn(Action comp, int t) {
  curPosTf_ = t == kWideSlots ? posTfs : posTfs2;
  arrow->SetActive(true);
  if (Vec2(GetNode().LocalPosition()) != Vec2(0)) SlideIn().OnComplete(std::move(comp));
}

Node& KhayDungRac::GetPosTf() {
  arrow->SetActive(false);
  // Wraps round: three slots give 0, 1, 2 and then 0.
  if (id_ >= curPosTf_->ChildCount()) id_ = 0;
  return curPosTf_->Child(id_++);
}

void KhayDungRac::GoOut(Action comp, float delay, bool complete) {
  SlideOut()
      .SetDelay(delay)
      .OnStart([] { SoundManager::Instance->PlaySound(SoundType::KhayDungRacHide); })
      .OnComplete([this, comp, complete] {
        // Runs before the emptying, so the callback still finds the waste shown.
        if (comp) comp();
        if (!complete) return;
        id_ = 0;
        for (const Node* slot : curPosTf_->Children()) {
          for (Node* waste : slot->Children()) waste->SetActive(false);
        }
      });
}

}  // namespace molarkit
