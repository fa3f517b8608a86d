#pragma once

#include "engine/scene/component.h"

namespace molarkit {

/// Runs the store's review prompt, at most once per install.
class InAppReview final : public Component {
 public:
  /// Hears whether the prompt was shown. May be empty.
  using Result = std::function<void(bool)>;

  /// The one created last.
  static inline Ref<InAppReview> instance;

  /// Makes an instance when there is none. `result` is not called once a prompt has been launched before.
  static void Review(Result result = {});
  void RequestReview(Result result);

  static bool isRated();
  static void SetIsRated(int value);
  static std::string_view androidAppId();

 private:
  void OnCreate() override { instance = this; }
  Routine IERequestReview(Result result);

  RoutineHandle request_;
};

}  // namespace molarkit
