/*
 * Walks two lists with two indexes: itemsOnKhayId_ over the trays and itemId_ over the tasks of
 * them all. Init and the delayed SetUp prepare them, and callbacks and events carry control
 * through StartGame and DoneHaMom to BeginTreatment. From then on TaskDone counts finished work
 * and moves the task index, while ItemCompeteReturn shows the next task or sends the tray out.
 * Because a task opens before its bar is shown, progress reported in between waits in
 * earlyProgress_. With no tray left, DoneGame records the result, and the closed mouth leads to
 * the cheer.
 */
#include "game/treatment/level_flow.h"

#include "engine/draw/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "game/clinic/dentist_home.h"
#include "game/clinic/room.h"
#include "game/data/debug_mode.h"
#include "game/data/event_bus.h"
#include "game/data/game_sprites.h"
#include "game/data/player_data.h"
#include "game/data/real_time_data.h"
#include "game/data/screen_process.h"
#include "game/data/sound_manager.h"
#include "game/treatment/arrows.h"
#include "game/treatment/chair.h"
#include "game/treatment/instrument_tray.h"
#include "game/treatment/mouth/cream_spot.h"
#include "game/treatment/particle.h"
#include "game/treatment/patient.h"
#include "game/ui/level_panel.h"
#include "services/firebase_manager.h"

