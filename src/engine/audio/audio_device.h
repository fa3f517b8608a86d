#pragma once

#include <array>
#include <map>

#include <SDL_mixer.h>

#include "engine/audio/audio_source.h"
#include "engine/core/sdl.h"

namespace molarkit {

/// Makes the loudspeaker do what the live `AudioSource`s say. The game never waits for it or asks it anything.
class AudioDevice : public Tracked {
 public:
  /// Null, after one warning, when there is no loudspeaker.
  static std::unique_ptr<AudioDevice> Open();

  /// Starts, stops and adjusts sounds to match the sources. `suspended` holds them all where they are.
  void Update(bool suspended);

 private:
  static constexpr int kChannels = 16;

  struct Mixer {
    Mixer();
    ~Mixer() { Mix_CloseAudio(); }
    SdlSubsystem subsystem{SDL_INIT_AUDIO, "no audio device"};
  };

  /// A playback of a source that was handed to the mixer.
  struct Voice {
    /// The source has neither stopped nor started anew.
    bool IsCurrent() const { return source && source->playback_.id == playback; }
    int Volume() const;

    Ref<AudioSource> source;
    std::uint64_t playback = 0;
  };

  AudioDevice();
  void StartNewPlaybacks();
  void StartMusic(AudioSource& source);
  void StartSound(AudioSource& source);
  void FreeIdleSounds();

  Mixer mixer_;
  std::map<const AudioClip*, Owned<Mix_Chunk, Mix_FreeChunk>> sounds_;
  Owned<Mix_Music, Mix_FreeMusic> music_;
  std::array<Voice, kChannels> channels_;
  Voice musicVoice_;
  std::uint64_t lastStarted_ = 0;
  bool paused_ = false;
};

}  // namespace molarkit
