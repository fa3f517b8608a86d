/*
 * Reads and writes the player's counters and switches straight in the preferences, one key each,
 * with no cached copy. Switches are written as 1 or 0 and read as on above 0.
 */
#include "game/data/player_data.h"

#include "engine/storage/preferences.h"
#include "game/data/event_bus.h"

namespace molarkit::PlayerData {
namespace {

constexpr int kLastSet = 5;

}  // namespace

using Preferences::GetInt;
using Preferences::SetInt;

int CompleteDentistAmount() { return GetInt("CompleteDentistAmount"); }
void SetCompleteDentistAmount(int amount) { SetInt("CompleteDentistAmount", amount); }

bool Rated() { return GetInt("Rated") > 0; }
void SetRated(bool rated) { SetInt("Rated", rated); }

bool MusicOn() { return GetInt("MusicOn", 1) > 0; }
void SetMusicOn(bool on) { SetInt("MusicOn", on); }

bool SoundOn() { return GetInt("SoundOn", 1) > 0; }
void SetSoundOn(bool on) { SetInt("SoundOn", on); }

int StarAmount() { return GetInt("StarAmount"); }
void SetStarAmount(int amount) {
  // Saved before the post, so that listeners which read `StarAmount` find the new number.
  SetInt("StarAmount", amount);
  PostEvent(EventID::UpdateStar);
}

bool PayStars(int price) {
  // A price equal to the amount is accepted and leaves 0 stars.
  if (StarAmount() < price) return false;
  SetStarAmount(StarAmount() - price);
  return true;
}

int CurrentSetDentis() { return GetInt("CurrentSetDentis"); }
// 5 is stored as it is, and 6 becomes 0.
void SetCurrentSetDentis(int set) { SetInt("CurrentSetDentis", set > kLastSet ? 0 : set); }

int PlayLevelCount() { return GetInt("PlayLevelCount"); }
void SetPlayLevelCount(int count) { SetInt("PlayLevelCount", count); }

}  // namespace molarkit::PlayerData
