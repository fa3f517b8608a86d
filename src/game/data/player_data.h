#pragma once

/// The player's counters and switches. They live in the saved preferences, and nowhere else.
namespace molarkit::PlayerData {

/// The patients treated so far.
int CompleteDentistAmount();
void SetCompleteDentistAmount(int amount);

/// The player has been asked to rate the game.
bool Rated();
void SetRated(bool rated);

/// Both are on after a fresh install.
bool MusicOn();
bool SoundOn();
void SetMusicOn(bool on);
void SetSoundOn(bool on);

int StarAmount();
/// Posts `UpdateStar`, also when the amount is unchanged.
void SetStarAmount(int amount);
/// Takes the price from the player's stars. False, and nothing is taken, when there are too few.
bool PayStars(int price);

/// The set level that is played next.
int CurrentSetDentis();
/// Wraps to 0 after the last set.
void SetCurrentSetDentis(int set);

int PlayLevelCount();
void SetPlayLevelCount(int count);

}  // namespace molarkit::PlayerData
