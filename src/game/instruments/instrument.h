#pragma once

#include <string_view>

#include "game/data/sound_type.h"
#include "game/treatment/item.h"

namespace molarkit {

class Skeleton;

/// An item with a task of its own. It turns in the hand, counts its work, and reports when it is done and back.
class Instrument : public Item {
 public:
  static constexpr std::string_view IDLE_ANIM = "Idle", ACTION_ANIM = "Action", REFILL = "Refill";

  /// Its moving parts, where it has any.
  Ref<Skeleton> anim;
  /// The working tip.
  Ref<Node> point;

  void ActiveGame() override;

 protected:
  void PickUp() override;
  void OnCompleteReturn() override;
  /// A clip of `anim` has ended.
  virtual void OnClipComplete(std::string_view /*clip*/) {}

  /// At normal speed.
  void PlayIdle();
  /// Once, and `timeScale` times as fast.
  void PlayOnce(std::string_view clip, float timeScale = 1);
  static void PlaySound(SoundType sound, float volume = 1);
  static void PlayLoop(SoundType sound, float volume = 1);
  static void StopLoop();
  static void Sparkle(const Node& at);

  /// Adds a unit of progress, and returns how many there are now.
  int CountProgress();
  void ReportProgress(int progress);
  /// The last target is done.
  void FinishTask();
  /// Hands the tray on, once.
  void ReportReturned();

  /// Stops following the finger, and moves so that the tip lands on `target`.
  Tween LockOnto(const Node& target, float seconds);
  /// Follows the finger again or, when that has let go meanwhile, flies back.
  void Unlock();

  int progress_ = 0;
  /// The next return is the last.
  bool done_ = false;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// Foam or spray that shows while an instrument works, and hides its node a moment after.
class Afterglow final : public Component {
 public:
  explicit Afterglow(float seconds) : seconds_(seconds) {}

  void Show();
  void Hide() { GetNode().SetActive(false); }

 private:
  void OnUpdate() override;

  float seconds_;
  float left_ = 0;
};

}  // namespace molarkit
