#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/tween/ease.h"

namespace molarkit {

class Node;
struct TweenState;

enum class Loop { Restart, Yoyo };

/// A handle to a change over time. The tween starts by itself at the next tween update, reads its start value after its
/// delay, eases out quadratically, goes on while its target is inactive, and is dropped with its target.
/// Every call on the handle of a tween that is over does nothing.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(Ref<TweenState> state) : state_(std::move(state)) {}

  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  /// Plays `count` times in all. A sequence does not loop.
  Tween& SetLoops(int count, Loop loop = Loop::Restart);
  /// Runs on real time, whatever the time scale.
  Tween& Unscaled();
  /// A name for `tween::KillId`.
  Tween& SetId(std::string id);
  /// Drops the tween with `owner` too: for callbacks that use something other than the target.
  Tween& OwnedBy(const Tracked& owner);
  /// When the delay is over.
  Tween& OnStart(Action action);
  Tween& OnComplete(Action action);

  bool IsPlaying() const;
  /// Stops it where it is.
  void Kill();
  /// Jumps to the end and makes the calls that were still to come. An endless tween is only stopped.
  void Complete();

 protected:
  friend class Sequence;
  Ref<TweenState> state_;
};

/// Tweens and calls on one time line. What is added belongs to the sequence, and no longer answers to `tween::Kill`.
class Sequence : public Tween {
 public:
  /// `target` is what the sequence is dropped with and killed by.
  explicit Sequence(const Tracked& target);

  /// After all that was added so far.
  Sequence& Append(const Tween& tween);
  /// Together with the tween that was appended last.
  Sequence& Join(const Tween& tween);
  Sequence& Insert(float atSeconds, const Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCall(Action action);

 private:
  float lastAppendedAt_ = 0;
};

namespace tween {

/// Writes the value for an eased progress.
using Writer = std::function<void(float)>;

/// The tween that all others are made of: `begin` runs when the delay is over, and returns the writer.
Tween Custom(const Tracked& target, float seconds, std::function<Writer()> begin);

/// From whatever `get` returns once the delay is over. It ends exactly on `to`.
template <class T, class Get, class Set>
Tween To(const Tracked& target, Get get, Set set, T to, float seconds) {
  return Custom(target, seconds, [=]() -> Writer {
    return [=, from = static_cast<T>(get())](float t) { set(t == 1 ? to : Lerp(from, to, t)); };
  });
}

/// Changes a data member of `target`.
template <class T>
Tween Field(const Tracked& target, T& field, T to, float seconds) {
  return To(
      target, [&field] { return field; }, [&field](const T& value) { field = value; }, to, seconds);
}

template <class T, class Set>
Tween Value(const Tracked& target, T from, T to, float seconds, Set set) {
  return To(
      target, [from] { return from; }, set, to, seconds);
}

/// For anything with a public `color`.
template <class T>
Tween Tint(T& target, Color to, float seconds) {
  return Field(target, target.color, to, seconds);
}
template <class T>
Tween Fade(T& target, float alpha, float seconds) {
  return Field(target, target.color.a, alpha, seconds);
}

// A `Vec2` leaves z alone.
Tween Move(Node& node, Vec3 to, float seconds);
Tween Move(Node& node, Vec2 to, float seconds);
Tween MoveX(Node& node, float to, float seconds);
Tween MoveY(Node& node, float to, float seconds);
Tween LocalMove(Node& node, Vec3 to, float seconds);
Tween LocalMove(Node& node, Vec2 to, float seconds);
Tween LocalMoveX(Node& node, float to, float seconds);
Tween LocalMoveY(Node& node, float to, float seconds);
Tween Scale(Node& node, Vec2 to, float seconds);
Tween Scale(Node& node, float to, float seconds);
Tween ScaleX(Node& node, float to, float seconds);
/// To a local rotation, the short way round.
Tween Rotate(Node& node, float degrees, float seconds);
/// Adds `strength` to the scale and springs back, with `vibrato` swings a second; `elasticity` (0..1) is how far the
/// swings go the other way.
Tween PunchScale(Node& node, Vec2 strength, float seconds, int vibrato, float elasticity);

/// A delayed call that is dropped with `owner`.
Tween After(const Tracked& owner, float seconds, Action action);

/// Stops the tweens whose target is this very node or component.
void Kill(const Tracked& target);
void Complete(const Tracked& target);
void KillId(std::string_view id);

/// Moves every tween on by this frame. The engine calls it.
void Update();

}  // namespace tween
}  // namespace molarkit
