/*
 * Sets a second component of each singleton kind against an instance that was asked for earlier.
 * The lazy and the persistent kind make an instance on demand, while the simple one only reports a
 * component that a scene has brought. The order matters for that reason: all three are asked
 * first, and the scene with the rivals is loaded afterwards.
 */
#include "base/singletons.h"

#include "support/engine_test.h"

namespace molarkit {
namespace {

struct Lazy : LazySingleton<Lazy> {};
struct Persistent : PersistentLazySingleton<Persistent> {};
struct Simple : SimpleSingleton<Simple> {};

using SingletonsTest = EngineTest;

TEST_F(SingletonsTest, EachKindTreatsASecondComponentInItsOwnWay) {
  const Ref<Lazy> lazy = Lazy::Instance();
  const Ref<Persistent> persistent = Persistent::Instance();
  const Ref<Simple> simple = Simple::Instance();
  Scenes::Register(0, {"Next", [](Node& scene) {
                         scene.AddChild("lazy").Add<Lazy>();
                         scene.AddChild("persistent").Add<Persistent>();
                         scene.AddChild("simple").Add<Simple>();
                       }});
  Scenes::Load(0);
  Step(2);

  EXPECT_TRUE(lazy && persistent && !simple);
  EXPECT_EQ(Lazy::Instance(), lazy);
  EXPECT_EQ(Persistent::Instance(), persistent);
  EXPECT_EQ(Simple::Instance()->GetNode().name, "simple");
  // The lazy rival goes together with its node, while the persistent one is only taken off its
  // node, which stays.
  EXPECT_EQ(Scene().Find("lazy"), nullptr);
  EXPECT_THAT(Scene().Find("persistent")->Components(), testing::IsEmpty());
}

TEST_F(SingletonsTest, ADestroyedLazySingletonIsNotMadeAgain) {
  EXPECT_THAT(Lazy::Instance()->GetNode().name, testing::EndsWith("::Lazy"));
  Lazy::Instance()->GetNode().Destroy();
  Step();
  EXPECT_FALSE(Lazy::Instance());
  EXPECT_EQ(TimesLogged("[Singleton] Singleton was already destroyed"), 1);
}

}  // namespace
}  // namespace molarkit
