/*
 * Drives the HUD through a level: ActiveGame resets task and clock, StartTimer counts down, and
 * ReloadTask, UpdateTask and ClearTask move the bar. The level ends either in
 * HideUiOnCompleteLevel, which opens the result after a delay, or in Back, which goes home.
 * Delayed steps are kept in handles so that leaving or disabling the panel can cancel them. Once
 * `leaving_` is set, neither the timer nor the result can be started until the panel is enabled
 * again.
 */
#include "game/ui/level_panel.h"

#include "base/ads/ads_manager.h"
#include "engine/animation/particle_system.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/data/real_time_data.h"
#include "game/ui/click.h"
#include "game/ui/end_game_panel.h"
#include "game/ui/level_exit.h"
#include "services/firebase_manager.h"

namespace molarkit {
namespace {

/// The dial stays full until this much is left.
constexpr float kDialSeconds = 90;
constexpr int kTicksInMinute = 60;

constexpr float kBarSeconds = 0.2f;
constexpr float kClearDelay = 0.3f;
constexpr float kResultDelay = 4;

/// How the icon of a new task wobbles.
constexpr Vec2 kPunch{-0.3f};
constexpr float kPunchSeconds = 2, kPunchElasticity = 0.3f;
constexpr int kPunchVibrato = 3;

}  // namespace

void LevelPanel::OnCreate() {
  instance = this;
  backBtn->onClick.Connect(*this, [this] { OnBackClicked(); });
}

void LevelPanel::OnEnable() {
  leaving_ = false;
  ResetTask();  // That of an abandoned level is still up.
}

void LevelPanel::ActiveGame() {
  ResetTask();
  ShowControls(true);
  RealTimeData::CompleteLevelTime = kLevelSeconds;
  ShowClock();
}

void LevelPanel::ReloadTask(const Sprite* sp, int max) {
  // A clear still pending from the task before would empty the bar and hide the icon of the new
  // one.
  pendingClear_.Kill();
  maxValue_ = max;
  processImg->fillAmount = 0;
  UpdateProcessTaskSlider(0);

  currentTaskImg->sprite = sp;
  currentTaskImg->SetNativeSize();
  currentTaskImg->SetEnabled(sp != nullptr);
  Node& icon = currentTaskImg->GetNode();
  tween::Complete(icon);  // A punch that began in the middle of another would never return to full size.
  tween::PunchScale(icon, kPunch, kPunchSeconds, kPunchVibrato, kPunchElasticity);
  SoundManager::Instance->PlaySound(SoundType::Helper);
}

void LevelPanel::UpdateTask(int process) {
  // No task has been loaded yet, or it came with a maximum of 0, and there is nothing to divide
  // by. Otherwise a process of 3 with a maximum of 4 moves the bar to 0.75.
  if (maxValue_ == 0) return Log::Error("may be maxValue is 0");
  UpdateProcessTaskSlider(static_cast<float>(process) / static_cast<float>(maxValue_));
}

void LevelPanel::UpdateProcessTaskSlider(float newValue) {
  progress_ = newValue;
  // The old move is finished first, so that two tweens never write the fill at once and the new
  // one starts from where the old one was heading.
  barTween_.Complete();
  barTween_ = tween::Field(*processImg, processImg->fillAmount, newValue, kBarSeconds);
  // Each call with a share of 1 or more plays the particles, so progress reported beyond the
  // maximum plays them again.
  if (newValue < 1) return;
  for (ParticleSystem* particles : completeProcessPs->GetAllBelow<ParticleSystem>()) particles->Play();
}

// The delay of 0.3 seconds outlasts the bar's move of 0.2, so a bar that has just been filled is
// seen full before it empties. A second call starts the wait again.
void LevelPanel::ClearTask() {
  pendingClear_.Kill();
  pendingClear_ = tween::After(*this, kClearDelay, [this] {
    UpdateProcessTaskSlider(0);
    currentTaskImg->SetEnabled(false);
  });
  pendingClear_.Unscaled();
}

float LevelPanel::TaskFill() const { return processImg->fillAmount; }

const Sprite* LevelPanel::TaskIcon() const { return currentTaskImg->IsEnabled() ? currentTaskImg->sprite : nullptr; }

void LevelPanel::ResetTask() {
  // Killed rather than completed, since completing would move the bar to its old target, and a
  // tween left running would overwrite the 0.
  barTween_.Kill();
  processImg->fillAmount = progress_ = 0;
  currentTaskImg->SetEnabled(false);
}

void LevelPanel::SetUpClockColor() {
  // Ordered by stars, from 1 to 3, so the dial's colour tells what finishing now would earn. With
  // 45 seconds left StarsFor gives 2, which picks index 1, yellow.
  const Sprite* const byStars[] = {clockOrange, clockYellow, clockGreen};
  clockColor->sprite = byStars[StarsFor(RealTimeData::CompleteLevelTime) - 1];
}

void LevelPanel::StartTimer() {
  // A second countdown beside the first would take two seconds off the clock in each second.
  StopTimer();
  if (!leaving_) timeCountCo_ = StartRoutine(CountDown());
}

Routine LevelPanel::CountDown() {
  // `ticks` counts the seconds of this run and not the clock, so a timer that is stopped and
  // started again needs another 60 seconds to send the event.
  for (int ticks = 1; RealTimeData::CompleteLevelTime > 0; ++ticks) {
    co_await Seconds(1);
    --RealTimeData::CompleteLevelTime;
    ShowClock();
    if (ticks == kTicksInMinute) FirebaseManager::LogEvent("x_playtime_1min");
  }
}

void LevelPanel::ShowClock() {
  timePlayTxt->SetText(fmt::format("{}s", RealTimeData::CompleteLevelTime));
  SetUpClockColor();
  // The full 300 seconds give 3.33, which is cut to 1, and 45 seconds give half a dial.
  clockColor->fillAmount = std::min(static_cast<float>(RealTimeData::CompleteLevelTime) / kDialSeconds, 1.0f);
}

void LevelPanel::ShowControls(bool shown) {
  backBtn->GetNode().SetActive(shown);
  processItem->SetActive(shown);
  clockColor->GetNode().Parent()->SetActive(shown);
}

void LevelPanel::HideUiOnCompleteLevel() {
  // A repeated call during the 4 seconds of waiting would schedule the result a second time.
  if (leaving_ || pendingResult_.IsPlaying()) return;
  ShowControls(false);
  pendingResult_ = tween::After(*this, kResultDelay, [this] {
    RealTimeData::IsShowingEndGamePanel = true;
    endGamePanel->GetNode().SetActive(true);
  });
  pendingResult_.Unscaled();
}

void LevelPanel::OnBackClicked() {
  // Back has the same check, but it comes after the report: a second tap during the fade would
  // count the level again.
  if (leaving_) return;
  LogLevelAbandoned();
  AdsManager::ShowInterstitial({}, "InGame", "Back", false);
  PlayClick();
  Back();
}

void LevelPanel::Back() {
  // Sets the flag and tests its old value in one step, so only the first call goes on.
  if (std::exchange(leaving_, true)) return;
  // The panel stays active until the veil is opaque, so the cancelling in OnDisable would come too
  // late, and a result could still open during the fade.
  CancelPendingCalls();
  GoHome(WhileAlive(*this, [this] {
    ShowControls(false);
    GetNode().SetActive(false);
  }));
  onLeave.Emit();
}

void LevelPanel::CancelPendingCalls() {
  StopTimer();
  pendingClear_.Kill();
  pendingResult_.Kill();
}

}  // namespace molarkit
