/*
 * Puts up the clinic's camera and the building. `BuildCamera` comes first, because `BuildClinic`
 * hands the outer walls to the camera it returned. The table of patients decides how many floors
 * there are, and with that the height of the walls and the number of lift buttons. A floor's index
 * in the table serves as its theme, its place in `clinic.rooms` and its height in storeys.
 */
#include "content/clinic/clinic.h"

#include "content/clinic/characters.h"
#include "content/clinic/floor_buttons.h"
#include "content/clinic/floor_plan.h"
#include "content/clinic/waiting_room.h"
#include "engine/animation/particle_system.h"
#include "engine/core/screen.h"
#include "engine/draw/camera.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/scene/node.h"
#include "game/clinic/camera_follow.h"
#include "game/clinic/dentist_home.h"
#include "game/clinic/room.h"

namespace molarkit::content {
namespace {

using namespace floor_plan;
using enum LevelId;

/// From the first floor up, and from the simplest levels on. Floor i has theme i; the fox is a regular on all of them.
const std::vector<std::vector<LevelId>> kPatientsByFloor{
    {Shiba, Cat2, Meerkat, Cao},
    {Pig, HaMa, Cao, Lion},
    {Chuot, BrownBear, Bunny, Raccoon, Cao},
    {Monkey, Cao, GauTruc, Dinosaur, Kat},
};

constexpr float kCameraDepth = -10;
constexpr Color kBeyondTheBuilding = Color::Hex(0xFFE2C6);
/// A screen that is narrower than this counts as 4:3.
constexpr float kWidestTablet = 1.4f;

/// `side` is -1 for the left wall and 1 for the right. It is as high as the building.
SpriteRenderer& AddOuterWall(Node& lobby, float side) {
  const auto floors = static_cast<float>(kPatientsByFloor.size());
  // A floor's origin is its middle, so four floors reach from -0.5 to 3.5 storeys and the wall is
  // centred at 1.5. The negative scale mirrors the left wall.
  Node& node = lobby.AddChild("OuterWall", {side * kHalfWidth, (floors - 1) * kStoreyHeight / 2});
  auto& wall = node.SetLocalScale({side, 1}).Add<SpriteRenderer>(Sprite::Load("clinic/outer_wall"));
  // Tiling repeats the sprite over the full height, where a scaled one would be stretched.
  wall.mode = SpriteMode::Tiled;
  wall.size.y = floors * kStoreyHeight;
  return wall;
}

ParticleSystem& AddConfetti(Node& clinic) {
  // Confetti is listed twice and the ribbon once, so an even pick gives two pieces of confetti for
  // each ribbon. They start along a line as wide as the floor, half a storey above the clinic's
  // origin, and are drawn one order above the foremost furniture.
  const Sprite* confetti = Sprite::Load("effects/confetti");
  ParticleOptions options{
      .sprites = {confetti, confetti, Sprite::Load("effects/ribbon")},
      .colors = {Color::Hex(0xFF7B84), Color::Hex(0xFFDE4D), Color::Hex(0x4FC8BE), Color::Hex(0x72C2F6),
                 Color::Hex(0xBEA9E8), Color::Hex(0x88D069)},
      .rate = 60,
      .duration = 6.3f,  // The last of it has landed when the celebration ends.
      .life = {2.2f, 2.7f},
      .speed = {3.5f, 5.5f},
      .direction = {250, 290},
      .size = {0.55f, 0.95f},
      .rotation = {0, 360},
      .spin = {-260, 260},
      .area = {2 * kHalfWidth, 0},
      .gravity = 0.8f,
      .fadeOut = 0.15f,
  };
  return clinic.AddChild("Confetti", At(0, -470)).Add<ParticleSystem>(std::move(options), kFront + 1);
}

}  // namespace

CameraFollow& BuildCamera(Node& scene) {
  Node& node = scene.AddChild("Camera").SetZ(kCameraDepth);
  CameraFollow& follow = node.Add<CameraFollow>();
  follow.mainCam = node.Add<Camera>();
  follow.mainCam->orthographicSize = follow.camResetAtHome;
  follow.mainCam->background = kBeyondTheBuilding;
  // The start is the right end, where the door is, and the end is the left one.
  follow.posStart = scene.AddChild("ClinicRightEnd", {kHalfWidth, 0});
  follow.posEnd = scene.AddChild("ClinicLeftEnd", {-kHalfWidth, 0});
  // 4:3 is about 1.33 and falls below the limit, while 3:2 is 1.5 and does not. The aspect is read
  // once, as the scene is built.
  follow.is43 = Screen::Aspect() < kWidestTablet;
  return follow;
}

DentistHome& BuildClinic(Node& scene, CameraFollow& camera, Node& roomBtns) {
  Node& node = scene.AddChild("Clinic");
  DentistHome& clinic = node.Add<DentistHome>();
  clinic.lobby = node.AddChild("Lobby");
  for (int id = 0; id < std::ssize(kPatientsByFloor); ++id) {
    Node& floor = clinic.lobby->AddChild(fmt::format("Floor{}", id + 1), {0, static_cast<float>(id) * kStoreyHeight});
    // The rooms must be appended in floor order, as the lift's buttons find them by index.
    clinic.rooms.emplace_back(BuildWaitingRoom(floor, id, kPatientsByFloor[id]));
  }
  camera.gachLeft = AddOuterWall(*clinic.lobby, -1);
  camera.gachRight = AddOuterWall(*clinic.lobby, 1);
  clinic.winParticlesTf = AddConfetti(node);
  AddNurse(node);
  // This has to follow the loop above: the buttons are counted from `clinic.rooms` and stored in
  // its rooms.
  AddFloorButtons(roomBtns, clinic);
  return clinic;
}

}  // namespace molarkit::content
