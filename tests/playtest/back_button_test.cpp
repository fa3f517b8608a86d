#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "game/clinic/dentist_home.h"
#include "game/clinic/player_at_home.h"
#include "game/clinic/room.h"
#include "game/data/player_data.h"
#include "game/treatment/level_flow.h"
#include "game/treatment/mouth/cream_spot.h"
#include "game/ui/level_panel.h"
#include "playtest/dentist.h"
#include "playtest/referee.h"
#include "playtest/stage.h"
#include "playtest/visit.h"

namespace molarkit::playtest {
namespace {

/// Plays a level once. At moment after moment a copy of the process branches off, and presses back there.
class BackButton : public testing::TestWithParam<const char*>, public Tracked {
 protected:
  /// In seconds: during a task, and from its end to the start of the next, where the level acts by itself.
  static constexpr double kDuringTask = 5, kBetweenTasks = 0.4;

  void Branch() {
    const bool betweenTasks = !LevelPanel::instance->TaskIcon() || LevelPanel::instance->TaskProgress() >= 1;
    if (stage_.Now() - lastBranch_ < (betweenTasks ? kBetweenTasks : kDuringTask)) return;
    if (!Touchable("LevelBackButton")) return;
    lastBranch_ = stage_.Now();
    ++branches_;
    if (fork() == 0) std::_Exit(Leave());
    int status = 0;
    wait(&status);
    EXPECT_EQ(status, 0) << "after pressing back at " << stage_.Now() << " s";
  }

  int Leave() try {
    stage_.onFrame.Disconnect(*this);
    finger_.Release();
    finger_.speed = 1e6f;
    finger_.Tap(Touchable("LevelBackButton"));
    if (PlayerData::PlayLevelCount() == 0) {
      Expect(!Touchable("LevelBackButton"), "the button did nothing");
      return EXIT_SUCCESS;  // The win or a veil came before the finger was up.
    }
    finger_.Press();
    finger_.Release();

    stage_.frameSeconds = 0.1f;
    stage_.onFrame.Connect(*this, [] { Expect(!IsLevelWon() && !IsResultShown(), "the level went on"); });
    SettleInClinic(stage_, finger_);
    Expect(!IsInLevel(), "the level is still there");
    Expect(PlayerData::StarAmount() == 0 && PlayerData::CompleteDentistAmount() == 0, "the level was counted as won");
    Expect(PlayerData::PlayLevelCount() == 1, "the level was not counted as left exactly once");
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    return EXIT_FAILURE;
  }

  Stage stage_{{}, {.level = GetParam()}};
  Finger finger_{stage_};
  double lastBranch_ = 0;
  int branches_ = 0;
};

TEST_P(BackButton, IsSafeAtAnyMoment) {
  stage_.WaitFor("the level to open", IsInLevel);
  stage_.onFrame.Connect(*this, [this] { Branch(); });
  PlayToWin(stage_, finger_, Style::Careful);
  EXPECT_GT(branches_, 20);
  EXPECT_LT(stage_.Now() - lastBranch_, 1) << "the last second was not tried";
}

TEST(LeavingALevel, LeavesItsCreamFitForTheNextPatient) {
  Stage stage({}, {.level = "Cao"});
  Finger finger(stage);
  stage.WaitFor("the level to open", IsInLevel);
  for (Dentist dentist(stage, finger, Style::Careful, 1); !DentistManagerBase::instance->GetNode().GetBelow<Spot>();) {
    dentist.TakeTurn();
  }
  TapButton(stage, finger, "LevelBackButton");
  SettleInClinic(stage, finger);

  const auto& waiting = DentistHome::instance->curRoom->Patients();
  const auto withCracks = std::ranges::find(waiting, LevelId::Meerkat, [](const auto& each) { return each->levelId; });
  ASSERT_NE(withCracks, waiting.end());
  CallPatient(stage, finger, **withCracks);
  EXPECT_NO_THROW(Treat(stage, finger, Style::Careful));
}

// Between them: the pooled cream, every step between trays, and each way in which a level ends.
INSTANTIATE_TEST_SUITE_P(, BackButton, testing::Values("Cao", "Kat", "Lion", "Meerkat", "Set1"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace molarkit::playtest
