/*
 * Checks which state changes GameStateManager announces and who hears them. Its static methods
 * work through a component in the scene, so a test that changes state adds one first.
 */
#include "base/game_state.h"

#include "support/engine_test.h"

namespace molarkit {
namespace {

using GameStateTest = EngineTest;

// The second Play finds the state already set and stays silent. A forced Main while in Main goes
// through None, which makes two announcements.
TEST_F(GameStateTest, AnnouncesOnlyChangesUnlessMainIsForced) {
  Scene().AddChild("GameStateManager").Add<GameStateManager>();
  std::vector<std::string> announced;
  GameStateManager::OnGameStateChanged.Connect(*this, [&](GameState current, GameState last, const std::any& data) {
    announced.push_back(NameOf(last) + '>' + NameOf(current) + (data.has_value() ? " with data" : ""));
  });
  GameStateManager::Play(1);
  GameStateManager::Play();
  GameStateManager::Revice(true);
  GameStateManager::Main();
  GameStateManager::Main(true);
  EXPECT_THAT(announced, testing::ElementsAre("None>Play with data", "Play>ReviceCheckPoint", "ReviceCheckPoint>Main",
                                              "Main>None", "None>Main"));
}

TEST_F(GameStateTest, ADisabledListenerHearsItsStateOnlyIfItAsksTo) {
  Scene().AddChild("GameStateManager").Add<GameStateManager>();
  auto& listener = Scene().AddChild("Listener").Add<GameStateListener>();
  listener.state = GameState::Complete;
  listener.SetEnabled(false);
  int heard = 0;
  listener.onStateChanged.Connect(*this, [&] { ++heard; });
  for (const bool listening : {true, false}) {
    listener.listeningOnDisable = listening;
    // Leaves Complete, because entering it again from itself would not be announced. The count
    // reaches 1 in the first round and must stay there in the second.
    GameStateManager::Play();
    GameStateManager::Complete();
    EXPECT_EQ(heard, 1);
  }
}

// Pause is ignored and the state reads None, while Ready throws.
TEST_F(GameStateTest, WithoutAManagerOnlyPauseIsHarmless) {
  GameStateManager::Pause();
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::None);
  EXPECT_THROW(GameStateManager::Ready(), std::logic_error);
}

}  // namespace
}  // namespace molarkit
