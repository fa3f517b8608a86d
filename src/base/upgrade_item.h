/*
 * Works out an upgrade's price, value and reward points from its current level. Nothing derived is
 * stored, so a change of level shows at once.
 */
#pragma once

#include <cmath>
#include <string>

#include "base/currency_type.h"

namespace molarkit {

/// The part of an upgrade that is saved.
struct UpgradeItemSave {
  std::string name;
  std::string id;
  int currentLevel = 0;
};

/// An upgrade whose price and value both rise by even steps with its level.
struct UpgradeItem : UpgradeItemSave {
  int maxLevel = 10;
  CurrencyType updateType = CurrencyType::Soft;
  int priceBase = 1000;
  int priceStep = 100;
  float priceScale = 1;
  int pay = 1;
  CurrencyType currencyType = CurrencyType::Soft;
  float valueBase = 250;
  float valueMax = 270;
  int rewardPointBase = 50;

  // The rise is rounded down before it is added: a step of 100 at a scale of 0.125 and level 3
  // gives 37.5, so 1000 becomes 1037.
  int price() const {
    return priceBase + static_cast<int>(std::floor(priceScale * static_cast<float>(currentLevel * priceStep)));
  }
  // By the defaults 20 / 10 = 2 a level. maxLevel must not be 0.
  float valueStep() const { return (valueMax - valueBase) / static_cast<float>(maxLevel); }
  float currentValue() const { return ValueAt(currentLevel); }
  float nextValue() const { return ValueAt(currentLevel + 1); }
  float maxValue() const { return ValueAt(maxLevel); }
  float changedValue() const { return nextValue() - currentValue(); }
  bool isMax() const { return currentLevel >= maxLevel; }
  int rewardPoint() const { return currentLevel * rewardPointBase; }

 private:
  // The level is not clamped: by the defaults level 3 gives 256 and level 11 gives 272.
  float ValueAt(int level) const { return valueBase + valueStep() * static_cast<float>(level); }
};

}  // namespace molarkit
