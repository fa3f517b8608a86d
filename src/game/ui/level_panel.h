#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace molarkit {

class Button;
class EndGamePanel;
class Image;
class Label;
class Sprite;

/// The HUD of a level: the current task with its bar, the clock, and the button that abandons the level.
class LevelPanel final : public Component {
 public:
  /// What the clock starts from.
  static constexpr int kLevelSeconds = 300;

  static inline Ref<LevelPanel> instance;

  Ref<Image> processImg;
  Ref<Image> currentTaskImg;
  Ref<Button> backBtn;
  Ref<EndGamePanel> endGamePanel;
  /// The dial. Its parent is the whole clock.
  Ref<Image> clockColor;
  const Sprite* clockGreen = nullptr;
  const Sprite* clockOrange = nullptr;
  const Sprite* clockYellow = nullptr;
  Ref<Label> timePlayTxt;
  /// The frame round the task's icon and bar.
  Ref<Node> processItem;
  /// The particle systems under it play when the bar is full.
  Ref<Node> completeProcessPs;

  /// The player has abandoned the level, and nothing of it may run any more. At most once a level.
  Signal<> onLeave;

  /// Prepares for a new level, with a full clock.
  void ActiveGame();

  /// Shows a new task, which is done at a progress of `max`.
  void ReloadTask(const Sprite* sp, int max);
  void UpdateTask(int process);
  /// Moves the bar to that share.
  void UpdateProcessTaskSlider(float newValue);
  /// Empties the bar and takes the icon away, a moment later.
  void ClearTask();

  /// The share of the bar that is drawn now.
  float TaskFill() const;
  /// The share that the bar shows or is on its way to. It exceeds 1 when a task reports too much.
  float TaskProgress() const { return progress_; }
  /// Null between tasks.
  const Sprite* TaskIcon() const;

  void SetUpClockColor();
  /// Counts down from the time that is left. Running out of it ends nothing.
  void StartTimer();
  void StopTimer() { timeCountCo_.Stop(); }

  /// Clears the screen for the patient's cheer, and then opens the result.
  void HideUiOnCompleteLevel();
  /// The way home from an unfinished level.
  void Back();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { CancelPendingCalls(); }
  void OnBackClicked();

  Routine CountDown();
  void ShowClock();
  void ShowControls(bool shown);
  void ResetTask();
  void CancelPendingCalls();

  int maxValue_ = 0;
  float progress_ = 0;
  bool leaving_ = false;
  RoutineHandle timeCountCo_;
  Tween barTween_;
  Tween pendingClear_;
  Tween pendingResult_;
};

}  // namespace molarkit
