/*
 * Keeps the end of an item's trial in the preferences, copies saved state between items, and looks
 * up assets by path and `id`.
 */
#include "base/item_data.h"

#include "engine/core/numbers.h"
#include "engine/core/resources.h"
#include "engine/draw/sprite.h"
#include "engine/scene/node.h"
#include "engine/storage/preferences.h"

namespace molarkit {
namespace {

using namespace std::chrono;

// The zero point of the saved tick counts.
constexpr DateTime kYearOne = local_days(1y / January / 1);

template <class T>
const T* LogIfMissing(const T* asset, const std::string& id) {
  if (!asset) Log::Error("{} NOT FOUND in Resources", id);
  return asset;
}

}  // namespace

DateTime ItemData::timeTrial() const {
  // While the count is 0 each call reads the preferences again. Text that is no number counts as
  // 0, which is a trial long over.
  if (trialTicks_ == 0) trialTicks_ = ParseNumber<std::int64_t>(Preferences::GetString(id, "0")).value_or(0);
  return kYearOne + Ticks(std::max<std::int64_t>(trialTicks_, 0));
}

void ItemData::SetTimeTrial(DateTime end) {
  // Sets the cached count together with the saved one, so `timeTrial` agrees at once. The `id` is
  // the key and must be set before.
  trialTicks_ = (end - kYearOne).count();
  Preferences::SetString(id, std::to_string(trialTicks_));
  Preferences::Flush();
}

void ItemData::TakeSavedState(const ItemData& from) {
  isUnlocked = from.isUnlocked;
  isOwner = from.isOwner;
  isSelected = from.isSelected;
  count = from.count;
  isOwnerBy = from.isOwnerBy;
  isOwnerPay = from.isOwnerPay;
}

const Sprite* ItemBase::thumbnail() const { return LogIfMissing(Sprite::Find(resoucePath + '/' + id), id); }

const Template* ItemBase::itemTemplate() const {
  return LogIfMissing(Resources::Find<Template>(resoucePath + '/' + id), id);
}

}  // namespace molarkit
