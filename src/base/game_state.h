#pragma once

#include <any>

#include "engine/core/enum.h"
#include "engine/scene/component.h"

namespace molarkit {

// clang-format off
MOLARKIT_ENUM(GameState, None, Main, Load, Init, Ready, Play, Pause, ReviceContinue, ReviceCheckPoint, WaitGameOver,
              GameOver, WaitComplete, Complete, Restart, Next, Shop, Tutorial, Other = 999);
// clang-format on

/// Records which phase the game is in, and announces every change. It lives for the whole run.
class GameStateManager final : public Component {
 public:
  static inline Ref<GameStateManager> instance;
  /// (current, last, the data of the latest transition)
  static inline Signal<GameState, GameState, const std::any&> OnGameStateChanged;

  /// `None` without a manager.
  static GameState CurrentState() { return instance ? instance->current_ : GameState::None; }
  /// Does nothing without a manager, or when the game is in that state already.
  static void SetCurrentState(GameState state);
  /// Throws without a manager.
  static GameState Last() { return Live().last_; }

  // The transitions. Those that carry data throw without a manager.

  /// With `force` it passes through `None`, so that `Main` is announced even when it is the current state.
  static void Main(bool force = false, std::any data = {});
  static void Load(std::any data = {}) { Enter(GameState::Load, std::move(data)); }
  static void Init(std::any data = {}) { Enter(GameState::Init, std::move(data)); }
  static void Ready(std::any data = {}) { Enter(GameState::Ready, std::move(data)); }
  static void Play(std::any data = {}) { Enter(GameState::Play, std::move(data)); }
  static void Pause() { SetCurrentState(GameState::Pause); }
  static void Restart(std::any data = {}) { Enter(GameState::Restart, std::move(data)); }
  static void Revice(bool isCheckpoint = false, std::any data = {});
  static void WaitGameOver(std::any data = {}) { Enter(GameState::WaitGameOver, std::move(data)); }
  static void GameOver(std::any data = {}) { Enter(GameState::GameOver, std::move(data)); }
  static void WaitComplete(std::any data = {}) { Enter(GameState::WaitComplete, std::move(data)); }
  static void Complete(std::any data = {}) { Enter(GameState::Complete, std::move(data)); }
  static void Next(std::any data = {}) { Enter(GameState::Next, std::move(data)); }
  static void Shop(std::any data = {}) { Enter(GameState::Shop, std::move(data)); }
  static void Other(std::any data = {}) { Enter(GameState::Other, std::move(data)); }

  // The same, for the controls of a scene.

  void SetMain(bool force = false) { Main(force); }
  void SetLoad() { Load(); }
  void SetInit() { Init(); }
  void SetReady(std::any data = {}) { Ready(std::move(data)); }
  void SetPlay() { Play(); }
  void SetRestart() { Restart(); }
  void SetRevice(bool isCheckpoint = false) { Revice(isCheckpoint); }
  void SetGameOver() { GameOver(); }
  void SetComplete() { Complete(); }

 private:
  static GameStateManager& Live();
  static void Enter(GameState state, std::any data);

  void OnCreate() override;

  GameState last_ = GameState::None;
  GameState current_ = GameState::None;
  std::any data_;
};

/// Lets a scene react when the game enters one state.
class GameStateListener final : public Component {
 public:
  GameState state = GameState::None;
  Signal<> onStateChanged;
  bool listeningOnDisable = true;

 private:
  void OnCreate() override;
};

}  // namespace molarkit
