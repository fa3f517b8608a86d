/*
 * Checks the player's stored settings and the times at which patients were last treated. Values
 * are written through the setters and read back from preferences, after a restart or inside an
 * event listener, to show that they were really stored.
 */
#include "game/data/player_data.h"

#include "engine/storage/preferences.h"
#include "game/data/event_bus.h"
#include "game/data/patient_data.h"
#include "support/engine_test.h"

namespace molarkit {
namespace {

using enum LevelId;
using PlayerDataTest = EngineTest;

TEST_F(PlayerDataTest, HasItsDefaultsAndKeepsChangesAcrossLaunches) {
  EXPECT_TRUE(PlayerData::MusicOn() && PlayerData::SoundOn() && !PlayerData::Rated());
  PlayerData::SetMusicOn(false);
  PlayerData::SetStarAmount(12);
  Restart();
  EXPECT_TRUE(!PlayerData::MusicOn() && PlayerData::SoundOn());
  EXPECT_EQ(Preferences::GetInt("StarAmount"), 12);
}

TEST_F(PlayerDataTest, TheSetWrapsAfterTheSixth) {
  // Six wraps to 0, but a negative value comes back as it is.
  for (const auto& [written, read] : {std::pair{5, 5}, {6, 0}, {-1, -1}}) {
    PlayerData::SetCurrentSetDentis(written);
    EXPECT_EQ(PlayerData::CurrentSetDentis(), read);
  }
}

TEST_F(PlayerDataTest, EveryWriteOfTheStarsIsAnnouncedAfterItIsStored) {
  Scene().AddChild("Bus").Add<EventDispatcher>();
  std::vector<int> seen;
  RegisterListener(*this, EventID::UpdateStar, [&] { seen.push_back(PlayerData::StarAmount()); });
  PlayerData::SetStarAmount(3);
  // Writing the same value again is still announced.
  PlayerData::SetStarAmount(3);
  EXPECT_THAT(seen, testing::ElementsAre(3, 3));
}

TEST_F(PlayerDataTest, PatientsAreOrderedByWhenTheyWereLastTreated) {
  const int now = PatientData::Get(Bunny);
  // A patient without a record gets one on first reading, and Lion's is set 366 days back: 366 ×
  // 86,400 seconds.
  EXPECT_EQ(now - PatientData::Get(Lion), 31'622'400);
  EXPECT_EQ(Preferences::GetInt("PLAY_LEVEL_ATBunny"), now);
  EXPECT_EQ(PatientData::Get(Pig), now);
  PatientData::Get(Cao);

  Play(3.5f);
  PatientData::PlayLevelAtTime(Bunny);
  // Times are whole seconds, so 3.5 played seconds add 3.
  EXPECT_EQ(PatientData::Get(Bunny), now + 3);
  EXPECT_THAT(PatientData::GetLongTimeNotPlayLevels({Bunny, Cao, Pig, Lion}, 3), testing::ElementsAre(Lion, Cao, Pig));
  // Asking for more patients than were given returns those there are.
  EXPECT_THAT(PatientData::GetLongTimeNotPlayLevels({Bunny}, 3), testing::ElementsAre(Bunny));
}

}  // namespace
}  // namespace molarkit
