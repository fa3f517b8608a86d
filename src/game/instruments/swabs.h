#pragma once

#include "game/instruments/container.h"
#include "game/instruments/instrument.h"
#include "game/treatment/mouth/wear.h"

namespace molarkit {

class ParticleSystem;
class Sore;

/// The bottle that a swab stands in.
class BinhTieuViem final : public Container {
 public:
  Ref<Item> queTieuViem;

 private:
  Item& Content() const override { return *queTieuViem; }
};

/// A swab: dabs sores away, one unit of progress for each.
class Swab : public Instrument {
 public:
  Swab() { OFFSET_ON_TOUCH = {-1, 1}; }

  Ref<BinhTieuViem> binhTieuViem;
  /// Above the bottle's neck, and a child of the bottle: the swab goes there first on its way back.
  Ref<Node> returnPoint;
  Ref<ParticleSystem> particle;

  void ShowGuide() override;
  void Hint() override;
  void DisHint() override;
  void OnTouchUp() override;

 protected:
  /// Takes what a frame of contact did to `sore`. Returns true, for `OnCollide` to return.
  bool Dab(Sore& sore, Wear wear);
  void Return() override;

 private:
  void PickUp() override;
  void NotCollide() override;
};

/// The swab for swollen gums and ulcers, which are its hint objects.
class QueTieuViem final : public Swab {
 public:
  int Workload() const override { return static_cast<int>(hintObjectList.size()); }

 private:
  bool OnCollide(Node& target) override;
};

/// The swab for blisters on the tongue.
class QueViemMunLuoi final : public Swab {
 public:
  int totalViemLoiTo = 0;

  int Workload() const override { return totalViemLoiTo; }

 private:
  bool OnCollide(Node& target) override;
  void Return() override;
};

}  // namespace molarkit
