#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <utility>

namespace molarkit {

/// Says whether a `Tracked` object still exists, and outlives it for as long as anyone asks. Main thread only.
class Lifeline {
 public:
  Lifeline() = default;
  Lifeline(const Lifeline& other) : cell_(other.cell_) {
    if (cell_) ++cell_->holders;
  }
  Lifeline(Lifeline&& other) noexcept : cell_(std::exchange(other.cell_, nullptr)) {}
  Lifeline& operator=(Lifeline other) noexcept {
    std::swap(cell_, other.cell_);
    return *this;
  }
  ~Lifeline() {
    if (cell_) Release();
  }

  bool IsAlive() const { return cell_ && cell_->alive; }

 private:
  friend class Tracked;
  struct Cell {
    int holders = 1;
    bool alive = true;
  };
  void Release();

  Cell* cell_ = nullptr;
};

/// Base of everything that a `Ref` can point at, and that can own tweens and signal connections.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() { Expire(); }

  const Lifeline& Life() const { return life_; }
  /// Says in the log which object this is.
  virtual std::string Path() const { return "an object"; }

 protected:
  /// Makes every handle read null ahead of the destructor.
  void Expire() { life_.cell_->alive = false; }

 private:
  Lifeline life_;
};

[[noreturn]] void ThrowNullRef();

/// A checked handle: it reads null once its target is gone, and throws rather than touch a target that is not there.
/// `T` may be incomplete, or an interface of the tracked object.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <std::derived_from<Tracked> U>
  requires std::convertible_to<U*, T*> Ref(U* target) : target_(target), life_(target ? target->Life() : Lifeline()) {}
  template <std::derived_from<Tracked> U>
  requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
      : target_(other.Get()), life_(other.life_) {}

  T* Get() const { return life_.IsAlive() ? target_ : nullptr; }
  explicit operator bool() const { return life_.IsAlive(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!life_.IsAlive()) ThrowNullRef();
    return target_;
  }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  template <class>
  friend class Ref;

  T* target_ = nullptr;
  Lifeline life_;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Tracked> T>
Ref(T&) -> Ref<T>;

}  // namespace molarkit
