#pragma once

#include "game/instruments/gripper.h"

namespace molarkit {

class Xuong;

/// The tweezers: pick out stuck food.
class GapXuong final : public Gripper {
 public:
  /// The arms, which turn about their hinge.
  Ref<Node> upTf, downTf;
  /// Its working tip is where the food is held.
  Ref<Node>& xuongPoint = point;
  std::vector<Ref<Xuong>> xuongs;

  void ActiveGame() override;
  void StartGame() override;
  int Workload() const override { return static_cast<int>(xuongs.size()); }

 private:
  void PickUp() override;
  bool OnCollide(Node& target) override;
  void SetLoadOrder(int order) override;
  void Grip(Xuong& food);
  void LetGo();
  void TurnArms(float degrees);

  Ref<Xuong> currentXuong_;
};

}  // namespace molarkit
