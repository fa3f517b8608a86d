/*
 * Sends vibration requests at chosen intervals and strengths and tells from the time stamp of the
 * last one whether each got through. The second half restarts the engine to see what is stored of
 * the switch and when it is read again.
 */
#include "base/vibration_manager.h"

#include "engine/core/time.h"
#include "engine/storage/preferences.h"
#include "engine/ui/build.h"
#include "support/engine_test.h"

namespace molarkit {
namespace {

using VibrationTest = EngineTest;

TEST_F(VibrationTest, RequestsAreSpacedOutAndObeyTheToggle) {
  Node& node = ui::AddBox(Scene(), "Vibration");
  Toggle& toggle = node.Add<Toggle>();
  node.Add<VibrationManager>().vibrationsToggle = toggle;
  VibrationManager::CheckIsOn();
  EXPECT_TRUE(toggle.IsOn());

  const auto accepted = [&](float wait, int power) {
    Play(wait);
    VibrationManager::Vibrate(power);
    return VibrationManager::lastTime == Time::Now();
  };
  EXPECT_TRUE(accepted(0.2f, 1));
  // Only 0.05 s have passed since the accepted request, which is too soon; the next one is late
  // enough but has no power.
  EXPECT_FALSE(accepted(0.05f, 3));
  EXPECT_FALSE(accepted(0.2f, 0));
  toggle.SetOn(false);
  EXPECT_FALSE(accepted(0.2f, 2));
  Restart();
  EXPECT_EQ(VibrationManager::IsOn(), 0);
  Preferences::DeleteAll();
  EXPECT_EQ(VibrationManager::IsOn(), 0) << "the switch is read once in a run";
  Restart();
  EXPECT_EQ(VibrationManager::IsOn(), 1);
}

}  // namespace
}  // namespace molarkit
