#pragma once

#include <optional>

#include "engine/scene/routine.h"

namespace molarkit {

/// A routine's local that receives a service's answer. Name it as the request's owner, and an answer that comes after
/// the routine has ended goes nowhere.
template <class T>
class LateAnswer final : public Tracked {
 public:
  /// The request's callback. A later call replaces the answer.
  auto Receiver() {
    return [this](const T& answer) { answer_ = answer; };
  }

  Wait Arrival() const {
    return Until([this] { return answer_.has_value(); });
  }

  const T& operator*() const { return answer_.value(); }
  const T* operator->() const { return &answer_.value(); }

 private:
  std::optional<T> answer_;
};

}  // namespace molarkit
