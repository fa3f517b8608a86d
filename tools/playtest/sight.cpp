/*
 * Reads from the live scene which instruments can be used now, what each would work on, and how
 * and with which point to apply it. The item lists filter the instruments of the open level, while
 * the search for targets goes through the live colliders and asks whether each one's node still
 * needs the given instrument. Nothing is remembered between calls, so an answer holds only until
 * the treatment moves on and should be asked for again.
 */
#include "playtest/sight.h"

#include <algorithm>

#include "engine/physics/box_collider.h"
#include "engine/scene/live_list.h"
#include "game/instruments/arch_braces.h"
#include "game/instruments/brackets.h"
#include "game/instruments/cleaners.h"
#include "game/instruments/composite_tube.h"
#include "game/instruments/contact_relay.h"
#include "game/instruments/cream_tube.h"
#include "game/instruments/drills.h"
#include "game/instruments/floss.h"
#include "game/instruments/forceps.h"
#include "game/instruments/lamps.h"
#include "game/instruments/magnifier.h"
#include "game/instruments/scraper.h"
#include "game/instruments/shaper.h"
#include "game/instruments/spoon.h"
#include "game/instruments/syringe.h"
#include "game/instruments/toothbrush.h"
#include "game/treatment/level_flow.h"
#include "game/treatment/mouth/bad_breath.h"
#include "game/treatment/mouth/chipped_tooth.h"
#include "game/treatment/mouth/erasable_sprite.h"
#include "game/treatment/mouth/food_scrap.h"
#include "game/treatment/mouth/sores.h"
#include "game/treatment/mouth/stuck_food.h"
#include "game/treatment/mouth/tooth_mark.h"
#include "game/treatment/replacement_teeth.h"
#include "playtest/finger.h"

