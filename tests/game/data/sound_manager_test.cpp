/*
 * Listens to the sound manager's three sources as simulated time passes, and checks fades, delays,
 * repeated requests and the player's switches. A test makes its requests, plays on for a while and
 * asks Heard what is audible. The expected values depend on the default fade times, so a change to
 * those moves the checked moments.
 */
#include "game/data/sound_manager.h"

#include "content/services.h"
#include "engine/audio/audio_source.h"
#include "game/data/game_util.h"
#include "game/data/player_data.h"
#include "support/engine_test.h"

namespace molarkit {
namespace {

class SoundManagerTest : public EngineTest {
 protected:
  SoundManagerTest() { content::AddMainServices(Scene()); }

  static SoundManager& Sounds() { return *SoundManager::Instance; }
  // A silent source gives an empty name even if it still holds a clip.
  static std::string Heard(const Ref<AudioSource>& source) { return source->IsPlaying() ? source->clip->Name() : ""; }
};

TEST_F(SoundManagerTest, MusicFadesOutRestsAndFadesIn) {
  // Zero times start the track at full volume, so the fade below begins from a known state.
  Sounds().PlayMusic(MusicType::Dentist2, 0, 0, 0);
  Play(0.1f);
  Sounds().PlayMusic(MusicType::Home);
  const struct {
    float after;
    const char* track;
    float volume;
  } moments[] = {{0.5f, "dentist2", 0.5f}, {0.75f, "", 0}, {0.75f, "home", 0.5f}, {0.6f, "home", 1}};
  for (const auto& moment : moments) {
    Play(moment.after);
    EXPECT_EQ(Heard(Sounds().auMusic), moment.track);
    EXPECT_NEAR(Sounds().auMusic->Volume(), moment.volume, 0.04f);
  }
}

TEST_F(SoundManagerTest, OnlyTheLastRequestCountsAndNoneIsHeededOnlyWithMusicOff) {
  Sounds().PlayMusic(MusicType::Home, 1, 1, 2);
  Sounds().PlayMusic(MusicType::Dentist1);
  // While music is on, None is ignored and Dentist1 remains the last request.
  Sounds().PlayMusic(MusicType::None);
  Play(4);
  EXPECT_EQ(Heard(Sounds().auMusic), "dentist1");

  PlayerData::SetMusicOn(false);
  Sounds().PlayMusic(MusicType::None);
  Sounds().PlayMusic(MusicType::Home);
  // With music off None does stop the track, and the request for Home starts nothing.
  Play(4);
  EXPECT_EQ(Heard(Sounds().auMusic), "");
}

TEST_F(SoundManagerTest, ADelayedSoundSetsItsVolumeAtOnce) {
  Sounds().PlaySound(SoundType::FinishLevel, 0.5f, 0.3f);
  // The volume changes before the delay is over, and so applies to whatever the source is playing
  // meanwhile.
  EXPECT_EQ(Sounds().auSound->Volume(), 0.3f);
  Play(0.45f);
  EXPECT_EQ(Heard(Sounds().auSound), "");
  Play(0.1f);
  EXPECT_EQ(Heard(Sounds().auSound), "FinishLevel");
}

TEST_F(SoundManagerTest, ThePeriodSoundPlaysOnUnlessForcedAndDoesNotRepeat) {
  const float length = Sounds().soundPair.at(SoundType::CompleteDental)->Length();
  // Unforced, the clip runs on and has ended by 1.2 lengths. Forced, it starts again at 0.6 and is
  // still playing at 1.2.
  for (const bool force : {false, true}) {
    Sounds().PlaySoundPeriod(SoundType::CompleteDental);
    Play(length * 0.6f);
    Sounds().PlaySoundPeriod(SoundType::CompleteDental, 1, force);
    Play(length * 0.6f);
    EXPECT_EQ(Sounds().auSoundPeriod->IsPlaying(), force);
  }
}

TEST_F(SoundManagerTest, NothingPlaysWithSoundOff) {
  PlayerData::SetSoundOn(false);
  Sounds().PlaySound(SoundType::Particle);
  Sounds().PlaySoundPeriod(SoundType::ToothBrush);
  Sounds().PlaySoundContact();
  EXPECT_EQ(Heard(Sounds().auSound) + Heard(Sounds().auSoundPeriod), "");
}

TEST_F(SoundManagerTest, PatientsHaveTheirOwnSoundsOrShareThem) {
  EXPECT_EQ(GameUtil::OpenMouthSoundTypeFromAnim(LevelId::Bunny), SoundType::OpenMouthDentist3);
  EXPECT_EQ(GameUtil::OpenMouthSoundTypeFromAnim(LevelId::Monkey), SoundType::OpenMouthDentist4);
  std::set<MusicType> lionTracks, catTracks;
  // The track is drawn at random. If four tracks are equally likely, 50 draws miss one of them
  // about twice in a million runs.
  for (int i = 0; i < 50; ++i) {
    lionTracks.insert(GameUtil::MusicTypeFromLevelId(LevelId::Lion));
    catTracks.insert(GameUtil::MusicTypeFromLevelId(LevelId::Cat2));
  }
  EXPECT_EQ(lionTracks.size(), 4u);
  EXPECT_THAT(catTracks, testing::ElementsAre(MusicType::Dentist3));
}

}  // namespace
}  // namespace molarkit
