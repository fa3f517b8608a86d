#pragma once

/// What applies to all sound.
namespace molarkit::Audio {

/// 0..1.
float MasterVolume();
void SetMasterVolume(float volume);

/// Paused sources keep their place, and count as playing.
bool IsPaused();
void SetPaused(bool paused);

/// Real seconds for which sound has not been paused.
double Now();

}  // namespace molarkit::Audio
