#pragma once

#include "game/instruments/instrument.h"
#include "game/treatment/wandering_hint.h"

namespace molarkit {

class ChauBong;
class KhayDungRac;
class Sprite;

/// A cotton ball: soaks up pus until it is full, and then goes into the waste tray.
class Bong final : public Instrument {
 public:
  /// The ball. Once it is soiled it fades to `banSp` over the clean `backSpriteRenderer`.
  Ref<SpriteRenderer> spriteRenderer, backSpriteRenderer;
  const Sprite* banSp = nullptr;
  /// The tag of the pus.
  std::string muTag;
  Ref<KhayDungRac> khayDungRac;
  Ref<ChauBong> chauBong;

  void ActiveGame() override;
  /// It soaks no more, and looks for the waste tray.
  void Discard();

 private:
  void PickUp() override;
  bool OnCollide(Node& target) override;
  void OnCompleteReturn() override;
  void DoneHint() override;
  bool Soak(Node& target);
  void Drop();
};

/// The bowl of cotton balls, which are its children. The task is over when the pus is gone and no soiled ball is left.
class ChauBong final : public Item {
 public:
  std::vector<Ref<Bong>> bongs;

  void ActiveGame() override;
  void StartGame() override;
  void SetInteract(bool it) override;
  void ShowGuide() override { Hint(); }
  int Workload() const override;
  void Hint() override;
  void DisHint() override { hint_.Stop(); }

  void NoteSoiled(Bong& ball);
  void NotePusGone();
  /// True when that was the last thing to do.
  bool NoteDropped(Bong& ball);

 private:
  /// The soiled balls that are not in the waste tray yet.
  std::vector<Ref<Bong>> bongBans_;
  WanderingHint hint_;
  bool done_ = false;
};

}  // namespace molarkit
