/*
 * Swaps collideTag as the load changes hands: LookForTray sets the tray's tag, and Drop restores
 * the one saved by ActiveGame, counts the load, and on the last one sends the tray out and
 * finishes the task.
 */
#include "game/instruments/gripper.h"

#include "engine/draw/sprite_renderer.h"
#include "game/treatment/sorting_order.h"
#include "game/treatment/waste_tray.h"

namespace molarkit {

void Gripper::ActiveGame() {
  Instrument::ActiveGame();
  targetTag_ = collideTag;
}

void Gripper::SetOrders(int order) {
  renderBelow->order = order - 1;
  SetLoadOrder(order);
  renderAbove->order = order + 1;
}

void Gripper::LookForTray() { collideTag = khayDungRac->GetNode().tag; }

Node& Gripper::Drop() {
  PlaySound(SoundType::InstrumentDrop);
  collideTag = targetTag_;
  if (CountProgress() == Workload()) {
    khayDungRac->GoOut();
    FinishTask();
  }
  return khayDungRac->GetPosTf();
}

void Gripper::OnCompleteReturn() {
  SetOrders(order::kResting - 1);
  Instrument::OnCompleteReturn();
}

}  // namespace molarkit
