/*
 * Runs the x-ray scan, from the machine sliding in to the cut to the tooth's close-up. The probe's
 * trigger shows the hidden spot while they overlap, and an accepted contact of the probe ends the
 * search. The find posts its progress at once, but the report that moves the level on is left
 * until the blur goes out.
 */
#include "game/instruments/xray.h"

#include "engine/animation/animator.h"
#include "engine/physics/box_collider.h"
#include "game/data/event_bus.h"
#include "game/data/sound_manager.h"
#include "game/treatment/mouth/gum_points.h"
#include "game/ui/panel_manager.h"

namespace molarkit {

void Xray::Setup(Ref<IXray> iph) {
  phatHien_ = std::move(iph);
  ActiveGame();
  StartGame();
  SetInteract(true);
  animator->SetEnabled(false);
}

void Xray::StartGame() {
  // found_ is never cleared, so neither a later start nor a guide request revives a probe that has
  // done its work.
  if (!found_) Item::StartGame();
}

void Xray::ShowGuide() {
  if (!found_) Item::ShowGuide();
}

void Xray::GoIn() {
  animator->SetEnabled(false);
  SetInteract(true);
  ShowGuide();
  diemViemLoi->StartGame();
}

void Xray::SetDiemViemLoi(DiemViemLoi& d) {
  diemViemLoi = d;
  SetHintObjectList({d.GetNode()});
}

void Xray::PickUp() {
  Item::PickUp();
  animator->SetEnabled(true);
}

void Xray::Reveal(const BoxCollider& other, bool show) {
  const Node& node = other.GetNode();
  Log::Info("{}", node.name);
  if (node.name != collideTag) return;
  node.Require<DiemViemLoi>().Show(show);
  if (show) SoundManager::Instance->PlaySound(SoundType::Xray);
}

bool Xray::OnCollide(Node&) {
  found_ = true;
  active_ = false;
  PostEvent(*this, EventID::UpdateTaskProcess, 1);
  animator->SetTrigger(kFound);
  tween::After(*this, 2.2f, [this] { CutToCloseUp(); });
  return true;
}

void Xray::CutToCloseUp() {
  constexpr float kSeconds = 1, kHoldSeconds = 0.2f;
  const auto report = WhileAlive(*this, [this] { PostEvent(*this, EventID::ItemCompeteReturn); });
  // Holds the level itself instead of going through this, so the swap doesn't depend on the probe;
  // only the report does.
  const auto atFullBlur = [level = phatHien_, report] {
    if (level) level->ShowToothDetail();
    PanelManager::instance->BlurOut(report, kSeconds, kHoldSeconds);
  };
  PanelManager::instance->BlurIn(atFullBlur, kSeconds, kHoldSeconds);
}

void Xray::OnCompleteReturn() {
  animator->SetEnabled(false);
  Item::OnCompleteReturn();
}

void Scanner::ActiveGame() {
  SlidingTable::ActiveGame();
  canShow = false;
}

void Scanner::StartGame() {
  // Levels check this flag when a report arrives, to know whether the scan has begun.
  canShow = true;
  SlideIn();
  xray->GoIn();
}

}  // namespace molarkit
