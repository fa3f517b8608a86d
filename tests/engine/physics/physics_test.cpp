/*
 * Moves colliders by hand, lets a body fall, and checks which overlaps and contact calls result.
 * Boxes made by AddBox are 2 units wide and high, so two of them overlap when they are less than 2
 * apart on both axes. Settle clears the trace before the movement under test.
 */
#include "engine/physics/physics.h"

#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"
#include "engine/probe.h"

namespace molarkit {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Colliders : public ProbeTest {
 protected:
  Probe& AddBox(std::string name, Vec2 position, bool isTrigger) {
    Probe& probe = AddProbe(std::move(name));
    probe.GetNode().SetPosition(position).Add<BoxCollider>(Vec2(2)).isTrigger = isTrigger;
    return probe;
  }
  Trace CallsOfOneStep() {
    engine_->Step(Time::kPhysicsStep);
    return Calls();
  }
};

TEST_F(Colliders, FollowTheirNodesTurnAndScale) {
  Node& node = Scene().AddChild("bar").SetLocalRotation(45).SetLocalScale({2, 1});
  node.Add<BoxCollider>(Vec2(2, 0.2f), Vec2(1, 0));
  // The box runs from 0 to 2 along its own x, which the scale doubles to 4. Turned by 45 degrees,
  // it has (2.5, 2.5) 3.54 units along it and (-0.5, -0.5) behind its start.
  EXPECT_EQ(Physics::OverlapPoint({2.5f, 2.5f}).size(), 1);
  EXPECT_THAT(Physics::OverlapPoint({2.5f, 0.5f}), IsEmpty());
  EXPECT_THAT(Physics::OverlapPoint({-0.5f, -0.5f}), IsEmpty());
  node.SetLocalScale(0);
  EXPECT_THAT(Physics::OverlapPoint({0, 0}), IsEmpty());
}

TEST_F(Colliders, ATriggerMovedByHandReportsEnterStayAndExitToBoth) {
  Node& tool = AddBox("tool", {9, 0}, true).GetNode();
  AddBox("tooth", {0, 0}, false);
  AddBox("gum", {-1, 0}, false);
  Settle();
  EXPECT_THAT(CallsOfOneStep(), IsEmpty());
  tool.SetPosition(1.5f, 0);
  // The tool now spans 0.5 to 2.5, so it meets the tooth, which ends at 1, but not the gum, which
  // ends at 0. Tooth and gum overlap too, but neither is a trigger, so they report nothing.
  EXPECT_THAT(CallsOfOneStep(), ElementsAre("tool.enter tooth", "tooth.enter tool"));
  EXPECT_THAT(CallsOfOneStep(), ElementsAre("tool.stay tooth", "tooth.stay tool"));
  tool.Require<BoxCollider>().SetEnabled(false);
  EXPECT_THAT(CallsOfOneStep(), ElementsAre("tool.exit tooth", "tooth.exit tool"));
}

TEST_F(Colliders, AContactMayDestroyEitherSide) {
  Probe &bin = AddBox("bin", {0, 0}, true), &bone = AddBox("bone", {9, 0}, true);
  Settle();
  bin.on["enter bone"] = [&] { bone.GetNode().Destroy(); };
  bone.GetNode().SetPosition(0, 0);
  // The bone still hears of the contact that destroyed it, and its end brings the bin no exit
  // call.
  EXPECT_THAT(CallsOfOneStep(), ElementsAre("bin.enter bone", "bone.enter bin", "bone.disable", "bone.teardown"));
  EXPECT_THAT(CallsOfOneStep(), IsEmpty());
}

TEST_F(Colliders, ABodyFallsAsFarAtAnyFrameRate) {
  for (const int framesPerSecond : {15, 144}) {
    const Node& body = Scene().AddChild("body").Add<RigidBody>().GetNode();
    for (int frame = 0; frame < framesPerSecond; ++frame) engine_->Step(1.0f / static_cast<float>(framesPerSecond));
    EXPECT_NEAR(body.Position().y, -4.7f, 0.45f);
  }
}

}  // namespace
}  // namespace molarkit
