#include "engine/scene/scenes.h"
#include "game/data/player_data.h"
#include "playtest/dentist.h"
#include "playtest/referee.h"
#include "playtest/runs.h"
#include "playtest/stage.h"
#include "playtest/visit.h"

namespace molarkit::playtest {
namespace {

/// Of the window. The last three are squarer or wider than any screen, and the game gets what they show in the middle.
constexpr Vec2i kSizes[] = {{1280, 720},  {960, 720}, {1680, 720}, {640, 360},
                            {2560, 1080}, {720, 720}, {600, 900},  {3840, 1080}};
constexpr float kFrameRates[] = {60, 60, 60, 30, 144, 12, 4};
/// For each of a pause, a resize and a change of the frame rate.
constexpr float kSecondsBetweenMishaps = 25;
constexpr float kFastestFinger = 200;
/// Enough to stumble into developer mode.
constexpr size_t kMostTaps = 18;
/// Touches aim less often at what leaves a level, or few levels would be seen to their end.
constexpr float kChanceToLeave = 0.03f;

/// Touches anything at any time, on a machine that pauses, stutters and changes its screen in the middle of it.
class Monkey final : public Tracked {
 public:
  Monkey(Stage& stage, Finger& finger)
      : stage_(stage),
        finger_(finger),
        dice_(stage.Options().seed),
        dentist_(stage, finger, Style::Clumsy, dice_.Below(1 << 30)) {
    stage.onFrame.Connect(*this, [this] { RiskMishap(); });
  }

  ~Monkey() override {
    stage_.frameSeconds = Engine::kFixedFrame;
    stage_.Resize(stage_.Options().screenSize);
    finger_.speed = Finger::kCalmSpeed;
  }

  void Act() {
    enum Whim { Tap, Swipe, Hold, Aim, Hammer, Rest, kWhims };
    if (IsInLevel() && dice_.Chance(0.6f)) return dentist_.TakeTurn();
    finger_.speed = dice_.Real(Finger::kCalmSpeed, kFastestFinger);
    switch (dice_.Below(kWhims)) {
      case Tap:
        return PressAnywhere(0);
      case Swipe: {
        const Vec2 from = Anywhere();
        return finger_.Swipe(from, Anywhere());
      }
      case Hold:
        return PressAnywhere(dice_.Real(0, 2));
      case Aim:
        return TapSomething(1);
      case Hammer:
        return TapSomething(2 + dice_.Below(kMostTaps));
      case Rest:
        return stage_.Wait(dice_.Real(0, 1));
    }
  }

 private:
  Vec2 Anywhere() { return dice_.PointIn(WholeScreen()); }

  void PressAnywhere(float seconds) {
    finger_.MoveTo(Anywhere());
    finger_.Press();
    stage_.Wait(seconds);
    finger_.Release();
  }

  /// Picks among all that takes a touch now, and goes on tapping the spot whatever becomes of it.
  void TapSomething(size_t times) {
    std::vector<Node*> nodes;
    for (TouchHandler* handler : Scenes::Root().GetAllBelow<TouchHandler>()) {
      Node& node = dynamic_cast<Component&>(*handler).GetNode();
      if (node.name == "LevelBackButton" && !dice_.Chance(kChanceToLeave)) continue;
      if (TouchPoint(node, WholeScreen())) nodes.push_back(&node);
    }
    if (nodes.empty() || !finger_.Tap(dice_.Pick(nodes))) return stage_.Step();
    while (--times > 0) {
      finger_.Press();
      finger_.Release();
    }
  }

  void RiskMishap() {
    const float chance = stage_.frameSeconds / kSecondsBetweenMishaps;
    if (dice_.Chance(chance)) stage_.Interrupt();
    if (dice_.Chance(chance)) stage_.Resize(dice_.Pick(kSizes));
    if (dice_.Chance(chance)) stage_.frameSeconds = 1 / dice_.Pick(kFrameRates);
  }

  Stage& stage_;
  Finger& finger_;
  Dice dice_;
  Dentist dentist_;
};

/// Finishes or closes whatever the monkey has left open, until the clinic is at rest.
void TidyUp(Stage& stage, Finger& finger) {
  constexpr float kSecondsToLeaveLevel = 3, kLongestTidyUp = 400;
  stage.Wait(kSecondsToLeaveLevel);
  const auto isTidy = [&] {
    if (AnswerPrompt(stage, finger)) return false;
    for (const char* button : {"ShopBackButton", "PolicyCloseButton", "TermsCloseButton"})
      finger.Tap(Touchable(button));
    if (IsInLevel() && !IsLevelWon()) PlayToWin(stage, finger, Style::Careful);
    return IsClinicAtRest();
  };
  stage.WaitFor("a way back to the clinic after the monkey", isTidy, kLongestTidyUp);
}

}  // namespace

Figures PlayMonkey(const RunOptions& options, float minutes) {
  Stage stage(options);
  Finger finger(stage);
  for (Monkey monkey(stage, finger); stage.Now() < minutes * 60;) monkey.Act();
  const int wonByMonkey = PlayerData::CompleteDentistAmount();
  stage.Step();
  stage.Shoot("monkey");
  TidyUp(stage, finger);
  const Result result = TreatNextPatient(stage, finger, Style::Careful);
  return {{"minutes", minutes}, {"won_by_monkey", wonByMonkey}, {"stars", result.stars}};
}

}  // namespace molarkit::playtest
