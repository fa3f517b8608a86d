/*
 * Decides by the audio clock alone what each source is playing, and marks each successful `Play`
 * with a fresh id by which the device notices it. Ids start at 1, which leaves 0 to mean stopped.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/scene/live_list.h"
#include "engine/scene/node.h"

namespace molarkit {
namespace {

struct Playbacks {
  std::uint64_t count = 0;
};

}  // namespace

void AudioSource::SetVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::Play() {
  Stop();
  if (clip && IsEnabled() && GetNode().IsActiveInTree()) {
    playback_ = {++RunState<Playbacks>().count, clip, loop, Audio::Now()};
  }
}

bool AudioSource::IsPlaying() const {
  // A clip of 2 seconds started at 10 plays until the clock reads 12; a looping one plays until it
  // is stopped.
  return playback_.clip && (playback_.loop || Audio::Now() - playback_.start < playback_.clip->Length());
}

void AudioSource::OnEnable() { LiveList<AudioSource>::Add(*this); }

void AudioSource::OnDisable() {
  Stop();
  LiveList<AudioSource>::Remove(*this);
}

}  // namespace molarkit
