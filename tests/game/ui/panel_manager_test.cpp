/*
 * Plays the veil of the panel manager through its transitions and checks when callbacks come, how
 * opaque the veil is and whether touches get through. The fixture notes callback times relative to
 * its own construction. Expected times are therefore seconds played since the test began.
 */
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "support/game_ui_test.h"

namespace molarkit {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;

class PanelManagerTest : public GameUiTest {
 protected:
  /// Notes when it is called.
  Action Stamp() {
    return [this] { stamps_.push_back(Time::Now() - start_); };
  }
  static auto About(double seconds) { return DoubleNear(seconds, 0.06); }
  float Opacity() const { return panels_.blurImg->color.a; }

  PanelManager& panels_ = *PanelManager::instance;
  double start_ = Time::Now();
  std::vector<double> stamps_;
};

TEST_F(PanelManagerTest, AChangeOfScreenBlocksTouchesFromItsFirstFrameToItsLast) {
  panels_.BlurInOut(Stamp(), Stamp());
  EXPECT_FALSE(CanTap("ShopButton"));
  Play(0.8f);
  EXPECT_EQ(Opacity(), 1);
  Play(0.7f);
  EXPECT_FALSE(CanTap("ShopButton"));
  WaitForVeil();
  EXPECT_TRUE(CanTap("ShopButton"));
  EXPECT_THAT(stamps_, ElementsAre(About(0.7), About(1.6)));
}

TEST_F(PanelManagerTest, TheHoldsOfBlurInAndBlurOutArePartOfTheirTimes) {
  panels_.BlurIn(Stamp(), 1, 0.2f);
  Play(2);
  EXPECT_EQ(Opacity(), 1);
  panels_.BlurOut(Stamp(), 1, 0.2f);
  Play(1.1f);
  EXPECT_FALSE(IsShown("Veil"));
  // The 0.2 s hold lies inside the 1 s: BlurOut starts at 2 and calls back at 3, where an added
  // hold would give 3.2, outside the tolerance of 0.06.
  EXPECT_THAT(stamps_, ElementsAre(About(1), About(3)));
}

TEST_F(PanelManagerTest, OverlappingTransitionsEachSwapBehindAnOpaqueVeilAndMakeAllTheirCalls) {
  const auto swap = [this] {
    EXPECT_TRUE(IsShown("Veil") && Opacity() == 1);
    Stamp()();
  };
  panels_.BlurInOut(swap, Stamp());
  Play(1.2f);
  panels_.BlurInOut(swap, Stamp());
  WaitForVeil();
  // The second transition starts at 1.2, before the first ends at 1.6, and keeps its own schedule:
  // 1.2 + 0.7 = 1.9 and 1.2 + 1.6 = 2.8.
  EXPECT_THAT(stamps_, ElementsAre(About(0.7), About(1.6), About(1.9), About(2.8)));
}

TEST_F(PanelManagerTest, TheVeilGoesEvenWhenItsCallerFails) {
  const Action fail = [] { throw std::runtime_error("no level"); };
  panels_.BlurInOut(fail, Stamp());
  panels_.BlurIn(fail, 1, 0.2f);
  WaitForVeil();
  // The callback after the failed swap is still made.
  EXPECT_EQ(stamps_.size(), 1u);
  EXPECT_EQ(std::exchange(exceptions_, {}).size(), 2u);
}

}  // namespace
}  // namespace molarkit
