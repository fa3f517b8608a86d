/*
 * Supplies the tips shown in place of real ads and the badge that marks them. A single counter in
 * the run state picks the tip, so all callers share one rotation.
 */
#include "platform/local/ad_tips.h"

#include "engine/core/run_state.h"
#include "platform/local/screens.h"

namespace molarkit::platform {
namespace {

constexpr AdTip kTips[] = {
    {"ads/tips/brush", "Brush twice a day", "Once in the morning, and once before bed.", Color::Hex(0xBFE3F7)},
    {"ads/tips/crunch", "Crunch an apple", "Fruit and vegetables keep teeth strong.", Color::Hex(0xB8E6D8)},
    {"ads/tips/timer", "Brush for two minutes", "That is as long as your favourite song.", Color::Hex(0xFFD0DE)},
    {"ads/tips/water", "Drink plenty of water", "It washes the crumbs and the sugar away.", Color::Hex(0xFCE8BC)},
    {"ads/tips/bedtime", "Clean teeth, sweet dreams", "After brushing, only water until morning.",
     Color::Hex(0xD1C7F0)},
    {"ads/tips/visit", "Visit your dentist", "Twice a year keeps your smile shining.", Color::Hex(0xFFE2C6)},
};

struct TipsShown {
  size_t count = 0;
};

}  // namespace

// The counter is read before it is raised, so the first call gives index 0 and the seventh gives 6
// % 6 = 0 again. The table is constant, so the returned reference stays valid.
const AdTip& NextAdTip() { return kTips[RunState<TipsShown>().count++ % std::size(kTips)]; }

void AddAdBadge(Node& parent, const Placement& placement) {
  Node& badge = ui::AddDecoration(parent, "Badge", "ads/frames/badge", placement).GetNode();
  // The text is six tenths of the badge's height, so a badge 30 high gets text of size 18.
  Screens::Write(badge, "Ad", placement.size.y * 0.6f, ui::Stretched());
}

}  // namespace molarkit::platform
