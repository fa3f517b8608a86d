#pragma once

#include <string>

#include "engine/scene/component.h"

namespace molarkit {

class Item;

/// A trigger that tells its instrument, once, that it has met the node of a certain name.
class VaCham : public Component {
 public:
  Ref<Item> vaChamParent;
  std::string vachamObjectName;

 protected:
  bool Counts(const BoxCollider& other) const;

  bool daPhatHien_ = false;

 private:
  void OnTriggerEnter(BoxCollider& other) override;
};

/// The same, but it also tells of the contact's end, and is then ready for the next.
class VaCham2 final : public VaCham {
 private:
  void OnTriggerExit(BoxCollider& other) override;
};

}  // namespace molarkit
