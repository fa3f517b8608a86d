#pragma once

#include "engine/scene/component.h"
#include "platform/services.h"
#include "platform/social.h"

namespace molarkit {

/// Starts the social network's SDK, once a run.
class FacebookSdkHeplper final : public Component {
  void OnCreate() override {
    auto& sdk = platform::Get<platform::Social>();
    if (!sdk.IsInitialized()) sdk.Initialize([] {}, [](bool) {});
  }
};

}  // namespace molarkit
