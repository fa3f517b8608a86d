/*
 * Builds the room that a patient is treated in: background, ground, chair with patient, instrument
 * tray and waste tray. BuildTreatmentRoom starts it all and stores the parts in the level, where
 * the tool builders find them later. Trays and tables start off to the side of their place, under
 * a parent node that marks where they belong. The slots on them are plain child nodes that give
 * the positions for different numbers and shapes of items.
 */
#include "content/levels/treatment_room.h"

#include "content/levels/parts.h"
#include "content/theme_folders.h"
#include "game/patients/patient_level.h"
#include "game/treatment/chair.h"
#include "game/treatment/instrument_tray.h"
#include "game/treatment/mouth/food_scrap.h"
#include "game/treatment/patient.h"
#include "game/treatment/waste_tray.h"

namespace molarkit::content {
namespace {

/// With the chair down, its foot stands on the room's floor.
constexpr Vec2 kChairDown{0, 2.6f};

Node& AddSlots(Node& table, const std::string& name, const std::vector<Vec2>& places) {
  Node& slots = table.AddChild(name);
  for (const Vec2 place : places) slots.AddChild("Slot", place);
  return slots;
}

// Returns the inner node, which waits to the side of its place; moving it to local 0 brings it in.
// The offset takes the sign of place.x, so a table at x = -5 waits further left and one at x = 5
// further right. A positive zero counts as right.
Node& AddWaitingPlace(Node& level, const std::string& name, Vec2 place) {
  return level.AddChild(name + "Place", place).AddChild(name, {std::copysign(layout::kOffToTheSide, place.x), 0});
}

void AddChair(PatientLevel& level) {
  Node& chair = level.GetNode().AddChild("Chair", kChairDown);
  level.ghe = chair.Add<Ghe>();
  // Chair and patient are drawn at the size that they have when the chair is up.
  Node& seat = chair.AddChild("Seat").SetLocalScale(1 / Ghe::scale);
  level.gheRenderTf = seat.AddChild("Themes");
  for (const std::string theme : kThemeFolders) {
    Node& look = AddSprite(*level.gheRenderTf, theme + "/chair", order::kChair).GetNode();
    // A scale of -1 mirrors the one armrest drawing for the other side.
    for (const float side : {-1, 1})
      AddSprite(look, theme + "/armrest", order::kArmrest).GetNode().SetLocalScale({side, 1});
    // The looks of all themes are built, but just the first is shown, matching the background that
    // BuildTreatmentRoom loads.
    look.SetActive(theme == kThemeFolders[0]);
  }
  level.player = seat.AddChild("Patient").Add<Player>();
  level.player->boneNameEyeTarget = "eye_target";
}

void AddInstrumentTray(PatientLevel& level) {
  Node& node = AddTable(level.GetNode(), "Tray", layout::kTray);
  auto& tray = node.Add<KhayDungCu>();
  level.khayDungCu = tray;
  AddTrayTop(tray);
  tray.oneTf = AddSlots(node, "One", {Px(0, 0)});
  tray.list2Tfs = AddSlots(node, "Two", {Px(0, -85), Px(0, 85)});
  // The mixed layouts have uneven offsets to suit the shapes: these two slots are 180 apart,
  // against 170 for "Two" and 205 for "LongAndTall".
  tray.list22Tfs = AddSlots(node, "TallAndLong", {Px(0, -65), Px(0, 115)});
  tray.list23Tfs = AddSlots(node, "LongAndTall", {Px(0, -120), Px(0, 85)});
  tray.list24Tfs = AddSlots(node, "TwoTall", {Px(0, -100), Px(0, 100)});
  tray.list3Tfs = AddSlots(node, "Three", {Px(0, -125), Px(0, 0), Px(0, 125)});
  tray.list4Tfs = AddSlots(node, "Four", {Px(0, -150), Px(0, -55), Px(0, 52), Px(0, 148)});
  std::vector<Vec2> grid;
  // Filled row by row: 4 heights times 3 columns make the 12 slots, each row running from x = -70
  // to 70.
  for (const float y : {-141, -47, 47, 141}) {
    for (const float x : {-70, 0, 70}) grid.push_back(Px(x, y));
  }
  tray.list12Tfs = AddSlots(node, "Twelve", grid);
}

void AddWasteTray(PatientLevel& level) {
  Node& node = AddWaitingPlace(level.GetNode(), "WasteTray", layout::kWasteTray);
  node.tag = tag::kWasteTray;
  node.Add<BoxCollider>(Vec2(4.2f, 3), Vec2(0, 0.3f));
  AddSideTray(node, "waste");
  auto& tray = node.Add<KhayDungRac>();
  level.khayDungRac = tray;
  // Taken before the arrow is added, while the tray's own sprites are the only ones below this
  // node. The first of them is the top, because AddSideTray adds it before the arm.
  tray.render = node.GetBelow<SpriteRenderer>();
  tray.posTfs = AddSlots(node, "Wide", {Px(-52, -16), Px(52, -16), Px(0, -6)});
  tray.posTfs2 = AddSlots(node, "Narrow", {Px(-58, -14), Px(58, -14), Px(-20, -6), Px(20, -6)});
  tray.arrow = AddBouncingArrow(node, Px(0, -100));
}

}  // namespace

Node& AddTable(Node& level, const std::string& name, Vec2 place) {
  Node& table = AddWaitingPlace(level, name, place);
  Node& arm = AddSprite(table, "instruments/trays/tray_arm", order::kTray).GetNode();
  // The arm is drawn for the right side and mirrored for a table on the left; x = 0 is left as
  // drawn.
  arm.SetLocalScale({place.x < 0 ? -1 : 1, 1});
  return table;
}

void AddTrayTop(SlidingTable& table) {
  table.render = AddSprite(table.GetNode(), "instruments/trays/tray", order::kTray);
}

void AddSideTray(Node& node, const std::string& top) {
  AddSprite(node, "instruments/trays/" + top, order::kTray);
  // The top and the arm share the order kTray, so the z of 1 is what sets the arm apart.
  AddSprite(node, "instruments/trays/waste_arm", order::kTray).GetNode().SetZ(1);
}

void BuildTreatmentRoom(PatientLevel& level) {
  Node& root = level.GetNode();
  level.bgTf = AddSprite(root, std::string(kThemeFolders[0]) + "/treatment_room", order::kRoom).GetNode();
  AddTarget(root, ThucAnThua::kGround, {30, 4}, {0, -11}).Require<BoxCollider>().isTrigger = true;
  AddChair(level);
  AddInstrumentTray(level);
  AddWasteTray(level);
}

}  // namespace molarkit::content
