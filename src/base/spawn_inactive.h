#pragma once

#include "engine/scene/node.h"

namespace molarkit {

/// A copy for a pool: none of its components is created until it is first activated.
inline Node& SpawnInactive(Node& parent, const Template& recipe) {
  return parent.Spawn(recipe.name, [&](Node& copy) {
    recipe.build(copy);
    copy.SetActive(false);
  });
}

}  // namespace molarkit
