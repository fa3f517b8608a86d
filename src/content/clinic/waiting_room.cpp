/*
 * Furnishes one floor as a waiting room and fills it with its patients and their dancing doubles.
 * Everything that differs by theme goes through `Furnish`, which also records it in
 * `room.furnishings` with the sprites of all themes. Seats, exit paths, patients and dancers are
 * kept as children of separate nodes, in seat order, so that an index means the same in each.
 */
#include "content/clinic/waiting_room.h"

#include "content/clinic/characters.h"
#include "content/clinic/floor_plan.h"
#include "content/theme_folders.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/scene/node.h"
#include "game/clinic/room.h"

namespace molarkit::content {
namespace {

using namespace floor_plan;

struct Prop {
  const char* piece;
  Vec2 position;
  int order;
  float scale = 1;
};

constexpr Prop kProps[] = {
    {"garland", At(-425, -428), kOnWall, 0.72f},
    {"feature", At(-690, 172), kAgainstWall},
    {"picture_left", At(-385, -262), kOnWall},
    {"window", At(-20, -258), kOnWall},
    {"picture_right", At(345, -218), kOnWall},
    {"hanging", At(490, -428), kOnWall},
    {"plant", At(455, 178), kAgainstWall},
    {"rug", At(-20, 336), kAgainstWall},
    {"door_jamb", kDoor, kOnDoorWall},
    {"picture_small", At(972, -190), kOnDoorWall},
    {"toys", At(730, 345), kFront},
    {"plant", At(975, 320), kFront},
};

/// Brings the backrest up to the patient's back.
constexpr Vec2 kSideSeatShift = At(16, 0);

/// The dancers stand in a zigzag in front of the seats.
constexpr float kDanceSpacing = 275, kDanceLeft = -590;
// y points down here, so 336 is lower on the screen and nearer to the viewer than 300.
constexpr float kDanceBackRow = 300, kDanceFrontRow = 336;

/// Adds something that each theme has a sprite for.
Node& Furnish(Room& room, const std::string& piece, Vec2 position, int order) {
  Room::Furnishing furnishing;
  // The sprites follow the order of `kThemeFolders`, so that a theme id is an index into them. An
  // id beyond the folders throws at `at` below.
  for (const std::string folder : kThemeFolders) furnishing.byThemeId.push_back(Sprite::Load(folder + "/" + piece));
  Node& node = room.GetNode().AddChild(piece, position);
  furnishing.renderer = node.Add<SpriteRenderer>(furnishing.byThemeId.at(room.themeId), order);
  room.furnishings.push_back(std::move(furnishing));
  return node;
}

void AddInterior(Room& room) {
  for (int column = 0; column < kColumns; ++column) {
    const Vec2 position((static_cast<float>(column) + 0.5f) * kColumnWidth - kHalfWidth, 0);
    Furnish(room, "floor", position, kWall);
    // The last column covers 840 to 1080 pixels. Its wall has order 12, above the 10 of those on
    // foot, and so hides whoever stands at `kBehindWall`, at 1000.
    Furnish(room, "wall", position, column == kColumns - 1 ? kDoorWall : kWall);
  }
  // Both doors are built and the open one shows first. It is drawn behind those on foot, the
  // closed one in front of them.
  room.openedDoor = Furnish(room, "door_open", kDoor, kOnWall);
  room.closedDoor = Furnish(room, "door_closed", kDoor, kOnDoorWall);
  room.closedDoor->SetActive(false);
  for (const Prop& prop : kProps) Furnish(room, prop.piece, prop.position, prop.order).SetLocalScale(prop.scale);
}

void AddSeats(Room& room) {
  room.startLocalPosesTf = room.GetNode().AddChild("Seats");
  room.pathsTf = room.GetNode().AddChild("Paths");
  for (int seat = 0; seat < std::ssize(kSeats); ++seat) {
    // Only the chair is shifted. The seat marker and the path below keep to the unshifted plan.
    Node& chair = Room::IsSideSeat(seat) ? Furnish(room, "seat_side", kSeats[seat] + kSideSeatShift, kSeat)
                                         : Furnish(room, "seat_front", kSeats[seat], kSeat);
    chair.SetLocalScale(Room::SeatScale(seat));
    room.startLocalPosesTf->AddChild("Seat", kSeats[seat]);
    // The way out is the nurse's way in, walked in reverse.
    AddPath(*room.pathsTf, {LandingSpot(seat), kAisle, kThreshold, kBehindWall});
  }
}

}  // namespace

Room& BuildWaitingRoom(Node& floor, int themeId, const std::vector<LevelId>& patients) {
  Room& room = floor.Add<Room>();
  // The theme must be set before anything is furnished, because `Furnish` picks the first sprite
  // by it.
  room.themeId = themeId;
  AddInterior(room);
  AddSeats(room);

  room.patientsParent = floor.AddChild("Patients");
  room.doneRoomAnims = floor.AddChild("Dancers");
  room.doneRoomAnims->SetActive(false);
  // The sizes are unsigned, so more patients than seats would wrap round to a huge number.
  const auto emptySeats = static_cast<float>(kSeats.size() - patients.size());
  for (int i = 0; i < std::ssize(patients); ++i) {
    AddWaitingPatient(*room.patientsParent, patients[i]);
    // Half of the empty places go to the left, which keeps the group centred. Five dancers start
    // at -590, while four start at -452.5 and end at 372.5. Those with an odd index stand in the
    // back row.
    const float x = kDanceLeft + kDanceSpacing * (static_cast<float>(i) + emptySeats / 2);
    AddDancer(*room.doneRoomAnims, patients[i], At(x, i % 2 ? kDanceBackRow : kDanceFrontRow));
  }
  return room;
}

}  // namespace molarkit::content
