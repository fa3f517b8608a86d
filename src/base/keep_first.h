#pragma once

#include "engine/scene/scenes.h"

namespace molarkit {

/// The creation step of a service that lives for the whole run. The first `service` becomes `instance` and survives
/// scene loads; a later one destroys its node. Returns whether `service` is the one that stays.
template <class T>
bool KeepFirst(Ref<T>& instance, T& service) {
  if (instance && instance != &service) {
    service.GetNode().Destroy();
    return false;
  }
  instance = service;
  Scenes::KeepAcrossLoads(service.GetNode());
  return true;
}

}  // namespace molarkit