namespace molarkit::playtest {
namespace {

// True when the item is of at least one of the kinds, classes derived from them included.
template <class... Kinds>
bool Is(const Item& item) {
  return (dynamic_cast<const Kinds*>(&item) || ...);
}

bool Treats(const Item& item, const VetBan& mark) {
  switch (mark.toothBan) {
    case ToothBan::BuaRang:
      return Is<BanChai>(item);
    case ToothBan::CaoRang:
      return Is<MayTayCaoRang>(item);
    case ToothBan::MangBam:
      return Is<MayXitMangBam>(item);
    case ToothBan::LoSau:
      // Work on this mark goes in four stages, each with an instrument of its own. The tests run
      // from the earliest stage to the latest, and the last instrument is what remains when none
      // of the three holds.
      if (mark.RangSauNothing()) return Is<KhoanLoSau1>(item);
      if (mark.IsDaKhoan1()) return Is<KhoanLoSau2>(item);
      return mark.IsDaKhoan2() ? Is<ThiaCao>(item) : Is<DenKhuTrung>(item);
    default:
      return false;
  }
}

// Each instrument asks for its own condition, and the tooth stops being a target once that has
// been met. An instrument that is none of these three never treats a tooth.
bool Treats(const Item& item, const Tooth& tooth) {
  if (Is<TuypKemKhuTrung>(item)) return tooth.state == ToothState::RangNut && !tooth.HasKemKhuTrung;
  if (Is<KimNhoRang>(item)) return tooth.state == ToothState::RangHong && tooth.IsOnHam();
  return Is<NiengRang>(item) && !tooth.daNiengRang;
}

bool Treats(const Item& item, const RangMe& chip) {
  if (Is<OngChuaComposite>(item)) return !chip.donePhunComposite;
  // Whatever is neither of the two named kinds is held against the last flag. The caller has
  // already made sure that the item matches the node.
  return Is<DungCuTaoHinh>(item) ? !chip.doneTaoHinh : !chip.doneKhuTrung;
}

bool Treats(const Item& item, const Node& node) {
  // These two are decided by what the node carries, before the general match is asked, and so they
  // skip it.
  if (Is<ChiNhaKhoa>(item)) return node.Get<ThucAnThua>() && !node.Get<ThucAnThua>()->removed;
  if (Is<LayTuaLuoi>(item)) return node.Get<ErasePartImage>();
  // The spoon is loaded as it is picked up, whatever it was looking for before.
  const auto* spoon = dynamic_cast<const ThiaCao*>(&item);
  // Until it is held, the spoon is compared by its own tag, because its match may still be that of
  // an earlier use. Once held, it is matched like the other instruments.
  if (spoon && !spoon->IsDown() ? node.tag != spoon->ragTag : !item.Matches(node)) return false;
  // The first component found decides, and its flags drop a node that has been dealt with. A node
  // with none of these components is a target by the match alone.
  if (const auto* mark = node.Get<VetBan>()) return Treats(item, *mark);
  if (const auto* tooth = node.Get<Tooth>()) return Treats(item, *tooth);
  if (const auto* chip = node.Get<RangMe>()) return Treats(item, *chip);
  if (const auto* cloud = node.Get<HoiMieng>()) return !cloud->doneXit;
  if (const auto* sore = node.Get<Sore>()) return !sore->doneXit;
  if (const auto* food = node.Get<Xuong>()) return food->canInteract;
  return true;
}

// Gives an empty list when no level is open. The test is a plain function pointer, so a lambda
// passed here cannot capture anything.
std::vector<Item*> ItemsThat(bool (*holds)(const Item&)) {
  if (!DentistManagerBase::instance) return {};
  std::vector<Item*> items = DentistManagerBase::instance->GetNode().GetAllBelow<Item>();
  std::erase_if(items, [&](const Item* item) { return !item->IsLive() || !holds(*item); });
  return items;
}

bool IsInReach(const Item& item) { return TouchPoint(item.GetNode(), EasyReach()).has_value(); }
bool IsAwaited(const Item& item) { return item.IsActive() && item.CanInteract(); }

}  // namespace

// Instruments not named here are simply held on the target, so a new kind that needs another
// movement has to be added.
Technique TechniqueOf(const Item& item) {
  if (Is<KimTiemTe, KimNhoRang, TuypKemKhuTrung, OngChuaComposite>(item)) return Technique::HoldThrough;
  if (Is<ToothSource, NiengRang2>(item)) return Technique::Drop;
  if (Is<DungCuTaoHinh>(item)) return Technique::Rub;
  return Is<LayTuaLuoi>(item) ? Technique::Sweep : Technique::Hold;
}

// Says nothing about whether the instrument is wanted now, just as AwaitedItems leaves out whether
// it can be touched.
std::vector<Item*> ItemsInReach() { return ItemsThat(IsInReach); }
std::vector<Item*> AwaitedItems() { return ItemsThat(IsAwaited); }

std::vector<Item*> UsefulItems() {
  // The targets are looked up only for awaited instruments, since that search usually goes through
  // all live colliders.
  return ItemsThat([](const Item& item) { return IsAwaited(item) && !TargetsOf(item).empty() && IsInReach(item); });
}

Vec2 TipOf(const Item& item) {
  const auto middleOf = [](const Component* relay) {
    return relay->GetNode().Require<BoxCollider>().Bounds().Centre();
  };
  if (Is<KinhLup>(item)) return middleOf(item.GetNode().GetBelow<VaCham>());
  if (Is<ChiNhaKhoa>(item)) return middleOf(item.GetNode().GetBelow<ChiNhaKhoaCollide>());
  const std::vector<Vec2> points = item.ProbePoints();
  Vec2 middle(0);
  for (const Vec2 point : points) middle += point / static_cast<float>(points.size());
  // Returns a real probe point, the one nearest to the average, because the average itself may lie
  // where the instrument touches nothing. Points at x = 0, 2 and 10 average 4, so the one at 2 is
  // chosen. There must be at least one point.
  return std::ranges::min(points, {}, [&](Vec2 point) { return Distance(point, middle); });
}

std::vector<BoxCollider*> TargetsOf(const Item& item) {
  // The place of an arch brace can be hit only while the brace is held.
  if (const auto* brace = dynamic_cast<const NiengRang2*>(&item)) return {brace->mTarget->col2D.Get()};
  const VaCham* lens = Is<KinhLup>(item) ? item.GetNode().GetBelow<VaCham>() : nullptr;
  std::vector<BoxCollider*> targets;
  for (BoxCollider* collider : LiveList<BoxCollider>::All()) {
    const Node& node = collider->GetNode();
    // The magnifier finds its target by the node's name, and the other instruments by what the
    // node still needs.
    if (lens ? node.name == lens->vachamObjectName : Treats(item, node)) targets.push_back(collider);
  }
  return targets;
}

}  // namespace molarkit::playtest
