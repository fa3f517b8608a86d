/*
 * Tests the tester: the careful player has to notice a broken game and say what is wrong with it.
 * Most cases open a level on a fresh Stage, damage the running game and let Treat play on until it
 * throws a Failure, whose message is matched against an expected part. The later tests turn to the
 * Stage itself, to which logged errors it forgives and how it fits the screen into a window.
 */
#include <functional>

#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/label.h"
#include "game/data/player_data.h"
#include "game/instruments/toothbrush.h"
#include "game/treatment/level_flow.h"
#include "game/ui/end_game_panel.h"
#include "game/ui/level_panel.h"
#include "platform/local/local_backend.h"
#include "playtest/referee.h"
#include "playtest/stage.h"
#include "playtest/visit.h"

namespace molarkit::playtest {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// One way to break a level, with a part of the message that the failure must contain.
struct Sabotage {
  const char* level;
  /// Done to the game after every frame of the level.
  std::function<void()> act;
  const char* complaint;
};

/// The careful player treats the level, and fails for the reason given.
void ExpectFailures(const std::vector<Sabotage>& cases) {
  Log::Mute();
  for (const Sabotage& each : cases) {
    Stage stage({}, {.level = each.level});
    Finger finger(stage);
    // Owns the connection to onFrame made below. It is declared after the stage, so it is
    // destroyed first.
    const Tracked saboteur;
    stage.WaitFor("the level to open", IsInLevel);
    stage.onFrame.Connect(saboteur, each.act);
    EXPECT_THAT([&] { Treat(stage, finger, Style::Careful); }, ThrowsMessage<Failure>(HasSubstr(each.complaint)))
        << each.level;
  }
}

// Compares icons, since the HUD is asked for the picture of its task and not for its type.
bool Shows(ItemType task) { return LevelPanel::instance->TaskIcon() == IconOf(task); }

DentistManagerBase& Level() { return *DentistManagerBase::instance; }

EndGamePanel& Result() { return *LevelPanel::instance->endGamePanel; }

TEST(Bot, FailsAndSaysWhyWhenTheToothbrushIsBroken) {
  struct Case {
    void (*sabotage)(Item& brush);
    const char* complaint;
  };
  // The complaints are matched as parts of the message, so "ended at 9" also fits a longer number
  // that starts with 9.
  const Case cases[] = {
      {[](Item& brush) { brush.collideTag = "nothing"; }, "has no target"},
      {[](Item& brush) { brush.GetNode().Require<BoxCollider>().SetEnabled(false); }, "is out of reach"},
      {[](Item& brush) {
         // The brush still has a target within reach, but with this offset its strokes have no
         // effect, which must be told apart from the two cases above.
         brush.OFFSET_ON_TOUCH = {0, 40};
       },
       "does nothing to"},
      {[](Item& brush) { brush.SetEnabled(false); }, "no instrument can be used"},
      {[](Item& brush) { dynamic_cast<BanChai&>(brush).bubbleTf = nullptr; }, "the game logged"},
      {[](Item&) { DentistManagerBase::instance->itemsCanInteract.front().maxProcess += 1; }, "BanChai ended at 9"},
      {[](Item&) { DentistManagerBase::instance->itemsCanInteract.front().maxProcess /= 2; }, "BanChai ended at 20"},
  };
  Log::Mute();
  for (const Case& each : cases) {
    Stage stage({}, {.level = "Cao"});
    Finger finger(stage);
    stage.WaitFor("the level to open", IsInLevel);
    stage.Wait(1);
    // Done once, a second after the level opened, and not after each frame as in ExpectFailures.
    // The result of GetBelow is dereferenced at once, so the brush must exist by now.
    each.sabotage(*DentistManagerBase::instance->GetNode().GetBelow<BanChai>());
    EXPECT_THAT([&] { Treat(stage, finger, Style::Careful); }, ThrowsMessage<Failure>(HasSubstr(each.complaint)));
  }
}

TEST(Bot, FailsAndNamesTheTaskThatTheLevelLeftOut) {
  ExpectFailures({
      {"Cao",
       [] {
         // Cuts the trays down to the first while the second task is on show. Repeating this on
         // later frames changes nothing.
         if (Shows(ItemType::MayTayCaoRang)) Level().itemsOnKhays.resize(1);
       },
       "the HUD never showed TuypKemKhuTrung after MayTayCaoRang"},
      // The tray of the cream and the polisher, with their tasks, once the first tray is in.
      {"BrownBear",
       [] {
         // This runs after each frame, and an erase shortens itemsOnKhays by one. With four trays
         // the cut is made once, since three are left the next time.
         if (!Shows(ItemType::BanChai) || Level().itemsOnKhays.size() < 4) return;
         Level().itemsOnKhays.erase(Level().itemsOnKhays.begin() + 1);
         // The end of the range is exclusive, so entries 1 and 2 go: TuypKemKhuTrung and
         // MayDanhBong.
         Level().itemsCanInteract.erase(Level().itemsCanInteract.begin() + 1, Level().itemsCanInteract.begin() + 3);
       },
       "expected tasks [BanChai, TuypKemKhuTrung, MayDanhBong, KimTiemTe, KimNhoRang, RangSource] but the HUD showed "
       "[BanChai, KimTiemTe]"},
  });
}

TEST(Bot, NamesATaskOnceWhenTheHudShowsItAgainBeforeItIsDone) {
  Stage stage({}, {.level = "Cao"});
  Finger finger(stage);
  const Tracked saboteur;
  stage.WaitFor("the level to open", IsInLevel);
  // Moves forward one step per frame at most. The task is brought back only after a frame in which
  // its icon was seen to be gone.
  enum class Step { Working, Cleared, Back } step = Step::Working;
  stage.onFrame.Connect(saboteur, [&step] {
    LevelPanel& hud = *LevelPanel::instance;
    if (step == Step::Working && Shows(ItemType::BanChai) && hud.TaskProgress() > 0.3f) {
      hud.ClearTask();
      step = Step::Cleared;
    } else if (step == Step::Cleared && !hud.TaskIcon()) {
      hud.ReloadTask(IconOf(ItemType::BanChai), Level().itemsCanInteract.front().maxProcess);
      step = Step::Back;
    }
  });
  const std::vector<std::string> tasks{"BanChai", "MayTayCaoRang", "TuypKemKhuTrung", "MayDanhBong"};
  EXPECT_EQ(Treat(stage, finger, Style::Careful).tasks, tasks);
  // Without this the test would also pass if the task had never been interrupted.
  EXPECT_EQ(step, Step::Back);
}

TEST(Bot, FailsAndSaysWhyWhenTheResultIsWrong) {
  const auto onResult = [](void (*act)()) {
    // Runs the act once, on the first frame that shows the result. Repeating it would, for
    // instance, add another star on each frame. The flag lives in the closure, so each case has
    // its own.
    return [act, done = false]() mutable {
      if (IsResultShown() && !std::exchange(done, true)) act();
    };
  };
  ExpectFailures({
      {"Cao", onResult([] { Result().starTf->Child(2).SetActive(false); }), "the result shows 2 stars for"},
      {"Cao", onResult([] { PlayerData::SetStarAmount(PlayerData::StarAmount() + 1); }),
       "the stars shown are not those that were given"},
      {"Cao", onResult([] { Result().curStarTxt->SetText("0"); }), "the result shows 0 stars in all, not 3"},
      {"Cao", onResult([] { Result().finishTimeTxt->SetText("300.00"); }), "the result shows 300.00 as the time left"},
      {"Cao", onResult([] { Result().fill->SetActive(false); }), "the bar of the time left is empty"},
  });
}

TEST(Stage, FailsOnAnErrorUnlessAServiceThatWasToldToFailExplainsIt) {
  constexpr const char* kBannerFailed = "ADMOB BannerOnLoadFailed: Network error. reload: 1/3 index: 0 id: x";
  struct Case {
    bool faults;
    /// A request that is made to fail.
    const char* scripted;
    LogLevel level;
    const char* line;
    bool fails;
  };
  // With faults on, messages of failed services are forgiven, but errors of the game and
  // exceptions are not. With faults off, a scripted failure excuses just its own message: a failed
  // banner request does not explain the consent error in the last case.
  const Case cases[] = {
      {true, nullptr, LogLevel::Error, kBannerFailed, false},
      {true, nullptr, LogLevel::Error, "Firebase DoFetchRemoteData TimeOut 10.0", false},
      {true, nullptr, LogLevel::Error, "may be maxValue is 0", true},
      {true, nullptr, LogLevel::Exception, "LevelPanel: bad optional access", true},
      {false, nullptr, LogLevel::Error, kBannerFailed, true},
      {false, "ads.load.banner", LogLevel::Error, kBannerFailed, false},
      {false, "ads.load.banner", LogLevel::Error, "UMP UNKNOWN --> Error making request.", true},
  };
  Log::Mute();
  for (const Case& each : cases) {
    Stage stage({.faults = each.faults});
    if (each.scripted) platform::LocalBackend::Get().script[each.scripted] = {.fails = true};
    Log::Write(each.level, each.line);
    if (each.fails) {
      EXPECT_THAT([&] { stage.Step(); }, ThrowsMessage<Failure>(HasSubstr(each.line)));
    } else {
      EXPECT_NO_THROW(stage.Step()) << each.line;
    }
  }
}

TEST(Stage, GivesTheGameTheScreenThatAWindowShowsInItsMiddle) {
  struct Case {
    Vec2i window, screen;
  };
  // The ratio of width to height is kept between 4:3 and 2.4:1. A 720 x 720 window is too tall, so
  // the height becomes 720 * 3 / 4 = 540. One of 3840 x 1080 is too wide, so the width becomes
  // 1080 * 2.4 = 2592.
  const Case cases[] = {{{1680, 720}, {1680, 720}}, {{720, 720}, {720, 540}}, {{3840, 1080}, {2592, 1080}}};
  Stage stage({.screenSize = {600, 900}});
  EXPECT_EQ(Screen::Size(), Vec2i(600, 450));
  for (const Case& each : cases) {
    stage.Resize(each.window);
    EXPECT_EQ(Screen::Size(), each.screen) << each.window.x << 'x' << each.window.y;
  }
}

}  // namespace
}  // namespace molarkit::playtest
