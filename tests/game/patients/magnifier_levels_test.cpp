#include "game/patients/magnifier_levels.h"

#include "support/level_test.h"

namespace molarkit {
namespace {

using MagnifierLevelsTest = LevelTest;

// Both play two trays, the magnifier and the close-up's tray; the lion counts that last one too, and the pig does not.
TEST_F(MagnifierLevelsTest, LionCountsEveryFinishedTrayAndThePigOnlyThoseOutsideTheCloseUp) {
  for (const auto& [level, counted] : {std::pair("Lion", 3), std::pair("Pig", 2)}) {
    SCOPED_TRACE(level);
    Open(level);
    const int logged = TimesLogged("doneCnt;");
    const auto& tasks = Level().itemsCanInteract;
    const Ref<Item> firstInCloseUp = Level().itemsOnKhays.at(2).items.front();
    const auto inCloseUp =
        std::ranges::find_if(tasks, [&](const auto& task) { return task.items.front() == firstInCloseUp; });
    for (auto task = tasks.begin(); task != inCloseUp; ++task) SkipTask(*task);
    FindWith(*Level().phongDaiMouth);
    WaitUntil([] { return Level().mouthDetail->IsActive(); });
    for (auto task = inCloseUp; task != tasks.end(); ++task) SkipTask(*task);
    WaitUntil([] { return Level().IsWon(); });
    EXPECT_EQ(TimesLogged("doneCnt;") - logged, counted);
  }
}

}  // namespace
}  // namespace molarkit
