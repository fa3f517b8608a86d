/*
 * Asks the store for a review prompt, launches it and marks that in the preferences. Review
 * creates the component on demand and forwards to RequestReview, which starts the routine with its
 * two store calls.
 */
#include "services/in_app_review.h"

#include "engine/core/application.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "platform/services.h"
#include "platform/store.h"
#include "services/late_answer.h"

namespace molarkit {
namespace {

using platform::ReviewError;

constexpr const char* kRatedKey = "isRated";

}  // namespace

void InAppReview::Review(Result result) {
  // The next line relies on OnCreate having set `instance` while the component was added.
  if (!instance) Scenes::Persistent().AddChild("InAppReview").Add<InAppReview>();
  instance->RequestReview(std::move(result));
}

void InAppReview::RequestReview(Result result) {
  // While a request is running, a second one is dropped and its `result` is never called.
  if (!isRated() && !request_.IsRunning()) request_ = StartRoutine(IERequestReview(std::move(result)));
}

Routine InAppReview::IERequestReview(Result result) {
  co_await NextFrame();
  auto& store = platform::Get<platform::Store>();

  LateAnswer<ReviewError> request;
  store.RequestReview(request, request.Receiver());
  co_await request.Arrival();
  if (*request != ReviewError::NoError) {
    Log::Error("Review: Handle error when loading review prompt");
    if (result) result(false);
    co_return;
  }

  LateAnswer<ReviewError> launch;
  store.LaunchReview(launch, launch.Receiver());
  co_await launch.Arrival();
  const bool success = *launch == ReviewError::NoError;
  Log::Info("Review: {} True {}", Log::Flag(success), NameOf(*request));
  // Set even when the launch failed, so it is not tried again. A failed request returns earlier
  // and leaves the mark unset, so a later call can retry.
  SetIsRated(1);
  if (result) result(success);
}

bool InAppReview::isRated() { return Preferences::GetInt(kRatedKey) > 0; }

void InAppReview::SetIsRated(int value) {
  Preferences::SetInt(kRatedKey, value);
  Preferences::Flush();
}

std::string_view InAppReview::androidAppId() { return Application::kIdentifier; }

}  // namespace molarkit
