/*
 * Docks the tube in the mouth and later undocks it. OnCollide closes the drop zone, posts TaskDone
 * and starts a hop; landing hangs the tube on tooth and posts the return event. GoOut gives it
 * back to its first parent and slides it home.
 */
#include "game/instruments/suction_tube.h"

#include <algorithm>

#include "engine/animation/skeleton.h"
#include "game/data/event_bus.h"
#include "game/treatment/arrows.h"
#include "game/treatment/hop.h"
#include "game/treatment/sorting_order.h"

namespace molarkit {

void OngHut::OnCreate() {
  Instrument::OnCreate();
  firstParent_ = GetNode().Parent();
  startLocalPos_ = GetNode().LocalPosition();
}

void OngHut::ActiveGame() {
  Instrument::ActiveGame();
  GetNode().SetLocalPosition(startLocalPos_);
  ongHutCollide->SetActive(false);
}

void OngHut::StartGame() {
  Instrument::StartGame();
  ongHutCollide->SetActive(true);
  canInteract_ = true;
  ShowGuide();
}

bool OngHut::OnCollide(Node&) {
  const Vec2 place = posTg->Position();
  // The height passed is at least 1 above the place and 0.5 above the tube: for 2 and 3 it is 3.5.
  Hop(GetNode(), place, std::max(place.y + 1, GetNode().Position().y + 0.5f), 0.5f, Ease::Linear).OnComplete([this] {
    GetNode().SetParent(*tooth);
    anim->Play(ACTION_ANIM, /*loop=*/true);
    anim->order = order::kWorkingTube;
    Sparkle(*posTg);
    PostEvent(*this, EventID::ItemCompeteReturn);
  });
  ongHutCollide->SetActive(false);
  CountProgress();
  PostEvent(*this, EventID::TaskDone);
  toothTargetsTmp_.clear();
  Arrows::Instance->Hide();
  active_ = false;
  return true;
}

void OngHut::GoOut() {
  // startLocalPos_ is relative to the first parent, so the parent comes first.
  GetNode().SetParent(*firstParent_);
  tween::LocalMove(GetNode(), startLocalPos_, 0.9f);
}

}  // namespace molarkit
