#include "content/developer_tools.h"

#include "base/version_info.h"
#include "content/ui/widgets.h"
#include "game/data/data_manager.h"
#include "game/data/debug_mode.h"

namespace molarkit::content {
namespace {

constexpr int kPanelOrder = 90;
constexpr Vec2 kPanelSize{620, 100};
constexpr Vec2 kButtonSize{240, 70};
constexpr int kCurrencyGrant = 10;
constexpr float kVersionTextSize = 20;

void AddCommand(Node& panel, const std::string& caption, float x, Action command) {
  Button& button = AddPillButton(panel, caption, kGreyPill, ui::At(ui::kLeft, {x, 0}, kButtonSize), caption);
  button.onClick.Connect(button, std::move(command));
  button.GetNode().SetActive(false);
}

}  // namespace

void BuildDebugMode(Node& node) {
  ui::MakeCanvas(node, kPanelOrder);
  Image& backdrop = ui::AddBackdrop(node, "Panel", kInk.WithAlpha(0));
  backdrop.blocksTouches = false;
  backdrop.GetRect().Place(ui::At(ui::kTop, {0, -190}, kPanelSize));
  Node& panel = backdrop.GetNode();
  panel.SetActive(false);

  node.Add<DebugMode>().showHideToggle = AddCheckBox(panel, "ShowHide", ui::At(ui::kLeft, {55, 0}, Vec2(70)));
  AddCommand(panel, "Unlock all", 230, DataManager::UnlockAll);
  AddCommand(panel, "Add currency", 485, [] { DataManager::AddCurrency(kCurrencyGrant); });

  auto& listener = node.Add<DebugModeListenner>();
  listener.debugIsOn.Connect(panel, [&panel] { panel.SetActive(true); });
  listener.debugIsOff.Connect(panel, [&panel] { panel.SetActive(false); });
}

Node& AddVersionLabel(Node& parent, const Placement& placement) {
  Label& label = AddText(parent, "VersionLabel", "", kVersionTextSize, placement);
  label.color = kInk.WithAlpha(0.7f);
  label.GetNode().Add<Button>();
  label.GetNode().Add<VersionInfo>();
  return label.GetNode();
}

}  // namespace molarkit::content
