/*
 * Exercises scene loading and transform inheritance. The loading fixture registers two scenes
 * whose builders add a probe each, loads the first and clears the trace, so a test sees just the
 * callbacks its own load causes. The transform tests reparent nodes and compare world poses before
 * and after.
 */
#include "engine/probe.h"

namespace molarkit {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Loading : public ProbeTest {
 protected:
  Loading() {
    Scenes::Register(0, {"Home", [this](Node& scene) { AddProbe("home", scene); }});
    Scenes::Register(1, {"Level", [this](Node& scene) { AddProbe("level", scene); }});
    Scenes::Load(0);
    Step();
    Settle();
  }
};

TEST_F(Loading, AloneTheOldScenesGoFirstAndKeptObjectsStay) {
  const Ref<Probe> kept = AddProbe("kept");
  Scenes::KeepAcrossLoads(kept->GetNode());
  Settle();
  Scenes::Load(1);
  // Load just queues the change; the old scene is torn down and the new one built within the next
  // step.
  EXPECT_THAT(Calls(), IsEmpty());
  Step();
  EXPECT_THAT(Calls(), ElementsAre("home.disable", "home.teardown", "level.create", "level.enable"));
  EXPECT_TRUE(kept);
  EXPECT_FALSE(Scenes::IsLoaded(0));
  EXPECT_EQ(Scenes::ActiveIndex(), 1);
}

TEST_F(Loading, OnTopTheActiveSceneStays) {
  Scenes::Load(1, Scenes::Mode::OnTop);
  Step();
  EXPECT_THAT(Calls(), ElementsAre("level.create", "level.enable"));
  EXPECT_EQ(Scene().name, "Home");
  EXPECT_ANY_THROW(Scenes::Load(7));
}

TEST_F(Loading, WhatDestroysItselfAsItsSceneLoadsNeverStarts) {
  Scenes::Register(2, {"Again", [this](Node& scene) {
                         Probe& twin = AddProbe("twin", scene);
                         twin.on["create"] = [&twin] { twin.GetNode().Destroy(); };
                       }});
  Scenes::Load(2, Scenes::Mode::OnTop);
  Step(2);
  // Two steps leave room for a start call, so its absence here shows that the destroyed twin was
  // dropped first.
  EXPECT_THAT(Calls(), ElementsAre("twin.create", "twin.enable", "twin.disable", "twin.teardown"));
}

using Transforms = EngineTest;

TEST_F(Transforms, ReparentingKeepsTheWorldPose) {
  Node& parent = Scene().AddChild("parent").SetLocalPosition(Vec3(3, 4, 5)).SetLocalRotation(90).SetLocalScale(2);
  Node& node = Scene().AddChild("node").SetLocalPosition(Vec3(1, 2, -1)).SetLocalRotation(30).SetLocalScale(3);
  const Node& tip = node.AddChild("tip", {1, 0});
  const Vec2 before = tip.Position();

  node.SetParent(parent);
  // The tip starts at (1 + 3 cos 30°, 2 + 3 sin 30°), about (3.6, 3.5), and must stay there under
  // a turned and scaled parent.
  EXPECT_LT(Distance(tip.Position(), before), 1e-5f);
  EXPECT_EQ(tip.Z(), -1);
  parent.SetLocalPosition(4, 4);
  EXPECT_LT(Distance(tip.Position(), before + Vec2(1, 0)), 1e-5f);
  EXPECT_ANY_THROW(parent.SetParent(node));
}

TEST_F(Transforms, AParentOfScaleZeroYieldsNoNaN) {
  Node& parent = Scene().AddChild("parent", {3, 4}).SetLocalScale(0);
  Node& node = Scene().AddChild("node", {1, 2}).SetLocalScale(2);
  node.SetParent(parent);
  parent.SetLocalScale(1);
  // Dividing by the parent's zero scale would give NaN or infinity; instead the node lands on the
  // parent's origin and keeps its scale of 2.
  EXPECT_EQ(Vec2(node.Position()), Vec2(3, 4));
  EXPECT_EQ(node.WorldScale(), Vec2(2));
}

}  // namespace
}  // namespace molarkit
