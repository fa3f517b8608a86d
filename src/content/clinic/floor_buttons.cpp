/*
 * Fills the lift's panel from `clinic.rooms`, which must be complete by then. A button's index is
 * the one passed to `GotoRoom`, and each room gets a reference to its own button.
 */
#include "content/clinic/floor_buttons.h"

#include "content/ui/widgets.h"
#include "game/clinic/dentist_home.h"
#include "game/clinic/room.h"

namespace molarkit::content {
namespace {

constexpr Vec2 kPanelCentre{68, -10};
/// The buttons touch each other, so that no finger falls between two.
constexpr float kButtonSize = 110;
constexpr float kNumberSize = 46, kNumberLift = 3;

}  // namespace

void AddFloorButtons(Node& roomBtns, DentistHome& clinic) {
  Node& panel = ui::AddDecoration(roomBtns, "Lift", "clinic/lift_panel", ui::At(ui::kLeft, kPanelCentre)).GetNode();
  const int floors = static_cast<int>(clinic.rooms.size());
  // Centres the column on the panel, with the first floor at the bottom. With four floors, id 0
  // lies at -165 and id 3 at 165, in steps of 110.
  const auto slot = [floors](int id, float lift = 0) {
    return ui::Centred({0, kButtonSize * static_cast<float>(2 * id + 1 - floors) / 2 + lift}, Vec2(kButtonSize));
  };

  for (int id = 0; id < floors; ++id) {
    Node& node = ui::AddImage(panel, fmt::format("Floor{}", id + 1), "clinic/floor_button", slot(id)).GetNode();
    ui::AddDecoration(node, "Done", "clinic/floor_done", ui::Stretched()).GetNode().SetActive(false);
    Button& button = node.Add<Button>();
    // `id` is captured by value, as the loop goes on to change it.
    button.onClick.Connect(clinic, [&clinic, id] { clinic.GotoRoom(id); });
    clinic.rooms[id]->roomBtn = button;
  }
  clinic.selectedImg = ui::AddDecoration(panel, "Marker", "clinic/floor_marker").GetNode();
  // A second loop puts the numbers after the marker among the panel's children, and the marker
  // after the buttons.
  for (int id = 0; id < floors; ++id) {
    AddText(panel, "Number", std::to_string(id + 1), kNumberSize, slot(id, kNumberLift));
  }
}

}  // namespace molarkit::content
