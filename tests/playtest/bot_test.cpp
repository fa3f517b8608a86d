#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/physics/box_collider.h"
#include "game/instruments/toothbrush.h"
#include "game/treatment/level_flow.h"
#include "playtest/stage.h"
#include "playtest/visit.h"

namespace molarkit::playtest {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Bot, FailsAndSaysWhyWhenTheToothbrushIsBroken) {
  struct Case {
    void (*sabotage)(Item& brush);
    const char* complaint;
  };
  const Case cases[] = {
      {[](Item& brush) { brush.collideTag = "nothing"; }, "has no target"},
      {[](Item& brush) { brush.GetNode().Require<BoxCollider>().SetEnabled(false); }, "is out of reach"},
      {[](Item& brush) {
         brush.OFFSET_ON_TOUCH = {0, 40};
       },
       "does nothing to"},
      {[](Item& brush) { brush.SetEnabled(false); }, "no instrument can be used"},
      {[](Item& brush) { dynamic_cast<BanChai&>(brush).bubbleTf = nullptr; }, "the game logged"},
      {[](Item&) { DentistManagerBase::instance->itemsCanInteract.front().maxProcess += 1; }, "BanChai ended at 9"},
      {[](Item&) { DentistManagerBase::instance->itemsCanInteract.front().maxProcess /= 2; }, "BanChai ended at 20"},
  };
  Log::Mute();
  for (const Case& each : cases) {
    Stage stage({}, {.level = "Cao"});
    Finger finger(stage);
    stage.WaitFor("the level to open", IsInLevel);
    stage.Wait(1);
    each.sabotage(*DentistManagerBase::instance->GetNode().GetBelow<BanChai>());
    EXPECT_THAT([&] { Treat(stage, finger, Style::Careful); }, ThrowsMessage<Failure>(HasSubstr(each.complaint)));
  }
}

}  // namespace
}  // namespace molarkit::playtest
