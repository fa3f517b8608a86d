/*
 * Checks sound at two levels: sources that keep their own time without a device, and a device that
 * carries their state over to SDL_mixer. Changes to the sources reach the mixer when Update is
 * called, so the second test updates the device before it asks the mixer.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_device.h"
#include "engine/core/time.h"
#include "support/engine_test.h"

namespace molarkit {
namespace {

class Sound : public EngineTest {
 protected:
  static AudioSource& Start(std::string_view clip, bool loop) {
    auto& source = Scene().AddChild("source").Add<AudioSource>();
    source.clip = AudioClip::Load(clip);
    source.loop = loop;
    source.Play();
    return source;
  }
  static std::unique_ptr<AudioDevice> Open(const char* driver) {
    // Override priority lets this choice win over an SDL_AUDIODRIVER set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    return AudioDevice::Open();
  }
};

TEST_F(Sound, LastsItsLengthInRealTimeWithoutThePauses) {
  const AudioSource &once = Start("sounds/Helper", false), &looped = Start("sounds/Helper", true);
  Time::SetScale(0);
  Audio::SetPaused(true);
  Play(5);
  Audio::SetPaused(false);
  // The 5 s of pause must not count, so the clip still plays 0.05 s before its length is up and
  // has ended 0.05 s after it.
  Play(once.clip->Length() - 0.05f);
  EXPECT_TRUE(once.IsPlaying());
  Play(0.1f);
  EXPECT_FALSE(once.IsPlaying());
  EXPECT_TRUE(looped.IsPlaying());
  looped.GetNode().SetActive(false);
  EXPECT_FALSE(looped.IsPlaying());
}

TEST_F(Sound, TheMixerFollowsTheSources) {
  const auto device = Open("dummy");
  ASSERT_TRUE(device);
  AudioSource &music = Start("music/home", true), &drill = Start("sounds/Helper", true);
  for (int frame = 0; frame < 40; ++frame) {
    drill.Play();
    device->Update(false);
  }
  // Playing the same source again in each of 40 frames must not take up further channels.
  EXPECT_EQ(Mix_Playing(-1), 1);
  EXPECT_TRUE(Mix_PlayingMusic());

  music.SetVolume(0.5f);
  Audio::SetMasterVolume(0.5f);
  device->Update(/*suspended=*/true);
  // The source's half times the master's half gives a quarter of the full volume.
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);
  EXPECT_TRUE(Mix_PausedMusic() && Mix_Paused(-1) == 1);

  music.Stop();
  drill.GetNode().Destroy();
  Step();
  device->Update(false);
  EXPECT_FALSE(Mix_PlayingMusic() || Mix_Playing(-1));
}

TEST_F(Sound, WithoutADeviceThereIsOneWarning) {
  EXPECT_FALSE(Open("none"));
  EXPECT_EQ(TimesLogged("playing without sound"), 1);
}

}  // namespace
}  // namespace molarkit
