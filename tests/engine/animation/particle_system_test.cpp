/*
 * Emits particles under different options and checks how many live and where they are. Lives are
 * chosen long enough that the counts show what was emitted, and in one test short enough that all
 * die so that the system can play afresh.
 */
#include "engine/animation/particle_system.h"

#include "engine/core/time.h"
#include "support/engine_test.h"

namespace molarkit {
namespace {

using testing::IsEmpty;

class Particles : public EngineTest {
 protected:
  static ParticleSystem& Add(ParticleOptions options) {
    return Scene().AddChild("system").Add<ParticleSystem>(std::move(options));
  }
};

TEST_F(Particles, PlayingAgainHasNoEffectUntilTheLastOneHasDied) {
  auto& system = Add({.rate = 10, .burst = 5, .duration = 1.05f, .life = 2});
  for (int frame = 0; frame < 90; ++frame) {
    system.Play();
    Step();
  }
  // The burst of 5 and 10 per second over 1.05 s make 15; a restart by one of the many Play calls
  // would have added another burst.
  EXPECT_EQ(system.Particles().size(), 15);
  Play(2);
  EXPECT_FALSE(system.IsPlaying());
  system.Play();
  Step();
  EXPECT_EQ(system.Particles().size(), 5);
}

TEST_F(Particles, StoppingLetsThemLiveAndDeactivatingRemovesThem) {
  auto& system = Add({.burst = 1, .loop = true, .playOnEnable = true, .life = 9, .unscaled = true});
  Time::SetScale(0);
  Play(2.5f);
  system.Stop();
  Play(2);
  // Three bursts fall into the first 2.5 s, and none comes after Stop.
  EXPECT_EQ(system.Particles().size(), 3);
  system.GetNode().SetActive(false);
  system.GetNode().SetActive(true);
  EXPECT_THAT(system.Particles(), IsEmpty());
  EXPECT_TRUE(system.IsPlaying());
}

TEST_F(Particles, InTheWorldTheyTakeTheNodesPoseAtBirthAndThenStayBehind) {
  auto& system = Add({.life = 9, .speed = 1, .direction = 0, .worldSpace = true});
  system.GetNode().SetLocalPosition(5, 0).SetLocalRotation(90).SetLocalScale(2);
  system.Emit(1);
  system.GetNode().SetLocalPosition(0, 0);
  Play(1);
  // Turned by 90 degrees, the particle flies upwards, and the scale of 2 doubles its speed: from
  // (5, 0) to (5, 2) in one second. Moving the node away does not take it along.
  EXPECT_LT(Distance(system.Particles().at(0).position, {5, 2}), 1e-3f);
}

}  // namespace
}  // namespace molarkit
