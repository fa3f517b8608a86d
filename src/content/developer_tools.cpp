/*
 * Builds the developer panel and the version label. The panel is filled by order of calls: each
 * new control takes the next cell of a grid, which is worked out from the number of children so
 * far. Two switches decide what is seen: the listener turns the whole panel on and off with debug
 * mode, and the toggle in its corner is for the controls, which start hidden.
 */
#include "content/developer_tools.h"

#include "base/ads/ads_controls.h"
#include "base/ads/ads_manager.h"
#include "base/version_info.h"
#include "content/ui/widgets.h"
#include "game/data/data_manager.h"
#include "game/data/debug_mode.h"

namespace molarkit::content {
namespace {

constexpr int kPanelOrder = 90;
constexpr int kColumns = 3;
constexpr Vec2 kSlotSize{290, 80};
// Three rows of three hold exactly the nine controls added below, so a tenth needs a taller panel.
constexpr Vec2 kPanelSize{80 + kColumns * kSlotSize.x, 3 * kSlotSize.y};
constexpr int kCurrencyGrant = 10;
constexpr float kVersionTextSize = 20;

/// The panel's controls fill a grid to the right of its first child, the toggle that shows them.
Placement NextSlot(const Node& panel) {
  // This counts on the toggle being the first child and on each control adding one direct child.
  // With the toggle and four controls there, the slot is 4, the cell is (1, 1) and the centre lies
  // at (515, -120) from the top left corner.
  const int slot = panel.ChildCount() - 1;
  const Vec2 cell(slot % kColumns, slot / kColumns);
  return ui::At(ui::kTopLeft, Vec2(80, 0) + (cell + 0.5f) * kSlotSize * Vec2(1, -1), kSlotSize);
}

Button& AddCommand(Node& panel, const std::string& caption, const PillColor& color) {
  Button& button = AddPillButton(panel, caption, color, NextSlot(panel), caption);
  button.GetNode().SetActive(false);
  return button;
}

// The row is the panel's direct child and the part that is hidden, but the check box's node is
// returned, since the ad event has to be bound to the box.
Node& AddSwitch(Node& panel, const std::string& caption) {
  Node& row = AddPlate(panel, caption, NextSlot(panel));
  row.SetActive(false);
  AddText(row, "Caption", caption, 26, ui::Centred({28, 0}));
  return AddCheckBox(row, caption + " box", ui::At(ui::kLeft, {48, 0}, Vec2(56))).GetNode();
}

void AddDataCommands(Node& panel) {
  AddCommand(panel, "Unlock all", kGreenPill).onClick.Connect(panel, DataManager::UnlockAll);
  AddCommand(panel, "Add currency", kGreenPill).onClick.Connect(panel, [] {
    DataManager::AddCurrency(kCurrencyGrant);
  });
  AddCommand(panel, "Reset data", kCoralPill).onClick.Connect(panel, DataManager::ResetData);
}

void AddAdControls(Node& panel) {
  const auto bind = [](Node& control, std::string_view event) { control.Add<AdsManagerUI>().eventName = event; };
  bind(AddCommand(panel, "Test interstitial", kSkyPill).GetNode(), AdsManager::TestInterstitialName);
  bind(AddCommand(panel, "Test reward", kSkyPill).GetNode(), AdsManager::TestVideoRewardName);
  bind(AddCommand(panel, "Show MREC", kSkyPill).GetNode(), AdsManager::TestMrecDefaultName);
  bind(AddSwitch(panel, "Force backup"), AdsManager::TestForceBackupName);
  bind(AddSwitch(panel, "Test ad ids"), AdsManager::AdUseTestIdName);
  // This one calls the manager directly instead of going by an event name. As the ninth control it
  // lands right below "Show MREC".
  AddCommand(panel, "Hide MREC", kSkyPill).onClick.Connect(panel, AdsManager::HideMrec);
}

}  // namespace

void BuildDebugMode(Node& node) {
  ui::MakeCanvas(node, kPanelOrder);
  // The backdrop is a mere container: it is fully transparent and lets touches through to what
  // lies beneath.
  Image& backdrop = ui::AddBackdrop(node, "Panel", kInk.WithAlpha(0));
  backdrop.blocksTouches = false;
  backdrop.GetRect().Place(ui::At(ui::kTop, {0, -250}, kPanelSize));
  Node& panel = backdrop.GetNode();
  panel.SetActive(false);

  // The toggle must be made before the commands, or the grid would be off by one cell.
  node.Add<DebugMode>().showHideToggle = AddCheckBox(panel, "ShowHide", ui::At(ui::kTopLeft, {40, -40}, Vec2(70)));
  AddDataCommands(panel);
  AddAdControls(panel);

  // The listener sits on `node` and not on the panel, which is inactive when debug mode is
  // switched on.
  auto& listener = node.Add<DebugModeListenner>();
  listener.debugIsOn.Connect(panel, [&panel] { panel.SetActive(true); });
  listener.debugIsOff.Connect(panel, [&panel] { panel.SetActive(false); });
}

Node& AddVersionLabel(Node& parent, const Placement& placement) {
  // The text starts empty. The button makes the label take taps, and `VersionInfo` shares its
  // node.
  Label& label = AddText(parent, "VersionLabel", "", kVersionTextSize, placement);
  label.color = kInk.WithAlpha(0.7f);
  label.GetNode().Add<Button>();
  label.GetNode().Add<VersionInfo>();
  return label.GetNode();
}

}  // namespace molarkit::content
