#pragma once

#include "game/instruments/instrument.h"
#include "game/treatment/mouth/wear.h"

namespace molarkit {

class Animator;
class ParticleSystem;

/// An instrument that wears its marks away while it is held over them.
class WearInstrument : public Instrument {
 public:
  /// The bool that is set while the instrument works.
  static constexpr const char* kWorking = "Khoan";

  /// Both run while it works, where it has them.
  Ref<Animator> animator;
  Ref<ParticleSystem> ps;

  void ActiveGame() override;
  void OnTouchUp() override;

 protected:
  struct Manner {
    SoundType sound = SoundType::None;
    float volume = 1;
    /// The sound is left to run out when the contact ends.
    bool soundRunsOut = false;
    /// "Action" runs for as long as it is off the tray, and not just on a mark.
    bool alwaysOn = false;
    /// The progress is posted in every frame of contact, and not just when it grows.
    bool reportsEveryFrame = false;
  };

  explicit WearInstrument(Manner manner) : manner_(manner) {}

  /// Takes what a frame of contact did to the mark on `tooth`. Returns true, for `OnCollide` to return.
  bool Apply(Wear wear, const Node& sparkleAt, const Tooth* tooth);
  /// The marks that make up the task.
  virtual int Goal() const { return static_cast<int>(toothTargets.size()); }
  /// Called in every frame of contact.
  virtual void StartWork();
  virtual void StopWork();

  void PickUp() override;
  void NotCollide() override;
  void OnCompleteReturn() override;

 private:
  Manner manner_;
  int finishedMarks_ = 0;
  bool working_ = false;
};

}  // namespace molarkit
