#pragma once

#include <map>

#include "game/instruments/gripper.h"

namespace molarkit {

class Animator;

/// The empty socket of each tooth, by the tooth's name.
using EmptyToothPair = std::map<std::string, Ref<Node>>;

/// The extraction forceps: pull damaged teeth. They are locked from the snap to the end of the pull.
class KimNhoRang final : public Gripper {
 public:
  /// The animator's bools: pull a lower tooth, pull an upper one, and let go.
  static constexpr const char *kPullLower = "NhoRangDuoi", *kPullUpper = "NhoRangTren", *kLetGo = "ThaRang";

  Ref<Animator> animator;
  /// Its working tip is where the jaws meet.
  Ref<Node>& childTf = point;
  /// Holds the pulled tooth.
  Ref<Node> rangPoint;
  EmptyToothPair emptyToothPair;

  void StartGame() override;
  int Workload() const override { return static_cast<int>(toothTargets.size()); }

  /// The animator's events: the jaws grip, the pull ends, the jaws open, and they are at rest again.
  void KimDiVaoEvent();
  void EndAnimNhoRang();
  void ThaRangAnimEvent();
  void EndThaRangAnimEvent();

 private:
  void PickUp() override;
  bool OnCollide(Node& target) override;
  void SetLoadOrder(int order) override;

  Ref<Tooth> currentTooth_;
  Ref<Node> startParent_;
};

}  // namespace molarkit
