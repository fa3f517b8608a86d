/*
 * Checks how a pool fills itself from a list of templates, hands out free copies, grows when none
 * is left and takes copies back. A copy counts as free by its own active flag, and copies that
 * were destroyed elsewhere must be passed over.
 */
#include "game/data/object_pool.h"

#include "support/engine_test.h"

namespace molarkit {
namespace {

class ObjectPoolTest : public EngineTest {
 protected:
  const Template spot_{"Spot", [](Node&) {}};
  ObjectPool& pool_ = Scene()
                          .Spawn("Pool",
                                 [this](Node& node) {
                                   // The repeated template and the null one add nothing, so the
                                   // pool starts with three copies and not eight.
                                   node.Add<ObjectPool>().prefAmounts = {{&spot_, 3}, {&spot_, 5}, {nullptr, 5}};
                                 })
                          .Require<ObjectPool>();
};

TEST_F(ObjectPoolTest, HandsOutTheFirstFreeCopyThatStillExistsAndThenGrows) {
  const auto copies = pool_.GetNode().Children();
  ASSERT_EQ(copies.size(), 3u);
  EXPECT_EQ(&pool_.GetCopy(spot_, {1, 2, 3}, 45), copies[0]);
  EXPECT_EQ(copies[0]->Position(), Vec3(1, 2, 3));
  copies[1]->Destroy();
  Step();
  EXPECT_EQ(&pool_.GetCopy(spot_), copies[2]);
  EXPECT_TRUE(pool_.GetCopy(spot_).IsActive());
  // One of three was destroyed and one was added when both others were in use, which makes three
  // again.
  EXPECT_EQ(pool_.GetNode().ChildCount(), 3);
}

TEST_F(ObjectPoolTest, ACopyUnderAHiddenParentIsStillInUse) {
  Node& hidden = Scene().AddChild("Hidden");
  Node& copy = pool_.GetCopy(spot_);
  copy.SetParent(hidden);
  hidden.SetActive(false);
  EXPECT_NE(&pool_.GetCopy(spot_), &copy);
}

TEST_F(ObjectPoolTest, ReleaseAllTakesBackAllButTheKeepPools) {
  Node &ordinary = pool_.GetCopy(spot_), &kept = pool_.GetCopy(spot_, Vec3(0), 0, /*isNotRelease=*/true);
  ordinary.SetParent(Scene());
  // Leaves a dead copy in the pool's books, which ReleaseAll has to get past.
  pool_.GetCopy(spot_).Destroy();
  Step();
  pool_.ReleaseAll();
  EXPECT_FALSE(ordinary.IsActive());
  EXPECT_EQ(ordinary.Parent(), &pool_.GetNode());
  EXPECT_TRUE(kept.IsActive());
}

}  // namespace
}  // namespace molarkit
