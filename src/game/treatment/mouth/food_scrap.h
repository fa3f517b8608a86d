#pragma once

#include "engine/scene/component.h"

namespace molarkit {

/// A scrap of food between two teeth, which the floss knocks loose.
class ThucAnThua final : public Component {
 public:
  /// What a scrap's node must be called, and the node that it falls on.
  static constexpr const char* kName = "ThucAnThua";
  static constexpr const char* kGround = "Ground";

  bool removed = false;

  /// Lets it fall.
  void Remove();

 private:
  void OnTriggerEnter(BoxCollider& other) override;
};

}  // namespace molarkit
