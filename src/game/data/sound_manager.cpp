/*
 * Requests become playback on three sources: music, effects, and one that instruments and
 * footsteps share. The player's switches are read when a request arrives. Music changes run as a
 * routine over several frames, held in `musicCor_` so that a later request can replace it, while
 * the other sounds start directly or after a plain delay.
 */
#include "game/data/sound_manager.h"

#include <algorithm>

#include "base/keep_first.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/data/player_data.h"

namespace molarkit {
namespace {

void Play(AudioSource& source, const AudioClip* clip) {
  source.clip = clip;
  source.Play();
}

/// From one end of the volume's range to the other.
Routine Fade(Ref<AudioSource> source, float from, float to, float seconds) {
  // Even a fade of no length makes one pass, so the volume always ends exactly at `to` if the
  // routine is left to finish.
  for (float progress = 0; progress < 1;) {
    progress = seconds > 0 ? std::min(progress + Time::Delta() / seconds, 1.0f) : 1;
    source->SetVolume(Lerp(from, to, progress));
    co_await NextFrame();
  }
}

}  // namespace

void SoundManager::OnCreate() { KeepFirst(Instance, *this); }

void SoundManager::PlayMusic(MusicType musicType, float timeStop, float timePlay, float waitNextMsTime) {
  // While music is on, a type without an entry leaves the current track playing.
  if (PlayerData::MusicOn() ? !musicPair.contains(musicType) : musicType != MusicType::None) return;
  // Two routines at once would both write the volume of `auMusic`, so the former one has to end
  // first.
  musicCor_.Stop();
  musicCor_ = StartRoutine(SwitchMusic(musicType, timeStop, timePlay, waitNextMsTime));
}

Routine SoundManager::SwitchMusic(MusicType musicType, float timeStop, float timePlay, float waitNextMsTime) {
  co_await Fade(auMusic, 1, 0, timeStop);
  auMusic->Stop();
  if (musicType == MusicType::None) co_return;
  co_await Seconds(waitNextMsTime);
  Play(*auMusic, musicPair.at(musicType));
  co_await Fade(auMusic, 0, 1, timePlay);
}

void SoundManager::PlaySound(SoundType soundType, float waitTime, float vol) {
  if (!PlayerData::SoundOn()) return;
  auSound->SetVolume(vol);
  if (!soundPair.contains(soundType)) return;
  const auto play = [this, clip = soundPair.at(soundType)] { Play(*auSound, clip); };
  waitTime > 0 ? Invoke("PlaySound", waitTime, play) : play();
}

void SoundManager::PlaySoundPeriod(SoundType soundType, float vol, bool force) {
  if (!PlayerData::SoundOn() || !soundPair.contains(soundType)) return;
  const AudioClip* clip = soundPair.at(soundType);
  auSoundPeriod->SetVolume(vol);
  // Without `force`, repeated calls for the same sound only update its volume until the clip ends;
  // another clip takes over at once.
  if (force || auSoundPeriod->clip != clip || !auSoundPeriod->IsPlaying()) Play(*auSoundPeriod, clip);
}

void SoundManager::StopSoundPeriod() { auSoundPeriod->Stop(); }

void SoundManager::PlaySoundContact() {
  // A footstep replaces the instrument's clip on the shared source and plays at the volume set
  // there last.
  if (PlayerData::SoundOn()) Play(*auSoundPeriod, Random::Pick(contacts));
}

}  // namespace molarkit
