/*
 * Runs an injection as a chain of animation steps. OnCollide locks the tip onto the point, then an
 * animator flag leads to TiemAnimEvent and the ACTION clip. A lower point goes on through
 * kOutLower and DoneTiemDuoiAnimEvent to REFILL, an upper one straight there. The end of REFILL
 * unlocks the syringe.
 */
#include "game/instruments/syringe.h"

#include "engine/animation/animator.h"
#include "game/treatment/mouth/gum_points.h"

namespace molarkit {

void KimTiemTe::SetDiemTiem(const std::vector<Ref<DiemTiem>>& points) {
  diemTiemList.clear();
  for (const auto& each : points) diemTiemList.push_back(each->GetNode());
  SetHintObjectList(diemTiemList);
}

// A list that was set wins over the children of diemTiemsTf; with neither, the result is empty.
Nodes KimTiemTe::Points() const {
  if (!diemTiemList.empty() || !diemTiemsTf) return diemTiemList;
  const auto children = diemTiemsTf->Children();
  return {children.begin(), children.end()};
}

void KimTiemTe::ShowGuide() {
  Instrument::ShowGuide();
  if (diemTiem_) return;  // A point that has had its injection must not come back.
  for (const auto& each : Points()) each->Require<DiemTiem>().StartGame();
}

bool KimTiemTe::OnCollide(Node& target) {
  if (!target.Get<DiemTiem>()) return false;
  diemTiem_ = target.Get<DiemTiem>();
  diemTiem_->Hide();
  LockOnto(target, 0.4f).OnComplete([this] { animator->SetBool(diemTiem_->isDuoi ? kInLower : kInUpper, true); });
  return true;
}

void KimTiemTe::TiemAnimEvent() {
  PlaySound(SoundType::KimTiemTe, 0.7f);
  animator->SetBool(kInLower, false);
  animator->SetBool(kInUpper, false);
  PlayOnce(ACTION, animTiemTimeScale);
}

void KimTiemTe::DoneTiemDuoiAnimEvent() {
  animator->SetBool(kOutLower, false);
  PlayOnce(REFILL);
}

void KimTiemTe::OnClipComplete(std::string_view clip) {
  if (clip == ACTION) {
    Sparkle(*child);
    // Counted before the refill, while the syringe is still locked.
    if (CountProgress() == Workload()) FinishTask();
    diemTiem_->isDuoi ? animator->SetBool(kOutLower, true) : PlayOnce(REFILL);
  } else if (clip == REFILL) {
    Unlock();
    PlayIdle();
  }
}

}  // namespace molarkit
