/*
 * Compares, on each `Update`, what the mixer was last given with what the live sources say now,
 * and passes on the difference. Playback ids tie the two together: a voice is stale once its
 * source no longer has the id it was started with, and a source has something new when its id is
 * above `lastStarted_`. Stale sounds are halted before new ones start, so that their channels are
 * free again.
 */
#include "engine/audio/audio_device.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/scene/live_list.h"

namespace molarkit {
namespace {

constexpr int kSampleRate = 44100;
/// Short enough for a sound that is started anew in every frame, as the drill's is, to keep its pitch.
constexpr int kBufferSamples = 512;
constexpr int kEveryChannel = -1;
constexpr int kForever = -1;

void WarnUnreadable(const AudioClip& clip) { Log::Warning("cannot read {}: {}", clip.File(), SDL_GetError()); }

}  // namespace

AudioDevice::Mixer::Mixer() {
  const QuietProbing quiet;
  if (Mix_OpenAudioDevice(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples, nullptr, /*allowed_changes=*/0) != 0) {
    ThrowSdlError("no audio device");
  }
  Mix_AllocateChannels(kChannels);
}

int AudioDevice::Voice::Volume() const {
  return static_cast<int>(std::lround(source->Volume() * Audio::MasterVolume() * MIX_MAX_VOLUME));
}

std::unique_ptr<AudioDevice> AudioDevice::Open() {
  try {
    return std::unique_ptr<AudioDevice>(new AudioDevice);
  } catch (const std::runtime_error& error) {
    Log::Warning("playing without sound: {}", error.what());
    return nullptr;
  }
}

AudioDevice::AudioDevice() {
  Resources::OnReleaseUnused().Connect(*this, [this] { FreeIdleSounds(); });
}

void AudioDevice::Update(bool suspended) {
  const bool paused = suspended || Audio::IsPaused();
  for (int channel = 0; channel < kChannels; ++channel) {
    Voice& voice = channels_[channel];
    // Exchanging a stale voice for an empty one makes its channel be halted once, and not again in
    // later frames.
    if (voice.IsCurrent()) {
      Mix_Volume(channel, voice.Volume());
    } else if (std::exchange(voice, {}).playback != 0) {
      Mix_HaltChannel(channel);
    }
  }
  if (musicVoice_.IsCurrent()) {
    Mix_VolumeMusic(musicVoice_.Volume());
  } else {
    music_.reset();
  }

  if (std::exchange(paused_, paused) != paused) {
    paused ? Mix_Pause(kEveryChannel) : Mix_Resume(kEveryChannel);
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
  }
  // Playbacks begun during a pause keep ids above `lastStarted_`, so the first update after it
  // picks them up.
  if (!paused) StartNewPlaybacks();
}

void AudioDevice::StartNewPlaybacks() {
  std::vector<AudioSource*> started;
  for (AudioSource* source : LiveList<AudioSource>::All()) {
    if (source->playback_.id > lastStarted_) started.push_back(source);
  }
  // Rising ids keep `lastStarted_` correct and let the newest music win: after 7, ids 9 and 8
  // start as 8, then 9.
  std::ranges::sort(started, {}, [](const AudioSource* source) { return source->playback_.id; });
  for (AudioSource* source : started) {
    lastStarted_ = source->playback_.id;
    source->playback_.clip->IsMusic() ? StartMusic(*source) : StartSound(*source);
  }
}

void AudioDevice::StartMusic(AudioSource& source) {
  const auto& playback = source.playback_;
  music_.reset(Mix_LoadMUS(playback.clip->File().c_str()));
  if (!music_) return WarnUnreadable(*playback.clip);
  musicVoice_ = {source, playback.id};
  Mix_VolumeMusic(musicVoice_.Volume());
  // This call counts plays, while `Mix_PlayChannel` counts repeats, so "once" is 1 here and 0
  // there.
  Mix_PlayMusic(music_.get(), playback.loop ? kForever : 1);
}

void AudioDevice::StartSound(AudioSource& source) {
  const auto& playback = source.playback_;
  // A clip that fails to load stays as a null entry, so it does not warn again at every play.
  const auto [sound, isNew] = sounds_.try_emplace(playback.clip);
  if (isNew) sound->second.reset(Mix_LoadWAV(playback.clip->File().c_str()));
  if (isNew && !sound->second) WarnUnreadable(*playback.clip);

  // When all channels are busy the sound is dropped for good, since `lastStarted_` has already
  // passed its id.
  const int channel = Mix_GroupAvailable(kEveryChannel);
  if (!sound->second || channel < 0) return;
  channels_[channel] = {source, playback.id};
  Mix_Volume(channel, channels_[channel].Volume());
  Mix_PlayChannel(channel, sound->second.get(), playback.loop ? kForever : 0);
}

void AudioDevice::FreeIdleSounds() {
  std::erase_if(sounds_, [](const auto& sound) {
    for (int channel = 0; channel < kChannels; ++channel) {
      // `Mix_GetChunk` can still name a chunk that has finished, hence the check that the channel
      // is playing.
      if (Mix_Playing(channel) && Mix_GetChunk(channel) == sound.second.get()) return false;
    }
    return true;
  });
}

}  // namespace molarkit
