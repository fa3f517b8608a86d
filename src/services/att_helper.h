#pragma once

#include "engine/core/enum.h"
#include "engine/scene/component.h"
#include "services/apps_flyer_helper.h"

namespace molarkit {

/// The answers to Apple's tracking prompt.
MOLARKIT_ENUM(ATTStatus, NOT_DETERMINED, RESTRICTED, DENIED, AUTHORIZED);

/// The boot's step for tracking and attribution. It survives scene loads.
class ATTHelper final : public Component {
 public:
  /// The one created last.
  static inline Ref<ATTHelper> instance;
  /// The game has no tracking prompt of its own; one that is added sets this.
  static inline ATTStatus status = ATTStatus::NOT_DETERMINED;

  /// That of the same node, unless set.
  Ref<molarkit::AppsFlyerHelper> appsFlyerHelper;

  /// Null without an instance.
  static molarkit::AppsFlyerHelper* AppsFlyerHelper() { return instance ? instance->appsFlyerHelper.Get() : nullptr; }
  static Routine DOCheckATT();

 private:
  void OnCreate() override;
};

}  // namespace molarkit
