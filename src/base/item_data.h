#pragma once

#include <cstdint>
#include <string>

#include "base/currency_type.h"
#include "base/date_time_converter.h"

namespace molarkit {

class Sprite;
struct Template;

/// One item of a shop, and what the player has done with it.
class ItemData {
 public:
  std::string name;
  std::string id;
  std::string idThumb;
  int index = 0;
  std::string description;
  bool isPublish = true;

  CurrencyType unlock = CurrencyType::Level;
  int unlockPrice = 1;
  bool isUnlocked = false;

  CurrencyType currencyType = CurrencyType::Soft;
  int price = 1;

  /// What the player has paid for it with, and how much.
  CurrencyType isOwnerBy = CurrencyType::Soft;
  int isOwnerPay = 0;
  bool isOwner = false;

  bool isSelected = false;
  int count = -1;

  /// When the item's trial ends. It is kept in the saved preferences under the item's `id`.
  DateTime timeTrial() const;
  void SetTimeTrial(DateTime end);
  bool isTrial() const { return timeTrial() > LocalNow(); }

  /// Copies the fields that a collection's save list holds beside the `id`.
  void TakeSavedState(const ItemData& from);

 private:
  /// Since the start of the year 1, as they are saved; 0 until they are read.
  mutable std::int64_t trialTicks_ = 0;
};

/// An item with assets, which are at `resoucePath` + "/" + `id`. A missing one is logged, and gives null.
class ItemBase : public ItemData {
 public:
  std::string resoucePath;

  const Sprite* thumbnail() const;
  const Template* itemTemplate() const;
};

struct SpecialItem {
  std::string id;
  std::string templateName;
};

}  // namespace molarkit
