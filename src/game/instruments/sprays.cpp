/*
 * Drives two sprays in different rhythms. The gum spray wears the wound on contact. The breath
 * spray starts a clip on contact, and thins the cloud when that clip ends.
 */
#include "game/instruments/sprays.h"

#include "game/treatment/arrows.h"
#include "game/treatment/mouth/bad_breath.h"
#include "game/treatment/mouth/gum_wound.h"

namespace molarkit {

int BinhXitLoi::Workload() const { return VetViemLoi::kHealing.Steps(); }

bool BinhXitLoi::OnCollide(Node& target) {
  auto* wound = target.Get<VetViemLoi>();
  return wound && Apply(wound->LamMoVetViem(), *wound->centerPoint, nullptr);
}

void BinhXitHoiMieng::ActiveGame() {
  Instrument::ActiveGame();
  hoiMiengCnt_ = 0;
}

int BinhXitHoiMieng::Workload() const {
  int puffs = 0;
  for (const auto& cloud : hintObjectList) puffs += cloud->Require<HoiMieng>().PuffsLeft();
  return puffs;
}

bool BinhXitHoiMieng::OnCollide(Node& target) {
  auto* cloud = target.Get<HoiMieng>();
  if (!cloud || cloud->doneXit) return false;
  curHoiMieng_ = cloud;
  PlayOnce(ACTION_ANIM);
  return true;
}

void BinhXitHoiMieng::OnClipComplete(std::string_view clip) {
  if (clip != ACTION_ANIM) return;
  PlayLoop(SoundType::BinhXitLoi, 0.7f);
  PlayIdle();
  const Wear wear = curHoiMieng_->LamMo();
  // Puffs feed the progress and clouds end the task: two clouds of three puffs give a Workload of
  // 6, and FinishTask comes when hoiMiengCnt_ reaches hoiMiengTotal, 2.
  CountProgress();
  if (!wear.finished) return;

  Sparkle(*curHoiMieng_->centerPoint);
  curHoiMieng_->doneXit = true;
  // Only the working list shrinks; Workload still walks the full hintObjectList.
  std::erase(hintObjectListTmp_, &curHoiMieng_->GetNode());
  Arrows::Instance->Hide();
  if (++hoiMiengCnt_ == hoiMiengTotal) FinishTask();
}

void BinhXitHoiMieng::OnCompleteReturn() {
  PlayIdle();
  Instrument::OnCompleteReturn();
}

}  // namespace molarkit
