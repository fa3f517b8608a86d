/*
 * Takes copies of templates out of object pools and puts them back, comparing the counts of pooled
 * and spawned copies along the way. Pools come from CreatePool or from a Pool component that fills
 * its startup pools. A template without a pool can be spawned too, but its copy is destroyed on
 * recycling instead of being kept.
 */
#include "base/template_pool.h"

#include "base/transform_extend.h"
#include "support/engine_test.h"

namespace molarkit {
namespace {

using Pool = Base::ObjectPool;
using testing::ElementsAre;

class TemplatePoolTest : public EngineTest {
 protected:
  const Template coin_{"Coin", [](Node& node) { node.SetLocalScale(2).Add<ShapeTransform>(); }};
};

TEST_F(TemplatePoolTest, CopiesComeFromTheFrontAndGoToTheBack) {
  Pool::CreatePool(coin_, 3);
  const auto made = Pool::GetPooled(coin_);
  made[0]->Destroy();
  Step();

  Node& holder = Scene().AddChild("Holder", {5, 5});
  Node &a = Pool::Spawn(coin_, &holder, {1, 2, 0}), &b = Pool::Spawn(coin_, &holder);
  Node& c = Pool::Spawn<ShapeTransform>(coin_, &holder).GetNode();
  // made[0] is dead, so a and b get the two copies that are left, and c has to be made anew.
  EXPECT_EQ(&a, made[1]);
  EXPECT_EQ(a.Position(), Vec3(6, 7, 0));
  EXPECT_EQ(c.LocalScale(), Vec2(1));
  EXPECT_EQ(Pool::CountSpawned(coin_), 3);

  TransformExtend::RecycleChild(holder);
  // c stands first because the holder's children are recycled from the last to the first.
  EXPECT_THAT(Pool::GetPooled(coin_), ElementsAre(&c, &b, &a));
  EXPECT_FALSE(a.IsActive() || Pool::IsSpawned(a));
}

TEST_F(TemplatePoolTest, ACopyWithoutAPoolIsNotRecordedAndIsDestroyedWhenRecycled) {
  const Ref copy = Pool::Spawn(coin_);
  EXPECT_EQ(Pool::CountSpawned(coin_), 0);
  Pool::Recycle(*copy);
  Step();
  EXPECT_FALSE(copy);
}

TEST_F(TemplatePoolTest, StartupPoolsAreMadeOnceAndCanBeRemovedByName) {
  const Template gem{"Gem", [](Node&) {}};
  Scene().Spawn("Pool", [&](Node& node) {
    auto& pool = node.Add<Pool>();
    pool.startupPoolMode = Base::StartupPoolMode::OnStart;
    pool.startupPools = {{2, &coin_}, {1, &gem}};
  });
  EXPECT_EQ(Pool::CountAllPooled(), 0);
  Step();
  Pool::Spawn(gem);
  Pool::RecycleAll();
  EXPECT_EQ(Pool::CountAllPooled(), 3);

  Pool::RemovePooledByName("oi");
  Play(0.1f);
  Pool::CreateStartupPools();
  // Of two coins and one gem only the gem is left; had the second creation done anything, coins
  // would be back.
  EXPECT_EQ(Pool::CountAllPooled(), 1);
  EXPECT_EQ(TimesLogged("--RemovePooledByName 'oi' realObj: 2   poolObj: 1"), 1);
}

}  // namespace
}  // namespace molarkit
