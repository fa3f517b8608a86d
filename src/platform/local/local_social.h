/*
 * Counts as initialised from the moment `Initialize` is called, and calls `onDone` later through
 * `LocalBackend` whether or not the request succeeded. The callback for hiding the game is not
 * used.
 */
#pragma once

#include "engine/core/ref.h"
#include "platform/local/local_backend.h"
#include "platform/social.h"

namespace molarkit::platform {

/// Starts, and does nothing more. Its request is "social.init".
class LocalSocial : public Social, public Tracked {
 public:
  bool IsInitialized() const override { return isInitialized_; }

  void Initialize(std::function<void()> onDone, std::function<void(bool)>) override {
    isInitialized_ = true;
    LocalBackend::Get().Answer("social.init", *this, [onDone = std::move(onDone)](bool) { onDone(); });
  }

 private:
  bool isInitialized_ = false;
};

}  // namespace molarkit::platform
