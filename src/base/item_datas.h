#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "base/item_data.h"
#include "base/string_extend.h"
#include "base/type_name.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace molarkit {

/// A collection of shop items, one of which is the current one.
template <std::derived_from<ItemData> T>
class ItemDatas {
 public:
  using Item = std::shared_ptr<T>;

  static inline Signal<Item> OnChanged;

  /// No entry is null.
  std::vector<Item> list;

  virtual ~ItemDatas() = default;

  /// The held item; without one, the first that is selected and owned, or owned, or there at all. The player owns it
  /// and has it selected from then on. Null for an empty list.
  Item current() {
    const auto isUnset = [this] { return !current_ || current_->name.empty(); };
    if (isUnset()) current_ = First([](const T& item) { return item.isSelected && item.isOwner; });
    if (isUnset()) current_ = First(&T::isOwner);
    if (isUnset()) current_ = list.empty() ? nullptr : list.front();
    if (current_) current_->isOwner = current_->isSelected = true;
    return current_;
  }

  void SetCurrent(Item item) {
    if (item == current_) return;
    if (current_) current_->isSelected = false;
    current_ = std::move(item);
    if (!current_) return;
    current_->isSelected = true;
    Log::Info("{} Current OnChanged {}", TypeName<T>(), current_->id);
    SetChanged(current_);
  }

  /// Raises `OnChanged`.
  void SetChanged(const Item& data) const { OnChanged.Emit(data); }

  /// The first of the items with the highest `count`.
  Item favorite() const { return list.empty() ? nullptr : *std::ranges::max_element(list, {}, &T::count); }

  /// These three give `current` when no item matches.
  Item GetById(const std::string& id) {
    return FirstOrCurrent([&](const T& item) { return item.id == id; });
  }
  Item GetByname(const std::string& name) {
    return FirstOrCurrent([&](const T& item) { return item.name == name; });
  }
  /// With `itemData`, any other item that is locked or unlocked as asked; without, the first such item.
  Item GetDiffirentBy(const ItemData* itemData = nullptr, bool isUnlocked = false) {
    return FirstOrCurrent(
        [&](const T& item) { return item.isUnlocked == isUnlocked && (!itemData || item.id != itemData->id); },
        /*random=*/itemData != nullptr);
  }

  /// In random order.
  std::vector<Item> GetAllDiffirentBy(const ItemData& itemData) const {
    std::vector<Item> others = Shuffled();
    std::erase_if(others, [&](const Item& item) { return item->id == itemData.id; });
    return others;
  }

  /// The first item that matches, or with `random` any; null when none does. `Soft` matches every way of unlocking.
  Item GetNotUnlocked(bool random = false) const { return GetNotUnlockedBy(CurrencyType::Soft, random); }
  Item GetNotUnlockedBy(CurrencyType unlockType = CurrencyType::Soft, bool random = false) const {
    return First([&](const T& item) { return UnlocksBy(item, unlockType) && !item.isUnlocked; }, random);
  }
  Item GetUnlockedBy(CurrencyType unlockType = CurrencyType::Soft, bool random = false) const {
    return First([&](const T& item) { return UnlocksBy(item, unlockType) && item.isUnlocked; }, random);
  }
  Item GetOwnerBy(CurrencyType unlockType = CurrencyType::Soft, bool random = false) const {
    return First([&](const T& item) { return UnlocksBy(item, unlockType) && item.isOwner; }, random);
  }

  /// The state of every item that the player has unlocked, paid for or owns.
  std::vector<ItemData> saveList() const {
    std::vector<ItemData> entries;
    for (const Item& item : list) {
      if (!item->isUnlocked && item->isOwnerPay <= 0 && !item->isOwner) continue;
      entries.emplace_back().id = item->id;
      entries.back().TakeSavedState(*item);
    }
    return entries;
  }

  /// Entries without an item are skipped.
  void UpdateFromSaveData(const std::vector<ItemData>& entries) {
    for (const ItemData& entry : entries) {
      if (const Item match = First([&](const T& item) { return item.id == entry.id; })) match->TakeSavedState(entry);
    }
    current();
  }

  virtual void UpdateIdByName() {
    for (const Item& item : list) {
      std::string id = StringExtend::ToLower(item->name);
      std::ranges::replace_if(
          id, [](char c) { return c == ' ' || c == '-'; }, '_');
      item->id = StringExtend::Trim(id);
    }
  }

  virtual void UpdateIndex() {
    for (int index = 0; const Item& item : list) item->index = index++;
  }

  virtual void ResetData() {
    for (const Item& item : list) {
      item->count = item->isOwnerPay = 0;
      item->isUnlocked = item->isOwner = item->isSelected = false;
    }
  }

 private:
  static bool UnlocksBy(const T& item, CurrencyType type) { return type == CurrencyType::Soft || item.unlock == type; }

  std::vector<Item> Shuffled() const {
    std::vector<Item> items = list;
    for (int last = static_cast<int>(items.size()) - 1; last > 0; --last) {
      std::swap(items[last], items[Random::Int(0, last + 1)]);
    }
    return items;
  }

  Item First(auto matches, bool random = false) const {
    for (const Item& item : random ? Shuffled() : list) {
      if (std::invoke(matches, *item)) return item;
    }
    return nullptr;
  }

  Item FirstOrCurrent(auto matches, bool random = false) {
    const Item fallback = current();
    const Item match = First(matches, random);
    return match ? match : fallback;
  }

  Item current_;
};

}  // namespace molarkit
