#pragma once

#include <cstdint>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace molarkit {

/// Plays one clip at a time, on real time. Whether it is playing is decided by the engine's clock and not by a device,
/// so a silent run behaves like any other. It stops when it stops being live.
class AudioSource final : public Component {
 public:
  /// What the next `Play` starts, and whether that repeats.
  const AudioClip* clip = nullptr;
  bool loop = false;

  /// 0..1.
  float Volume() const { return volume_; }
  void SetVolume(float volume);

  /// Starts `clip` from its beginning. Without a clip, or on an inactive node, it only stops.
  void Play();
  void Stop() { playback_ = {}; }
  bool IsPlaying() const;

 private:
  friend class AudioDevice;

  struct Playback {
    /// Counts up with every `Play` of any source; 0 when stopped.
    std::uint64_t id = 0;
    const AudioClip* clip = nullptr;
    bool loop = false;
    double start = 0;
  };

  void OnEnable() override;
  void OnDisable() override;

  Playback playback_;
  float volume_ = 1;
};

}  // namespace molarkit
