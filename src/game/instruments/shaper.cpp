/*
 * Makes a stroke on a chipped tooth when the tool is armed, 0.25 seconds have passed and it has
 * moved 0.2 from the last stroke. A stroke disarms it, and NotCollide or a touch-up arms it again.
 * TaoHinh's callback, OnStroke, then reports progress and finishes the task at the last tooth.
 */
#include "game/instruments/shaper.h"

#include "game/treatment/mouth/chipped_tooth.h"

namespace molarkit {
namespace {

constexpr double kSecondsBetweenStrokes = 0.25;
constexpr float kShortestStroke = 0.2f;

}  // namespace

void DungCuTaoHinh::ActiveGame() {
  Instrument::ActiveGame();
  shapedTeeth_ = 0;
  armed_ = true;
  collideDt_ = Time::Wall();
}

int DungCuTaoHinh::Workload() const { return RangMe::kPerLevel; }

// A tooth that is shaped already is refused first, so that crossing it does not use up the stroke for its neighbour.
bool DungCuTaoHinh::OnCollide(Node& target) {
  auto* chip = target.Get<RangMe>();
  if (!chip || chip->doneTaoHinh) return false;
  const Vec2 position = GetNode().Position();
  if (!armed_ || Time::WallSecondsSince(collideDt_) < kSecondsBetweenStrokes ||
      Distance(position, prevPos_) < kShortestStroke) {
    return true;
  }
  Log::Info("OnCollide");
  collideDt_ = Time::Wall();
  prevPos_ = position;
  armed_ = false;
  chip->TaoHinh(WhileAlive(*this, [this, chip] { OnStroke(*chip); }));
  PlayLoop(SoundType::MayXitMangBam);
  // Killing the earlier timer first keeps it from cutting off the sound of this stroke.
  stopSound_.Kill();
  stopSound_ = tween::After(*this, 0.1f, StopLoop);
  return true;
}

void DungCuTaoHinh::OnStroke(const RangMe& chip) {
  // The count goes up inside the log call, so this line also reports progress.
  Log::Info("count:{}", CountProgress());
  if (!chip.doneTaoHinh) return;
  std::erase(hintObjectListTmp_, &chip.GetNode());
  CheckDragHint();
  Sparkle(chip.GetNode());
  Log::Info("rangMangBamCnt:{}", ++shapedTeeth_);
  if (shapedTeeth_ == RangMe::kPerLevel) FinishTask();
}

void DungCuTaoHinh::OnTouchUp() {
  Instrument::OnTouchUp();
  StopLoop();
  stopSound_.Kill();
  armed_ = true;
}

}  // namespace molarkit
