#pragma once

#include <map>
#include <vector>

#include "engine/scene/component.h"
#include "game/data/sound_type.h"

namespace molarkit {

class AudioClip;
class AudioSource;

/// A type without an entry has no sound.
using MusicPair = std::map<MusicType, const AudioClip*>;
using SoundPair = std::map<SoundType, const AudioClip*>;

/// Plays all that the game lets the player hear, as far as the player's two switches allow. It lives for the whole run.
/// Times are in seconds of game time.
class SoundManager final : public Component {
 public:
  static inline Ref<SoundManager> Instance;

  Ref<AudioSource> auMusic;
  /// For effects.
  Ref<AudioSource> auSound;
  /// For an instrument at work and for footsteps. It does not repeat its clip: instruments restart it.
  Ref<AudioSource> auSoundPeriod;

  MusicPair musicPair;
  SoundPair soundPair;
  /// The footsteps; at least one.
  std::vector<const AudioClip*> contacts;

  /// Fades the music out, waits, and fades the new track in. While music is off only `None` is heeded, which ends it.
  void PlayMusic(MusicType musicType, float timeStop = 1, float timePlay = 1, float waitNextMsTime = 0.5f);

  /// Replaces the effect that is playing. The volume changes at once, even when the sound waits.
  void PlaySound(SoundType soundType, float waitTime = 0, float vol = 1);

  /// Starts the sound unless it is playing already; `force` restarts it even then.
  void PlaySoundPeriod(SoundType soundType, float vol = 1, bool force = false);
  void StopSoundPeriod();
  /// One footstep.
  void PlaySoundContact();

 private:
  void OnCreate() override;
  Routine SwitchMusic(MusicType musicType, float timeStop, float timePlay, float waitNextMsTime);

  RoutineHandle musicCor_;
};

}  // namespace molarkit
