/*
 * Builds the update prompt on its own canvas and gives InAppUpdate its content, status text and
 * two buttons. The title and button labels are fixed here, while the status starts empty.
 */
#include "content/boot/boot_parts.h"
#include "content/ui/widgets.h"
#include "services/in_app_update.h"

namespace molarkit::content {

using namespace ui;

InAppUpdate& AddUpdatePanel(Node& scene) {
  Node& node = scene.AddChild("InAppUpdate");
  // Order 120 lies above the loading overlay at 110 and the year screen at 100.
  MakeCanvas(node, kUpdatePanelOrder);
  auto& update = node.Add<InAppUpdate>();
  update.content = AddPattern(node, "UpdatePanel", "ui/panels/wallpaper").GetNode();

  Node& card = AddCard(*update.content, "Card", Centred({0, -20}, {900, 560}));
  AddDecoration(card, "Mascot", "ui/mascot/happy", At(kTop, {0, -20}));
  AddText(card, "Title", "A new Molarkit is here!", 54, At(kTop, {0, -190}, {800, 70}));
  update.updateStatus = AddText(card, "Status", "", 30, At(kTop, {0, -280}, {780, 90}));

  Node& buttons = AddGroup(card, "Buttons", LayoutGroup::Direction::Row, 40, At(kBottom, {0, 130}));
  // One placement without an offset serves both buttons, as the row sets them side by side.
  const Placement pill = Centred({}, {320, 130});
  update.laterButton = AddPillButton(buttons, "UpdateLaterButton", kSkyPill, pill, "Later");
  update.updateButton = AddPillButton(buttons, "UpdateButton", kGreenPill, pill, "Update");
  return update;
}

}  // namespace molarkit::content
