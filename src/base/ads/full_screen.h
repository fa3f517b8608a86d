#pragma once

#include "platform/ads_sdk.h"

/// The screen, which one full-screen ad has at a time.
namespace molarkit::FullScreen {

/// An ad has been shown, and has neither closed nor failed yet.
bool IsCovered();
/// Goes straight on when no ad covers the game.
Wait UntilFree();

/// Pauses the game, which cannot be resumed until `Uncover` or until `ad` is gone.
void Cover(const Tracked& ad);
void Uncover(const Tracked& ad);

/// Covers the game for as long as it shows `ad`. The ad's own handlers resume the game. A show that throws has failed.
void Present(platform::FullScreenAd& ad);

inline bool CanShow(const platform::OwnedAd<platform::FullScreenAd>& ad) { return ad && ad->CanShow(); }

}  // namespace molarkit::FullScreen
