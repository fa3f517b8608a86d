/*
 * Cuts at most once every 0.25 wall seconds; the last cut finishes the task, but the return is
 * reported after BiRach's callback, by OnComplete or by OnCompleteReturn.
 */
#include "game/instruments/lancet.h"

#include "game/treatment/mouth/gum_wound.h"

namespace molarkit {

void DaoRachLoi::ActiveGame() {
  Instrument::ActiveGame();
  doneRachMu_ = false;
}

void DaoRachLoi::ShowGuide() {
  Instrument::ShowGuide();
  vetViemLoi->StartGame();
}

int DaoRachLoi::Workload() const { return VetViemLoi::kCuts; }

bool DaoRachLoi::OnCollide(Node&) {
  constexpr double kSecondsBetweenCuts = 0.25;
  if (Time::WallSecondsSince(collideDt_) < kSecondsBetweenCuts) return false;
  collideDt_ = Time::Wall();
  PlaySound(SoundType::KhoanLoSau1, 0.7f);
  const bool opened = vetViemLoi->BiRach(WhileAlive(*this, [this] { OnComplete(); }));
  CountProgress();
  if (opened) {
    Sparkle(*vetViemLoi->centerPoint);
    FinishTask();
    StopMotionRender();
  } else {
    MoveMotionRender();
  }
  return true;
}

void DaoRachLoi::OnComplete() {
  doneRachMu_ = true;
  if (!isDown_) ReportReturned();
}

void DaoRachLoi::OnTouchUp() {
  Instrument::OnTouchUp();
  StopMotionRender();
}

// Skips Instrument's version, which tests done_: the last cut sets that before the callback, so
// the report would come too early.
void DaoRachLoi::OnCompleteReturn() {
  Item::OnCompleteReturn();
  if (doneRachMu_) ReportReturned();
}

}  // namespace molarkit
