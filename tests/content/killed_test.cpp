#include <csignal>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "content/game.h"
#include "engine/storage/files.h"
#include "game/data/data_manager.h"
#include "game/data/player_data.h"
#include "game/ui/end_game_panel.h"
#include "game/ui/level_panel.h"
#include "support/engine_test.h"

namespace molarkit {
namespace {

class KilledTest : public EngineTest {
 protected:
  void Launch() {
    Restart();
    content::StartGame({.level = "Cao"});
    Step(5);
  }

  /// Wins stars and saves as fast as it can, and writes the count that each frame would show.
  [[noreturn]] void WinForever(int report) {
    Log::Mute();
    Node& result = LevelPanel::instance->endGamePanel->GetNode();
    for (;;) {
      result.SetActive(true);
      Step();
      const int shown = PlayerData::StarAmount();
      if (write(report, &shown, sizeof shown) != sizeof shown) _exit(1);
      result.SetActive(false);
      DataManager::Save();
    }
  }

  /// The last count that a game showed before it was killed, `delay` after its first.
  int StarsShownBeforeKill(std::chrono::microseconds delay) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("no pipe");
    const pid_t game = fork();
    if (game == 0) WinForever(ends[1]);
    close(ends[1]);
    int shown = 0;
    EXPECT_GT(read(ends[0], &shown, sizeof shown), 0);
    std::this_thread::sleep_for(delay);
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);
    while (read(ends[0], &shown, sizeof shown) > 0) {
    }
    close(ends[0]);
    return shown;
  }
};

TEST_F(KilledTest, KeepsItsFilesReadableAndEveryStarThatWasShown) {
  Launch();
  for (int round = 0; round < 40; ++round) {
    const int before = PlayerData::StarAmount();
    const int shown = StarsShownBeforeKill(std::chrono::microseconds(round * 370));
    ASSERT_GT(shown, before);

    DataManager::instance->saveOnQuit = false;  // This process must not mend what the killed one left.
    Launch();
    ASSERT_GE(PlayerData::StarAmount(), shown);
    ASSERT_TRUE(DataManager::IsLoaded());
    ASSERT_EQ(TimesLogged(".bad"), 0);
  }
  EXPECT_TRUE(Files::Exists(Files::InDataDir("com.molarkit.dentist.gd")));
}

}  // namespace
}  // namespace molarkit
