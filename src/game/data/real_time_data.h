#pragma once

/// Values of this run, which are never saved.
namespace molarkit::RealTimeData {

/// The seconds left on the level's clock.
inline int CompleteLevelTime = 0;
/// A patient has been chosen, and the clinic takes no other until it starts again.
inline bool ClickedAdCharacter = false;
inline bool IsShowingEndGamePanel = false;

}  // namespace molarkit::RealTimeData
