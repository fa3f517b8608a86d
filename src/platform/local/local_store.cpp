/*
 * Plays the store's part with settings and simple screens. An update goes from the check through
 * the download screen to the install, and `isUpdated_` then stops further offers. Plain requests
 * answer through `LocalBackend`, while the download and the review prompt answer from their own
 * screens, which live in the persistent scene and so can outlast the caller. Those two therefore
 * wrap their callback in `WhileAlive`.
 */
#include "platform/local/local_store.h"

#include "platform/local/local_backend.h"
#include "platform/local/local_settings.h"
#include "platform/local/screens.h"

namespace molarkit::platform {
namespace {

constexpr float kDownloadSeconds = 2;
constexpr int kReviewStars = 5;

/// Stars that light up as far as the one that is tapped.
void AddRating(Node& card) {
  constexpr float kStarSize = 130;
  Node& row = ui::AddGroup(card, "Stars", LayoutGroup::Direction::Row, 6, ui::Centred({0, 30}));
  for (int rating = 1; rating <= kReviewStars; ++rating) {
    Button& star =
        ui::AddButton(row, fmt::format("ReviewStar{}", rating), "ui/hud/big_star", ui::Centred({}, Vec2(kStarSize)));
    star.onClick.Connect(row, [&row, rating] {
      // Each tap repaints the whole row, so a lower rating also dims stars lit before. A tap on
      // the third star gives rating 3: indices 0 to 2 become opaque and 3 and 4 fade to 0.3.
      for (int i = 0; i < kReviewStars; ++i) row.Child(i).GetBelow<Image>()->color.a = i < rating ? 1 : 0.3f;
    });
  }
}

}  // namespace

void LocalStore::CheckForUpdate(const Tracked& owner, std::function<void(const UpdateCheck&)> onDone) {
  LocalBackend::Get().AnswerOverNetwork(
      "store.check", owner, WhileAlive(*this, [this, onDone](bool ok) {
        if (!ok) return onDone({.error = UpdateError::ErrorApiNotAvailable});
        // An installed update offers 0 from then on. Otherwise a setting of 7 is offered as
        // version 7, while a missing, zero or negative one means that no update is available.
        const int offered = isUpdated_ ? 0 : LocalSettings::Value("store", "updateVersionCode", 0);
        const auto availability =
            offered > 0 ? UpdateAvailability::UpdateAvailable : UpdateAvailability::UpdateNotAvailable;
        onDone({.info = UpdateInfo{.availability = availability, .versionCode = offered}});
      }));
}

void LocalStore::StartImmediateUpdate(const Tracked& owner, const UpdateInfo&,
                                      std::function<void(const UpdateProgress&)> onProgress) {
  const LocalBackend& backend = LocalBackend::Get();
  // The result is settled before the screen opens, and the animation only acts it out. A fault set
  // for "store.download", an offline backend or the "updateFails" setting is each enough to make
  // it fail.
  const bool succeeds =
      backend.Succeeds("store.download") && !backend.offline && !LocalSettings::Value("store", "updateFails", false);
  const UpdateProgress outcome = succeeds
                                     ? UpdateProgress{InstallStatus::Downloaded, 1, true}
                                     : UpdateProgress{InstallStatus::Failed, 0, true, UpdateError::ErrorUpdateFailed};
  // The tween belongs to the screen, not to the owner, so without this it could report to an owner
  // that is gone.
  onProgress = WhileAlive(owner, std::move(onProgress));

  Screens::Open("StoreUpdate", Screens::kDialog, [&](Node& screen) {
    ui::AddPattern(screen, "Wallpaper", "ui/panels/wallpaper");
    ui::AddDecoration(screen, "Icon", "ui/logo/icon", ui::Centred({0, 140}));
    Screens::Write(screen, "Updating...", 52, ui::Centred({0, -60}, {800, 70}));
    Image& bar = Screens::AddBar(screen, ui::Centred({0, -150}, {620, 32}));

    // A failing download takes the same two seconds but stops at 0.4 of the bar. Its last report
    // then says Failed with 0 downloaded.
    tween::Value(screen, 0.0f, succeeds ? 1.0f : 0.4f, kDownloadSeconds,
                 [&bar, onProgress](float downloaded) {
                   bar.fillAmount = downloaded;
                   onProgress({InstallStatus::Downloading, downloaded});
                 })
        .Unscaled()
        .OnComplete([&screen, onProgress, outcome] {
          // The screen goes first, so that the caller can open its own in answer to the last
          // report.
          Screens::Close(screen);
          onProgress(outcome);
        });
  });
}

void LocalStore::CompleteUpdate(const Tracked& owner, std::function<void(UpdateError)> onDone) {
  LocalBackend::Get().Answer("store.install", owner, WhileAlive(*this, [this, onDone](bool ok) {
                               // Read by `CheckForUpdate`. A failed install leaves the update on
                               // offer.
                               isUpdated_ = ok;
                               onDone(ok ? UpdateError::NoError : UpdateError::ErrorInternalError);
                             }));
}

void LocalStore::RequestReview(const Tracked& owner, std::function<void(ReviewError)> onDone) {
  // This callback uses no member, so unlike the ones above it needs no guard on the store itself.
  LocalBackend::Get().AnswerOverNetwork("store.review", owner, [onDone](bool ok) {
    onDone(ok ? ReviewError::NoError : ReviewError::ErrorRequestingFlow);
  });
}

void LocalStore::LaunchReview(const Tracked& owner, std::function<void(ReviewError)> onDone) {
  onDone = WhileAlive(owner, std::move(onDone));
  Screens::Open("StoreReview", Screens::kDialog, [&](Node& screen) {
    Node& card = Screens::AddDialog(screen, "ui/logo/icon", "Rate us in the store");
    AddRating(card);
    // Both buttons close the prompt and answer alike, so the caller cannot tell a rating from a
    // refusal.
    for (Button* button : {&Screens::AddChoice(card, "ReviewClose", "close", "Not now", -190),
                           &Screens::AddChoice(card, "ReviewSend", "send", "Send", 190)}) {
      button->onClick.Connect(screen, [&screen, onDone] {
        Screens::Close(screen);
        onDone(ReviewError::NoError);
      });
    }
  });
}

}  // namespace molarkit::platform
