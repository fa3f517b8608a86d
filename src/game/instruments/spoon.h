#pragma once

#include "game/instruments/container.h"
#include "game/instruments/instrument.h"

namespace molarkit {

class BatCao;
class VetBan;

/// The filling spoon: brings a scoop of paste from its bowl to a drilled cavity, and flies back after each.
class ThiaCao final : public Instrument {
 public:
  static constexpr std::string_view IDLE_ANIM = "Idle2";
  /// The bowl's scale at rest, and while the spoon is out.
  static constexpr float kBowlAtRest = 0.5f, kBowlInUse = 0.8f;

  /// The spoon as it lies in the bowl; `anim` takes over in the hand.
  Ref<SpriteRenderer> thia1;
  Ref<BatCao> batCao;
  /// The tags of the cavities and of the bowl.
  std::string ragTag, batCaoTag;
  /// The scoops that fill one cavity.
  int doCao1RangAmount = 1;

  void ActiveGame() override;
  void ShowGuide() override;
  int Workload() const override { return static_cast<int>(toothTargets.size()) * doCao1RangAmount; }
  void Hint() override;
  void DisHint() override;
  void OnTouchUp() override;

 private:
  void PickUp() override;
  bool OnCollide(Node& target) override;
  void OnClipComplete(std::string_view clip) override;
  void OnCompleteReturn() override;

  void Load();
  void ShowInHand(bool inHand);
  void ScaleBowl(float scale);

  Ref<VetBan> currentVetBan_;
  bool hasCao_ = false;
};

/// The bowl of filling paste.
class BatCao final : public Container {
 public:
  Ref<ThiaCao> thiaCao;

 private:
  Item& Content() const override { return *thiaCao; }
};

}  // namespace molarkit
