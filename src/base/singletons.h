#pragma once

#include "base/type_name.h"
#include "engine/core/application.h"
#include "engine/core/run_state.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"

// Bases for a component `T` of which there is one. `Instance` makes it on a new node when there is none, except while
// the program is ending.

namespace molarkit {

/// The newest `T` is the instance, and it ends with its scene.
template <class T>
class SimpleSingleton : public Component {
 public:
  static Ref<T> Instance() {
    if (!instance_ && !Application::IsQuitting()) Scenes::Active().AddChild(TypeName<T>()).template Add<T>();
    return instance_;
  }

 protected:
  void OnCreate() override { instance_ = static_cast<T*>(this); }

 private:
  static inline Ref<T> instance_;
};

/// What the two lazy singletons share: the first `T` is the instance, and once that is destroyed there is no other.
template <class T>
class OnceSingleton : public Component {
 protected:
  static Ref<T> FindOrMake(Node& (*parent)()) {
    if (Shared().singletonDestroyed) {
      Log::Warning("[Singleton] Singleton was already destroyed by quiting game. Returning null");
    } else if (!Shared().instance && !Application::IsQuitting()) {
      parent().AddChild(TypeName<T>()).template Add<T>();
    }
    return Shared().instance;
  }

  /// Returns whether this has become the instance.
  bool Claim() {
    if (Shared().instance || Shared().singletonDestroyed) return false;
    Shared().instance = static_cast<T*>(this);
    return true;
  }

  void OnTeardown() override {
    if (Shared().instance.Get() == this) Shared() = {.singletonDestroyed = true};
  }

 private:
  struct State {
    Ref<T> instance;
    bool singletonDestroyed = false;
  };
  static State& Shared() { return RunState<State>(); }
};

/// The instance survives scene loads. A later `T` destroys its node.
template <class T>
class LazySingleton : public OnceSingleton<T> {
 public:
  static Ref<T> Instance() { return OnceSingleton<T>::FindOrMake(Scenes::Active); }

 protected:
  void OnCreate() override { this->Claim() ? Scenes::KeepAcrossLoads(this->GetNode()) : this->GetNode().Destroy(); }
};

/// An instance that `Instance` made survives scene loads. A later `T` destroys itself and leaves its node.
template <class T>
class PersistentLazySingleton : public OnceSingleton<T> {
 public:
  static Ref<T> Instance() { return OnceSingleton<T>::FindOrMake(Scenes::Persistent); }

 protected:
  void OnCreate() override {
    if (!this->Claim()) World::Get().Doom(*this);
  }
};

}  // namespace molarkit