namespace molarkit {
namespace {

constexpr float kSetUpDelay = 0.2f;
constexpr float kFirstStepDelay = 0.6f;

Room* CurrentFloor() { return DentistHome::instance ? DentistHome::instance->curRoom.Get() : nullptr; }

template <class T>
const T* At(const std::vector<T>& list, int index) {
  // The index may stand one past the end, as the tray index does after the last tray; the answer
  // is then null, and IsTrayFinished is false.
  return index >= 0 && index < std::ssize(list) ? &list[static_cast<size_t>(index)] : nullptr;
}

/// Stops all that moves or waits under `node`, and leaves it to be seen.
void Freeze(const Node& node) {
  tween::Kill(node);
  if (node.Get<Spot>()) return;  // It goes back to the pool, and must work in the next level.
  for (const auto& component : node.Components()) {
    tween::Kill(*component);
    component->StopRoutines();
    // Renderers stay enabled, which is what keeps the frozen level in view.
    if (!dynamic_cast<Renderer*>(component.get())) component->SetEnabled(false);
  }
  for (const Node* child : node.Children()) Freeze(*child);
}

}  // namespace

void DentistManagerBase::OnCreate() {
  instance = this;
  const Room* floor = CurrentFloor();
  if (!floor) return;
  bgTf->Require<SpriteRenderer>().sprite = GameSprites::Instance->bgInGames.at(static_cast<size_t>(floor->themeId));
  for (int i = 0; gheRenderTf && i < gheRenderTf->ChildCount(); ++i)
    gheRenderTf->Child(i).SetActive(i == floor->themeId);
}

void DentistManagerBase::RegisterEvents() {
  RegisterListener(*this, EventID::DoneHaMom, [this] { DoneHaMom(); });
  RegisterListener(*this, EventID::TaskDone, [this] { TaskDoneEvent(); });
  RegisterListener(*this, EventID::ItemCompeteReturn,
                   [this](Component& sender, const EventParam&) { OnItemReturned(sender); });
  RegisterListener(*this, EventID::UpdateTaskProcess, [this](int process) { UpdateTaskProcessEvent(process); });
  RegisterListener(*this, EventID::DoneCloseMouth, [this] { DoneCloseMouthEvent(); });
}

void DentistManagerBase::UnregisterEvents() {
  // An event registered above belongs in this list too, or its listener outlives OnDisable.
  for (const EventID id : {EventID::DoneHaMom, EventID::TaskDone, EventID::ItemCompeteReturn,
                           EventID::UpdateTaskProcess, EventID::DoneCloseMouth}) {
    RemoveListener(*this, id);
  }
}

void DentistManagerBase::CheckDebugKey() {
  if (!Input::KeyWentUp(Key::Space) || !DebugMode::IsOn()) return;
  Arrows::Instance->Hide();  // Those that stand on a target would go with the scene.
  Scenes::ReloadActive();
}

void DentistManagerBase::Abandon() {
  Freeze(GetNode());
  SoundManager::Instance->StopSoundPeriod();
}

// The opening.

void DentistManagerBase::Init() {
  if (ScreenProcess::Instance) ScreenProcess::Instance->ProcessBgInGame(*bgTf);
  if (showTest && itemsOnKhaysTest) itemsOnKhays = *itemsOnKhaysTest;
  if (showTest && itemsCanInteractTest) itemsCanInteract = *itemsCanInteractTest;
  itemsOnKhayId_ = itemId_ = itemDoneTaskCnt_ = 0;
  player->ActiveGame(levelId);
  tween::After(*this, kSetUpDelay, [this] { SetUp(); });
}

void DentistManagerBase::SetUp() {
  // Every item is reset before the level's own ActiveGame, which may then give it targets.
  // Workloads are added up last because they can depend on those targets.
  for (const ItemsCanInteract& task : itemsCanInteract) {
    for (const auto& item : task.items) item->ActiveGame();
  }
  if (LevelPanel::instance) LevelPanel::instance->ActiveGame();
  ghe->ActiveGame([this] { StartGame(); });
  khayDungCu->ActiveGame();
  ActiveGame();
  for (ItemsCanInteract& task : itemsCanInteract) {
    if (task.maxProcess != 0) continue;
    // Two instruments with the base workload of 1 make 2; a value set by hand is kept.
    for (const auto& item : task.items) task.maxProcess += item->Workload();
  }
}

void DentistManagerBase::StartGame() { player->StartGame(); }

void DentistManagerBase::DoneHaMom() {
  if (HasTrayLeft()) tween::After(*this, kFirstStepDelay, [this] { BeginTreatment(); });
}

void DentistManagerBase::BeginTreatment() {
  if (LevelPanel::instance) LevelPanel::instance->StartTimer();
  itemDoneTaskCnt_ = 0;
  FirstStep();
}

// Trays and tasks.

const ItemsOnKhay* DentistManagerBase::CurrentTray() const { return At(itemsOnKhays, itemsOnKhayId_); }
const ItemsCanInteract* DentistManagerBase::CurrentTask() const { return At(itemsCanInteract, itemId_); }

bool DentistManagerBase::IsTrayFinished() const {
  return CurrentTray() && itemDoneTaskCnt_ == std::ssize(CurrentTray()->items);
}

void DentistManagerBase::KhayDungCuGoIn() {
  const ItemsOnKhay* tray = &itemsOnKhays.at(static_cast<size_t>(itemsOnKhayId_));
  // Pointers tell the trays apart, so itemsOnKhays must not grow or shrink once the level runs;
  // the callback below keeps one as well.
  if (std::exchange(itemsOnKhayCheck_, tray) == tray) return;
  trayLatched_ = false;
  earlyProgress_ = 0;  // A step of the level's own may already be at work for the tray's first task.
  khayDungCu->GoIn(tray->items, tray->id, [this, tray] {
    for (const auto& item : tray->items) item->StartGame();
    OpenTask();
    GuideTask();
  });
}

void DentistManagerBase::BringTrayForNextTask() {
  ++itemId_;
  itemDoneTaskCnt_ = 0;
  KhayDungCuGoIn();
}

void DentistManagerBase::BringTrayOrFinish() { HasTrayLeft() ? BringTrayForNextTask() : DoneGame(); }

void DentistManagerBase::BringNextTray() {
  ++itemsOnKhayId_;
  BringTrayForNextTask();
}

void DentistManagerBase::ClearTray(Action whenOut) {
  earlyProgress_.reset();
  ClearTask();
  khayDungCu->GoOut(std::move(whenOut));
}

void DentistManagerBase::SendTrayOut(Action whenOut) {
  // This and BringNextTray both advance the tray index, so using both for one change would skip a
  // tray.
  ++itemsOnKhayId_;
  ClearTray(std::move(whenOut));
}

void DentistManagerBase::OpenTask() {
  if (!CurrentTask()) return;
  for (const auto& item : CurrentTask()->items) item->SetInteract(true);
}

void DentistManagerBase::GuideTask() {
  if (!CurrentTask()) return;
  ShowTask(CurrentTask()->itemType, CurrentTask()->maxProcess);
  Arrows::Instance->Hide();  // A step of the level's own may have pointed at the same targets already.
  // The value is taken out first: while earlyProgress_ holds anything, UpdateTaskProcessEvent
  // stores the number instead of showing it.
  if (const auto early = std::exchange(earlyProgress_, std::nullopt); early > 0) UpdateTaskProcessEvent(*early);
  for (const auto& item : CurrentTask()->items) item->ShowGuide();
}

void DentistManagerBase::ShowTask(ItemType icon, int max) {
  LevelPanel::instance->ReloadTask(GameSprites::Instance->GetItemSprite(icon), max);
}

void DentistManagerBase::ClearTask() { LevelPanel::instance->ClearTask(); }

void DentistManagerBase::UpdateTaskProcessEvent(int process) {
  // Asks whether a value is held, not whether it is above 0. Reports are running totals, so the
  // latest replaces the earlier one.
  if (earlyProgress_) {
    earlyProgress_ = process;
  } else {
    LevelPanel::instance->UpdateTask(process);
  }
}

void DentistManagerBase::TaskDoneEvent() {
  ++itemDoneTaskCnt_;
  // With three separate instruments the first two calls move itemId_ on and open the next task at
  // once, before the item is back. The third finishes the tray and leaves itemId_ to
  // BringTrayForNextTask.
  if (!CurrentTray() || IsTrayFinished() || CurrentTray()->isSame) return;
  ++itemId_;
  earlyProgress_ = 0;
  OpenTask();
}

void DentistManagerBase::OnItemReturned(const Component& sender) {
  const auto* item = dynamic_cast<const Item*>(&sender);
  if (!item || !item->hasOwnStep) {
    if (trayLatched_) return;
    // Must be read before the event below: that may move the tray index on while itemDoneTaskCnt_
    // still holds the old count, and another tray of the same size would look finished to a late
    // return.
    trayLatched_ = IsTrayFinished();
  }
  ItemCompeteReturnEvent();
}

void DentistManagerBase::ItemCompeteReturnEvent() {
  if (!IsTrayFinished()) return GuideTask();
  SendTrayOut([this] { BringTrayOrFinish(); });
}

// The end.

void DentistManagerBase::DoneGame(float) {
  isWon_ = true;
  PlayerData::SetCompleteDentistAmount(PlayerData::CompleteDentistAmount() + 1);
  LevelPanel::instance->StopTimer();
  FirebaseManager::LogTime(levelId, RealTimeData::CompleteLevelTime);
  FirebaseManager::LogLevelEnd(static_cast<int>(levelId), NameOf(levelId));
  LevelPanel::instance->HideUiOnCompleteLevel();
  if (Room* floor = CurrentFloor()) floor->DonePatient(levelId);
  // The ending goes on in DoneCloseMouthEvent, once that event comes.
  player->CloseMouth();
}

void DentistManagerBase::DoneCloseMouthEvent() {
  ghe->GoBack([this] {
    player->Happy();
    Particle::Instance->PlayWinLevel();
  });
}

}  // namespace molarkit
