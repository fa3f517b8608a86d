/*
 * Seats a floor's waiting patients and keeps its button, door, dancers and furnishings in step.
 * `patients_` holds those still waiting: `DonePatient` shortens it, and the floor is cleared once
 * it is empty. `StartGame` works out the seats, the done mark and the dancers afresh from that
 * list.
 */
#include "game/clinic/room.h"

#include <algorithm>
#include <array>

#include "engine/draw/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "game/clinic/complete_dental.h"
#include "game/clinic/player_at_home.h"

namespace molarkit {
namespace {

// The length also sets how many side seats there are: seats 0 and 1 are scaled by 1.2 and 1.1, and
// from seat 2 on the scale is 1.
constexpr std::array kSideSeatScales{1.2f, 1.1f};

}  // namespace

bool Room::IsSideSeat(int seat) { return seat < std::ssize(kSideSeatScales); }
float Room::SeatScale(int seat) { return IsSideSeat(seat) ? kSideSeatScales.at(seat) : 1; }

void Room::OnCreate() {
  // Has to be kept before `Dress` overwrites `themeId`.
  ownThemeId_ = themeId;
  AdmitPatients();
}

// Appends without looking for duplicates, so `patients_` must be empty beforehand.
void Room::AdmitPatients() {
  for (const Node* child : patientsParent->Children()) patients_.emplace_back(child->Require<PlayerAtHome>());
}

void Room::StartGame(bool initAgain) {
  if (initAgain) AdmitPatients();
  // Seats go by place in the list: once the patient of seat 1 is treated, the one from seat 2
  // moves up to seat 1.
  for (int seat = 0; seat < std::ssize(patients_); ++seat) {
    PlayerAtHome& patient = *patients_[seat];
    patient.StartGame(startLocalPosesTf->Child(seat).LocalPosition(), seat, pathsTf->Child(seat), IsSideSeat(seat));
    // Also undoes the growth that the hop gave the node.
    patient.GetNode().SetLocalScale(SeatScale(seat));
  }
  const bool cleared = IsCompleteDental();
  roomBtn->GetNode().Child(0).SetActive(cleared);
  roomBtn->interactable = !cleared;
  ShowCompleteDental(cleared);
  OpenDoor();
}

void Room::MakeNotCompleteDental() {
  patients_.clear();
  StartGame(true);
}

void Room::DonePatient(LevelId levelId) {
  const auto treated = std::ranges::find_if(patients_, [&](const auto& each) { return each->levelId == levelId; });
  if (treated == patients_.end()) return;
  (*treated)->HideAnim();
  patients_.erase(treated);
}

float Room::GetPosCharactor() const {
  return patients_.size() == 1 ? patients_.front()->GetNode().Position().x : kNoSinglePatient;
}

void Room::ShowCompleteDental(bool show) {
  if (!doneRoomAnims) return;
  doneRoomAnims->SetActive(show);
  if (!show) return;
  for (const Node* dancer : doneRoomAnims->Children()) dancer->Require<CompleteDental>().Complete();
}

void Room::OpenDoor() {
  openedDoor->SetActive(true);
  closedDoor->SetActive(false);
}

void Room::CloseDoor() {
  openedDoor->SetActive(false);
  closedDoor->SetLocalRotation(0).SetActive(true);
}

void Room::Dress(std::optional<int> pickedThemeId) {
  themeId = pickedThemeId.value_or(ownThemeId_);
  // `at` throws if a furnishing has no sprite for this theme.
  for (const Furnishing& each : furnishings) each.renderer->sprite = each.byThemeId.at(themeId);
}

}  // namespace molarkit
