/*
 * Scrubs away one kind of stain, passing each contact's wear to the shared base, which handles
 * progress, sparkle and completion.
 */
#include "game/instruments/toothbrush.h"

#include "game/treatment/mouth/tooth_mark.h"

namespace molarkit {

int BanChai::Workload() const { return Goal() * VetBan::kBrushing.Steps(); }

void BanChai::PickUp() {
  Log::Info("acctive:{} name:{}", Log::Flag(active_), GetNode().name);
  WearInstrument::PickUp();
}

bool BanChai::OnCollide(Node& target) {
  auto* stain = target.Get<VetBan>();
  if (!stain || stain->toothBan != ToothBan::BuaRang) return false;
  const Wear wear = stain->RemoveBan();
  Apply(wear, target, stain->tooth.Get());
  // With soundRunsOut set, StopWork leaves the loop playing, so a finished stain has to cut it
  // here.
  if (wear.finished) StopLoop();
  return true;
}

void BanChai::StartWork() {
  WearInstrument::StartWork();
  bubbleTf->Show();
  MoveMotionRender();
}

void BanChai::StopWork() {
  WearInstrument::StopWork();
  StopMotionRender();
}

}  // namespace molarkit
