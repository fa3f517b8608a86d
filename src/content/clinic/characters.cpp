/*
 * Builds the figures of the clinic: patients who wait, dancers, and the nurse with her routes.
 * Waiting patients get two hidden views and a hidden shadow, while dancers and the nurse are
 * complete at once. `LandingSpot` links the two directions of travel: the nurse's paths end beside
 * it, and the patients' paths to the door start on it.
 */
#include "content/clinic/characters.h"

#include <algorithm>

#include "content/clinic/floor_plan.h"
#include "content/patient_art.h"
#include "engine/animation/skeleton.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/node.h"
#include "game/clinic/cat_nurse.h"
#include "game/clinic/complete_dental.h"
#include "game/clinic/player_at_home.h"
#include "game/clinic/room.h"

namespace molarkit::content {
namespace {

using namespace floor_plan;

/// Brisk enough to fetch from the farthest seat in under twelve seconds. A patient must not overtake the nurse: it
/// takes meeting her for having passed the door.
constexpr float kNurseSpeed = 7.6f, kPatientSpeed = 7.4f;
/// How far from a small and from a large patient the nurse's path ends.
constexpr float kTalkingDistances[] = {3.7f, 4.1f};

/// The patient with its seat.
constexpr Vec2 kTouchSize{3.7f, 6.8f}, kTouchCentre{0, 2.6f};
constexpr float kDancerScale = 1.15f;

// Order 8 lies over the seated patients, who take 3 to 7, and under those on foot at 10.
Node& AddShadow(Node& parent) {
  Node& shadow = parent.AddChild("Shadow");
  shadow.Add<SpriteRenderer>(Sprite::Load("clinic/shadow"), kShadow);
  return shadow;
}

// The holder is switched off, not the skeleton's own node, so a view is shown by activating the
// parent of what is returned. No drawing order is passed, since that of a seated patient varies
// from 3 to 7.
Skeleton& AddView(Node& patient, const std::string& view, LevelId levelId) {
  Node& holder = patient.AddChild(view);
  holder.SetActive(false);
  return holder.AddChild("Skeleton").Add<Skeleton>(PatientArt(view, levelId));
}

}  // namespace

void AddWaitingPatient(Node& parent, LevelId levelId) {
  Node& node = parent.AddChild(NameOf(levelId));
  node.Add<BoxCollider>(kTouchSize, kTouchCentre);
  PlayerAtHome& patient = node.Add<PlayerAtHome>();
  patient.levelId = levelId;
  patient.speed = kPatientSpeed;
  patient.jumpDownDis = kHop;
  patient.sideAnim = AddView(node, "side", levelId);
  patient.opAnim = AddView(node, "front", levelId);
  patient.shadowStand = AddShadow(node);
  patient.shadowStand->SetActive(false);
}

void AddDancer(Node& parent, LevelId levelId, Vec2 position) {
  Node& node = parent.AddChild(NameOf(levelId), position).SetLocalScale(kDancerScale);
  node.Add<Skeleton>(PatientArt("front", levelId), kOnFoot);
  node.Add<CompleteDental>();
  AddShadow(node);
}

void AddNurse(Node& clinic) {
  CatNurse& nurse = clinic.AddChild("Nurse").Add<CatNurse>();
  nurse.speed = kNurseSpeed;
  nurse.anim = nurse.GetNode().AddChild("Skeleton").Add<Skeleton>("nurse", kOnFoot);
  AddShadow(nurse.anim->GetNode());

  Node& paths = clinic.AddChild("NursePaths");
  // The list holds two paths per seat, small patient first: seat 2 has entries 4 and 5. The loop
  // runs one past the last seat, and the clamp gives that extra pair the last seat's landing spot
  // instead of an index out of range.
  for (int seat = 0; seat <= CatNurse::kSeats; ++seat) {
    const Vec2 landing = LandingSpot(std::min(seat, CatNurse::kSeats - 1));
    for (const float distance : kTalkingDistances) {
      nurse.paths.emplace_back(AddPath(paths, {kBehindWall, kThreshold, kAisle, landing + Vec2(distance, 0)}));
    }
  }
}

// A seat at (225, 190) pixels gives (275, 264) after the hop, and a side seat adds its reach to
// the right. A seat outside the plan throws.
Vec2 LandingSpot(int seat) {
  return kSeats.at(seat) + kHop + Vec2(Room::IsSideSeat(seat) ? PlayerAtHome::kSideHopReach : 0, 0);
}

// The children stand in walking order, so the order of `points` is the direction of the path.
Node& AddPath(Node& parent, std::initializer_list<Vec2> points) {
  Node& path = parent.AddChild("Path");
  for (const Vec2 point : points) path.AddChild("Point", point);
  return path;
}

}  // namespace molarkit::content
