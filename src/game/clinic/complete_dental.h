#pragma once

#include "engine/scene/component.h"

namespace molarkit {

class Skeleton;

/// A treated patient who dances once its floor is cleared.
class CompleteDental final : public Component {
 public:
  void Complete();

 private:
  void OnCreate() override;

  Ref<Skeleton> skeletonAnimation_;
};

}  // namespace molarkit
