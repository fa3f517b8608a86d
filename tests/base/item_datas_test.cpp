/*
 * Checks a list of items: which one is current, what is saved, how queries filter and when a trial
 * ends. The fixture's pointers share the list's items, so a change through one of them is a change
 * in the list. Ids tie the items to saved data, so a second list made the same way finds what the
 * first one stored.
 */
#include "base/item_datas.h"

#include "base/upgrade_item.h"
#include "engine/storage/preferences.h"
#include "support/engine_test.h"

namespace molarkit {
namespace {

using namespace std::chrono;
using Cars = ItemDatas<ItemBase>;

Cars MakeCars() {
  Cars cars;
  for (const char* name : {"Red Car-2", "Van", "Bus"})
    cars.list.emplace_back(std::make_shared<ItemBase>())->name = name;
  // Ids come from the names, so the names have to be set first: "Red Car-2" becomes red_car_2.
  cars.UpdateIdByName();
  return cars;
}

class ItemDatasTest : public EngineTest {
 protected:
  Cars cars_ = MakeCars();
  Cars::Item red_ = cars_.list[0], van_ = cars_.list[1], bus_ = cars_.list[2];
};

TEST_F(ItemDatasTest, TheFirstItemIsOwnedUntilAnotherIsChosen) {
  std::vector<std::string> announced;
  Cars::OnChanged.Connect(*this, [&](Cars::Item item) { announced.push_back(item->id); });
  // An unknown id falls back to the first item, which is owned and selected from then on.
  EXPECT_EQ(cars_.GetById("unknown")->id, "red_car_2");
  EXPECT_TRUE(red_->isOwner && red_->isSelected);
  cars_.SetCurrent(van_);
  cars_.SetCurrent(van_);
  EXPECT_FALSE(red_->isSelected);
  EXPECT_THAT(announced, testing::ElementsAre("van"));
  EXPECT_EQ(Cars().current(), nullptr);
}

TEST_F(ItemDatasTest, TheSaveListRestoresWhatThePlayerHas) {
  van_->isOwnerPay = 30;
  bus_->isOwner = true;
  bus_->count = 4;
  // The van is saved for its part payment and the bus as owned. The red car has neither and is
  // left out.
  ASSERT_EQ(cars_.saveList().size(), 2u);

  Cars restored = MakeCars();
  restored.UpdateFromSaveData(cars_.saveList());
  EXPECT_EQ(restored.list[1]->isOwnerPay, 30);
  EXPECT_TRUE(restored.list[2]->isSelected);
  EXPECT_EQ(restored.favorite()->id, "bus");
  EXPECT_FALSE(restored.list[0]->isOwner);
}

TEST_F(ItemDatasTest, QueriesFilterByStateAndByHowAnItemUnlocks) {
  van_->isOwner = van_->isUnlocked = true;
  bus_->unlock = CurrencyType::Hard;
  EXPECT_EQ(cars_.GetOwnerBy(CurrencyType::Hard), nullptr);
  EXPECT_EQ(cars_.GetOwnerBy(CurrencyType::Soft), van_);
  EXPECT_EQ(cars_.GetNotUnlockedBy(CurrencyType::Hard), bus_);
  EXPECT_EQ(cars_.GetDiffirentBy(red_.get()), bus_);
  std::set<Cars::Item> drawn;
  // Twenty draws, so that both candidates turn up at least once. The van is unlocked and must
  // never be drawn.
  for (int i = 0; i < 20; ++i) drawn.insert(cars_.GetNotUnlocked(/*random=*/true));
  EXPECT_THAT(drawn, testing::UnorderedElementsAre(red_, bus_));
}

TEST_F(ItemDatasTest, ATrialIsSavedInTicksAndRunsOut) {
  bus_->SetTimeTrial(local_days(2000y / January / 1));
  // Ticks are steps of 100 nanoseconds counted from the first day of year 1, stored under the
  // item's id.
  EXPECT_EQ(Preferences::GetString("bus"), "630822816000000000");
  Preferences::SetString(red_->id, "rubbish");
  EXPECT_FALSE(red_->isTrial());

  van_->SetTimeTrial(LocalNow() + 1s);
  // A newly made list knows of the trial, so it was read from storage by id.
  EXPECT_TRUE(MakeCars().list[1]->isTrial());
  Play(1.1f);
  EXPECT_FALSE(van_->isTrial());
}

// Only the level is set, so the figures also rest on the defaults of UpgradeItem.
TEST(UpgradeItemTest, PriceAndValueRiseWithTheLevel) {
  UpgradeItem upgrade;
  upgrade.currentLevel = 3;
  EXPECT_EQ(upgrade.price(), 1300);
  EXPECT_EQ(upgrade.currentValue(), 256);
  EXPECT_EQ(upgrade.changedValue(), 2);
}

}  // namespace
}  // namespace molarkit
