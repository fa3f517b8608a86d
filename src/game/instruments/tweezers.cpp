/*
 * Carries stuck food away one piece at a time. Contact with food that can still be taken grips it,
 * and the next contact while a piece is held lets it go, so currentXuong_ decides what a contact
 * means.
 */
#include "game/instruments/tweezers.h"

#include "game/treatment/arrows.h"
#include "game/treatment/mouth/stuck_food.h"
#include "game/treatment/sorting_order.h"
#include "game/treatment/waste_tray.h"

namespace molarkit {
namespace {

constexpr int kHeldFood = order::kHeld - 1;
constexpr float kClosedDegrees = 5;

}  // namespace

void GapXuong::ActiveGame() {
  Gripper::ActiveGame();
  Arrows::Instance->Hide();
}

void GapXuong::StartGame() {
  Gripper::StartGame();
  Arrows::Instance->Hide();
}

void GapXuong::PickUp() {
  SetOrders(kHeldFood);
  Gripper::PickUp();
}

void GapXuong::SetLoadOrder(int order) {
  if (currentXuong_) currentXuong_->SetSortingOrder(order);
}

bool GapXuong::OnCollide(Node& target) {
  if (currentXuong_) {
    LetGo();
    return true;
  }
  auto* food = target.Get<Xuong>();
  if (!food || !food->canInteract) return false;
  Grip(*food);
  return true;
}

void GapXuong::Grip(Xuong& food) {
  Node& node = food.GetNode();
  Sparkle(node);
  // LetGo never sets this back, so a dropped piece is refused by OnCollide and can't be gripped
  // twice.
  food.canInteract = false;
  food.DeActiveBone();
  TurnArms(kClosedDegrees);
  node.SetParent(*xuongPoint);
  node.SetLocalPosition(Vec3(0));
  currentXuong_ = food;
  SetLoadOrder(kHeldFood);
  LookForTray();
  khayDungRac->GoIn({}, KhayDungRac::kNarrowSlots);
  std::erase(hintObjectListTmp_, &node);
}

void GapXuong::LetGo() {
  // Needs a held piece, which OnCollide has checked. The exchange empties the grip, so the next
  // contact looks for food again.
  Xuong& food = *std::exchange(currentXuong_, nullptr);
  food.GetNode().SetParent(Drop());
  food.SetSortingOrder(order::kWaste);
  food.MoveLocal(Vec3(0));
  TurnArms(0);
}

void GapXuong::TurnArms(float degrees) {
  tween::Rotate(*upTf, degrees, 0.2f);
  tween::Rotate(*downTf, -degrees, 0.2f);
}

}  // namespace molarkit
