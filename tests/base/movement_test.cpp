/*
 * Checks the formulas for jumps and curves against values that can be worked out by hand, and then
 * lets particles fly to a target in a running scene.
 */
#include <glm/geometric.hpp>

#include "base/movement_extend.h"
#include "base/particle_lock_at.h"
#include "engine/animation/particle_system.h"
#include "engine/draw/sprite.h"
#include "support/engine_test.h"

namespace molarkit {
namespace {

using namespace MovementExtend;
using JumpDataExtend::GetPositionAtTime;
using MovementTest = EngineTest;

MATCHER_P(IsNear, point, "") { return glm::distance(arg, point) < 1e-4f; }

TEST_F(MovementTest, JumpsPeakAndLandWhereTheyAreAskedTo) {
  // Up at 4 and slowed by 4 a second, the hop peaks after 1 second at 16 / 8 = 2 and is down again
  // after 2.
  const JumpData hop = CalculateJumpData(2, 0, 2);
  EXPECT_EQ(hop.gravity, -4);
  EXPECT_EQ(hop.initialVelocity, 4);

  const Vec3 start(1, 1, 1), end(5, 2, -3);
  float time = 0;
  const JumpData3D leap = CalculateJumpData(start, end, 3, -10, time);
  EXPECT_THAT(start + GetPositionAtTime(leap, time), IsNear(end));
  // The rise ends when gravity has used up the upward speed, after velocity / 10 seconds, at 3
  // above the start.
  EXPECT_NEAR(GetPositionAtTime(leap, leap.initialVelocity.y / 10).y, 3, 1e-4f);

  for (const Vec3 offset : {Vec3(0, 2, 0), Vec3(6, 2, -5)}) {
    EXPECT_THAT(start + GetPositionAtTime(CalculateJumpData(start, end, offset, 2), 2), IsNear(end));
  }
}

TEST_F(MovementTest, ABezierCurveIsATrueOne) {
  // No points give 0, and one point gives itself. Two are a straight line: 2 + 0.25 * 4 = 3.
  const struct {
    std::vector<float> points;
    float t, value;
  } cases[] = {{{}, 0.5f, 0},        {{7}, 0.3f, 7},       {{2, 6}, 0.25f, 3},        {{0, 4, 0}, 0.5f, 2},
               {{1, 9, 9, 5}, 0, 1}, {{1, 9, 9, 5}, 1, 5}, {{3, 3, 3, 3, 3}, 0.4f, 3}};
  for (const auto& each : cases) EXPECT_FLOAT_EQ(CalculateBezier(each.t, each.points), each.value);

  const std::vector<Vec3> arc{{0, 0, 0}, {1, 2, 0}, {3, 0, 1}};
  EXPECT_THAT(CalculateBezier(0.5f, arc), IsNear(Vec3(1.25f, 1, 0.25f)));
  // A time of 1.5 is held at 1, where the velocity is twice the last leg: 2 * (2, -2, 1).
  EXPECT_THAT(CalculateQuadraticVelocity(1.5f, arc[0], arc[1], arc[2]), IsNear(Vec3(4, -4, 2)));
}

TEST_F(MovementTest, ParticlesHomeInOnAMovingTargetAndEachReportsOnce) {
  for (const bool worldSpace : {false, true}) {
    Node &source = Scene().AddChild("Source", {-3, 0}), &purse = Scene().AddChild("Purse", {4, 2});
    Node& emitter = Scene().AddChild("Coins");
    auto& system = emitter.Add<ParticleSystem>(
        ParticleOptions{.sprites = {Sprite::LoadAll("effects").at(0)}, .life = {1, 2}, .worldSpace = worldSpace});
    auto& homing = emitter.Add<ParticleLockAt>();
    int arrived = 0;
    homing.OnEmitDone.Connect(purse, [&](int) {
      // Without world space the position is relative to the emitter and has to be converted before
      // it is compared with the purse.
      const Vec2 at = system.Particles().front().position;
      EXPECT_LT(Distance(worldSpace ? at : emitter.ToWorld() * at, purse.Position()), 0.3f);
      ++arrived;
    });

    homing.Emit(&source, &purse, 5);
    // The shortest life is 1 second, so nobody has arrived yet when the purse moves. By 2.4
    // seconds even the longest life, 2, is over.
    Play(0.9f);
    EXPECT_EQ(arrived, 0);
    purse.SetPosition(6, -2);
    Play(1.5f);
    EXPECT_EQ(arrived, 5);
  }
}

}  // namespace
}  // namespace molarkit
