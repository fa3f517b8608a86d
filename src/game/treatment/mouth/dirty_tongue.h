#pragma once

#include "game/treatment/mouth/follow_bone_item.h"

namespace molarkit {

/// The dirt on the tongue, as it is seen without the magnifier.
class LuoiBan final : public FollowBoneItem, public TouchHandler {
 public:
  Ref<Node> arrowPoint;
  bool showArrowAtStart = false;

  void ShowArrow();
  void OnTap() override;

 private:
  void DoneScale() override;
  float Lift() const override;
};

}  // namespace molarkit
