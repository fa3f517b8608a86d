/*
 * Runs whole levels from the clinic to the end panel and back, and checks that leaving, reloading
 * or late events neither finish a level twice nor leave work running behind. Admit() posts the
 * event that starts a level and Leave() returns to the clinic. The results are read from
 * PlayerData, the posted events, the log and the level itself.
 */
#include "game/clinic/dentist_home.h"
#include "game/data/data_manager.h"
#include "game/data/debug_mode.h"
#include "game/data/game_config.h"
#include "game/data/player_data.h"
#include "game/instruments/cream_tube.h"
#include "game/instruments/polisher.h"
#include "game/instruments/toothbrush.h"
#include "game/treatment/game_manager.h"
#include "game/treatment/mouth/cream_spot.h"
#include "game/ui/end_game_panel.h"
#include "support/level_test.h"

namespace molarkit {
namespace {

class LevelFlowTest : public LevelTest {
 protected:
  static bool IsInClinic() { return !DentistManagerBase::instance && DentistHome::instance->GetNode().IsActive(); }

  void Leave() {
    LevelPanel::instance->Back();
    WaitUntil([] { return IsInClinic() && !PanelManager::instance->IsBlurring(); });
  }

  /// As the clinic does when a patient has reached the door.
  void Admit(LevelId patient) {
    DataManager::GameConfig()->adInterOnStart = false;
    PostEvent(*DentistHome::instance, EventID::StartLevel, static_cast<int>(patient));
    Play(2.1f);
  }

  /// Squeezes cream onto the first cracked tooth, and keeps hold of the tube.
  Spot& StartCreaming() {
    // The tube is worked only until the first spot exists, so the spot is still fresh when it is
    // returned, and the caller has to release the tube.
    auto& tube = SkipTo<TuypKemKhuTrung>();
    Grab(tube);
    Work(tube, *tube.toothTargets.front(), [] { return !All<Spot>().empty(); });
    return The<Spot>();
  }
};

TEST_F(LevelFlowTest, LateReturnsFinishNoTrayTwice) {
  Open("Cao");
  for (const ItemsCanInteract& task : Level().itemsCanInteract) {
    EXPECT_EQ(PlayerData::CompleteDentistAmount(), 0);
    SkipTask(task);
    // Three extra returns follow each tray, 0.35 seconds apart. Were they taken for returns of the
    // next trays, the level would finish too early and the check at the top of the loop would
    // fail.
    for (int late = 0; late < 3; ++late) {
      Play(0.35f);
      PostEvent(*task.items.front(), EventID::ItemCompeteReturn);
    }
  }
  WaitUntil([] { return LevelPanel::instance->endGamePanel->IsLive(); });
  EXPECT_EQ(PlayerData::CompleteDentistAmount(), 1);
}

TEST_F(LevelFlowTest, TrayOfAnInvalidSizeStaysOutAndNamesItsLevel) {
  Create("Cao");
  Level().showTest = true;
  Level().itemsOnKhaysTest = {{.items = Items(5, The<BanChai>())}};
  Play(8);
  EXPECT_EQ(TimesLogged("Dentist-Cao/TrayPlace/Tray: a tray holds"), 1);
  EXPECT_FALSE(CanGrab(The<BanChai>()));
}

TEST_F(LevelFlowTest, SpaceKeyReloadsOnlyInDeveloperMode) {
  Open("Cao");
  SkipTo<BanChai>();
  // A Ref turns null when its object is destroyed, so !level tells whether the level was replaced.
  const Ref level(Level());
  for (const bool developer : {false, true}) {
    DebugMode::SetIsOn(developer);
    for (const bool down : {true, false}) {
      Input::FeedKey(Key::Space, down);
      Step(2);
    }
    EXPECT_EQ(!level, developer);
  }
  for (const auto& arrow : Arrows::Instance->arrowTfs) EXPECT_TRUE(arrow);
}

TEST_F(LevelFlowTest, SetsRotateForPatientsWithoutALevelOfTheirOwn) {
  Open("Cao");
  PlayerData::SetCurrentSetDentis(5);
  // The set number runs 5, 0, 1: Cao takes set 5 and wraps the number to 0, the lion has a level
  // of its own and leaves it alone, and Cao then takes set 0.
  for (const auto& [patient, level] :
       {std::pair(LevelId::Cao, "Dentist-Set5"), {LevelId::Lion, "Dentist-Lion"}, {LevelId::Cao, "Dentist-Set0"}}) {
    Leave();
    Admit(patient);
    EXPECT_EQ(Level().GetNode().name, level);
    EXPECT_EQ(Level().levelId, patient);
  }
  EXPECT_EQ(PlayerData::CurrentSetDentis(), 1);
}

TEST_F(LevelFlowTest, UnknownPatientLeavesTheClinicUsable) {
  Open("Cao");
  Leave();
  Admit(LevelId::None);
  EXPECT_EQ(TimesLogged("the patient None has no entry"), 1);
  EXPECT_TRUE(IsInClinic());
  Admit(LevelId::Pig);
  EXPECT_EQ(Level().levelId, LevelId::Pig);
}

TEST_F(LevelFlowTest, LevelThatIsLeftInItsLastSecondDoesNotFinish) {
  Open("Cao");
  for (const ItemsCanInteract& task : Level().itemsCanInteract) SkipTask(task);
  // At 0.7 seconds the finish is still to come; the six seconds after leaving give it ample time
  // to show up if it was not cancelled.
  Play(0.7f);
  Leave();
  Play(6);
  EXPECT_EQ(PlayerData::CompleteDentistAmount(), 0);
  EXPECT_FALSE(LevelPanel::instance->endGamePanel->GetNode().IsActive());
}

TEST_F(LevelFlowTest, LevelCanBeLeftAtAnyMomentOfItsOpening) {
  for (float seconds = 0; seconds < 7; seconds += 0.45f) {
    Create("Pig");
    Play(seconds);
    // Taken before Leave(), which plays time itself. In the longer rounds the mouth may have
    // opened already, so only an increase counts as a failure.
    const int opened = posted_[EventID::DoneHaMom];
    Leave();
    Play(3);
    EXPECT_EQ(posted_[EventID::DoneHaMom], opened) << seconds;
  }
}

TEST_F(LevelFlowTest, InstrumentAtWorkStopsWhenTheLevelIsLeft) {
  Open("Cao");
  StartCreaming();
  Release();
  Play(2.6f);
  ASSERT_EQ(posted_[EventID::UpdateTaskProcess], 0);
  Leave();
  EXPECT_EQ(posted_[EventID::UpdateTaskProcess], 0);
}

TEST_F(LevelFlowTest, CreamFromAnAbandonedLevelCanBePolishedInTheNext) {
  Open("Cao");
  const Ref first(StartCreaming());
  Release();
  Leave();

  Admit(LevelId::BrownBear);
  Spot& spot = StartCreaming();
  // The second level has to receive the very spot that the first one left behind, otherwise the
  // rest of the test says nothing about reuse.
  ASSERT_EQ(first, &spot);
  Release();
  Play(4);
  SkipTask(Level().itemsCanInteract.at(1));

  auto& polisher = The<MayDanhBong>();
  const Tooth& tooth = *spot.curTooth;
  Grab(polisher);
  Work(polisher, tooth, [&] { return tooth.state == ToothState::RangKhoe; });
  EXPECT_FALSE(spot.GetNode().IsUnder(Level().GetNode()));
  EXPECT_TRUE(polisher.bubbleTf->GetNode().IsUnder(Level().GetNode())) << "the foam must not go to the pool";
}

}  // namespace
}  // namespace molarkit
