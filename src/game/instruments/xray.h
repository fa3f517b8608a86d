#pragma once

#include "game/treatment/item.h"
#include "game/treatment/sliding_table.h"

namespace molarkit {

class Animator;

/// A level with an x-ray scan.
class IXray {
 public:
  /// The probe has found the spot and the screen is fully blurred: time to swap the mouth for the tooth's close-up.
  virtual void ShowToothDetail() = 0;

 protected:
  ~IXray() = default;
};

/// The x-ray probe. Its collider is a trigger that lights up the hidden spot, and it finds the spot with its tip.
class Xray final : public Item {
 public:
  /// The animator's trigger for the find.
  static constexpr const char* kFound = "PhatHien";

  Xray() { hasOwnStep = true; }

  Ref<DiemViemLoi> diemViemLoi;
  Ref<Animator> animator;

  void Setup(Ref<IXray> iph);
  /// The scan begins.
  void GoIn();
  /// Also points the guide arrow at it.
  void SetDiemViemLoi(DiemViemLoi& d);
  void StartGame() override;
  void ShowGuide() override;

 private:
  void PickUp() override;
  bool OnCollide(Node& target) override;
  void OnCompleteReturn() override;
  void OnTriggerEnter(BoxCollider& other) override { Reveal(other, true); }
  void OnTriggerExit(BoxCollider& other) override { Reveal(other, false); }
  void Reveal(const BoxCollider& other, bool show);
  void CutToCloseUp();

  Ref<IXray> phatHien_;
  bool found_ = false;
};

/// The x-ray machine, which brings the probe.
class Scanner final : public SlidingTable {
 public:
  Ref<Xray> xray;
  /// The scan has begun.
  bool canShow = false;

  void ActiveGame() override;
  void StartGame();
};

}  // namespace molarkit
