/*
 * Keeps the current and last state with the data of the latest transition in one manager. The
 * transitions all end in `SetCurrentState`, which records the change and then emits the signal
 * that each `GameStateListener` filters for its own state.
 */
#include "base/game_state.h"

#include <stdexcept>

#include "base/keep_first.h"

namespace molarkit {

void GameStateManager::OnCreate() { KeepFirst(instance, *this); }

GameStateManager& GameStateManager::Live() {
  if (instance) return *instance;
  throw std::logic_error(
      "there is no GameStateManager object: add the template \"Base/GameStateManager\" to the scene");
}

void GameStateManager::SetCurrentState(GameState state) {
  if (!instance || state == instance->current_) return;
  instance->last_ = std::exchange(instance->current_, state);
  Log::Info("StateChanged: {} --> {}", NameOf(instance->last_), NameOf(state));
  // The data is copied, because a listener may make the next transition.
  OnGameStateChanged.Emit(state, instance->last_, std::any(instance->data_));
}

void GameStateManager::Enter(GameState state, std::any data) {
  // Stored before the change, so that listeners receive it. If the state is already current, the
  // data is replaced but nothing is announced.
  Live().data_ = std::move(data);
  SetCurrentState(state);
}

void GameStateManager::Main(bool force, std::any data) {
  Live().data_ = std::move(data);
  // Listeners hear of `None` first, already with the new data, and `Last` is `None` afterwards.
  if (force) SetCurrentState(GameState::None);
  SetCurrentState(GameState::Main);
}

void GameStateManager::Revice(bool isCheckpoint, std::any data) {
  Enter(isCheckpoint ? GameState::ReviceCheckPoint : GameState::ReviceContinue, std::move(data));
}

void GameStateListener::OnCreate() {
  GameStateManager::OnGameStateChanged.Connect(*this, [this](GameState current, GameState, const std::any&) {
    if (current == state && (IsLive() || listeningOnDisable)) onStateChanged.Emit();
  });
}

}  // namespace molarkit
