/*
 * Plays tweens and sequences from one list of states. Update adds the frame's time to each tween
 * that plays by itself and seeks to it, which begins the tween once, writes its value, moves the
 * members of a sequence and completes it at the end. Tween handles merely refer to a state.
 * Stopping one sets its `over` flag, and states leave the list after the visits in Update, so
 * callbacks may start and stop tweens freely.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/core/time.h"

namespace molarkit {

struct TweenState final : Tracked {
  // When the target or the owner is gone the tween just stops, without onComplete.
  bool IsPlaying() const { return !over && target && owner; }
  // A delay of 1 with three loops of 0.5 seconds ends at 2.5.
  float End() const { return delay + seconds * static_cast<float>(loops); }
  /// An exception is logged, and ends the callback that threw it. One from the writer ends the tween.
  void Seek(float time);
  void Advance(float time);
  bool Attempt(const auto& callback) const;
  void Write(float playedSeconds, bool atEnd) const;

  Ref<const Tracked> target, owner;
  std::string id;
  // `seconds` is the length of one loop. In a sequence it grows as members are inserted.
  float seconds = 0, delay = 0, elapsed = 0;
  int loops = 1;
  Loop loop = Loop::Restart;
  Ease ease = Ease::OutQuad;
  bool unscaled = false, started = false, over = false;

  std::function<tween::Writer()> begin;
  tween::Writer writer;
  Action onStart, onComplete;

  /// The members of a sequence. Their place on its time line is part of their delay.
  std::vector<Ref<TweenState>> members;
  // Set in a member. Once it is empty nothing drives the member any more, and Update removes it.
  Ref<TweenState> sequence;
  bool isMember = false;
};

bool TweenState::Attempt(const auto& callback) const {
  try {
    callback();
    return true;
  } catch (const std::exception& exception) {
    Log::Exception(target ? target->Path() : "a tween", exception);
    return false;
  }
}

// Before the delay has passed nothing happens, not even `begin`.
void TweenState::Seek(float time) {
  if (IsPlaying() && time >= delay && !Attempt([&] { Advance(time); })) over = true;
}

// Any callback may kill this tween, so each step looks again.
void TweenState::Advance(float time) {
  // The flag is set before the callbacks run, so completing the tween from onStart does not begin
  // it again.
  if (!std::exchange(started, true)) {
    // Runs this late so that starting values are those after the delay.
    if (begin) writer = begin();
    // Has an Attempt of its own, so a failing onStart does not end the tween.
    if (onStart) Attempt(onStart);
  }
  const bool atEnd = loops != Tween::kForever && time >= End();
  if (writer && IsPlaying()) Write(time - delay, atEnd);
  // Goes by index because a callback may insert members while this runs.
  for (size_t i = 0; i < members.size() && IsPlaying(); ++i) {
    // Members count time from the sequence's start. At the end they get the largest float, so
    // rounding cannot leave one unfinished.
    if (members[i]) members[i]->Seek(atEnd ? std::numeric_limits<float>::max() : time - delay);
  }
  if (!atEnd || !IsPlaying()) return;
  // Set before the callback, so that it sees a finished tween and cannot complete it a second
  // time.
  over = true;
  if (onComplete) onComplete();
}

void TweenState::Write(float playedSeconds, bool atEnd) const {
  // With loops of 2 seconds, 5 played seconds are 2.5 laps: lap 2 at t = 0.5. At the end of three
  // loops, laps is 3 and lap 2, so t is 1 and not 0 of a fourth lap.
  const float laps = atEnd || seconds <= 0 ? static_cast<float>(loops) : playedSeconds / seconds;
  const int lap = atEnd ? loops - 1 : static_cast<int>(laps);
  const float t = laps - static_cast<float>(lap);
  // Odd laps run backwards, so a yoyo of two loops ends at 1 - 1 = 0, where it started.
  writer(Eased(ease, loop == Loop::Yoyo && lap % 2 == 1 ? 1 - t : t));
}

namespace {

// Held by pointer so that a state keeps its address when the list grows.
struct Tweens : std::vector<std::unique_ptr<TweenState>> {};

TweenState& NewTween(const Tracked& target, float seconds) {
  TweenState& state = *RunState<Tweens>().emplace_back(std::make_unique<TweenState>());
  state.target = state.owner = target;
  state.seconds = std::max(seconds, 0.0f);
  return state;
}

/// Visits the tweens that play by themselves, but not those that `visit` starts.
template <class Visitor>
void ForEachPlaying(Visitor visit) {
  const Tweens& tweens = RunState<Tweens>();
  // The list can grow and move during a visit, so it is read by index up to the count at the
  // start.
  for (size_t i = 0, count = tweens.size(); i < count; ++i) {
    if (!tweens[i]->isMember && tweens[i]->IsPlaying()) visit(*tweens[i]);
  }
}

// Does nothing for an empty handle or a finished tween, so chained calls need no check.
template <class Change>
Tween& Configure(Tween& tween, const Ref<TweenState>& state, Change change) {
  if (state && !state->over) change(*state);
  return tween;
}

}  // namespace

Tween& Tween::SetEase(Ease ease) {
  return Configure(*this, state_, [&](TweenState& state) { state.ease = ease; });
}

Tween& Tween::SetDelay(float seconds) {
  return Configure(*this, state_, [&](TweenState& state) { state.delay = seconds; });
}

Tween& Tween::SetLoops(int count, Loop loop) {
  return Configure(*this, state_, [&](TweenState& state) {
    state.loops = count;
    state.loop = loop;
  });
}

Tween& Tween::Unscaled() {
  return Configure(*this, state_, [](TweenState& state) { state.unscaled = true; });
}

Tween& Tween::SetId(std::string id) {
  return Configure(*this, state_, [&](TweenState& state) { state.id = std::move(id); });
}

Tween& Tween::OwnedBy(const Tracked& owner) {
  return Configure(*this, state_, [&](TweenState& state) { state.owner = owner; });
}

Tween& Tween::OnStart(Action action) {
  return Configure(*this, state_, [&](TweenState& state) { state.onStart = std::move(action); });
}

Tween& Tween::OnComplete(Action action) {
  return Configure(*this, state_, [&](TweenState& state) { state.onComplete = std::move(action); });
}

bool Tween::IsPlaying() const { return state_ && state_->IsPlaying(); }

void Tween::Kill() {
  if (state_) state_->over = true;
}

void Tween::Complete() {
  const Ref<TweenState> state = state_;  // A callback may give this handle another tween.
  if (!state) return;
  // Plays whatever is left, including the start if it has not happened. An endless tween has no
  // end to seek, so it stops without onComplete.
  if (state->loops != kForever) state->Seek(state->End());
  state->over = true;
}

Sequence::Sequence(const Tracked& target) : Tween(NewTween(target, 0)) {}

Sequence& Sequence::Append(const Tween& tween) {
  // After a 1-second tween, the next Append starts at 1, and a Join after that also starts at 1.
  if (state_) lastAppendedAt_ = state_->seconds;
  return Join(tween);
}

Sequence& Sequence::Join(const Tween& tween) { return Insert(lastAppendedAt_, tween); }

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
  if (!tween.IsPlaying()) return *this;
  TweenState& member = *tween.state_;
  // A tween given to a sequence that is not playing is ended, or it would play on its own.
  member.over = !IsPlaying();
  if (member.over) return *this;
  member.isMember = true;
  member.sequence = state_;
  // The member's own delay is kept: 0.5 inserted at 2 starts at 2.5. The sequence's length below
  // depends on this sum.
  member.delay += atSeconds;
  state_->seconds = std::max(state_->seconds, member.End());
  auto& members = state_->members;
  // Keeps members ordered by start. Those with equal starts stay in the order they were added.
  const auto later =
      std::ranges::find_if(members, [&](const auto& other) { return other && other->delay > member.delay; });
  members.insert(later, member);
  return *this;
}

// The pause is a tween that writes nothing. It targets the sequence's own state, so it stops with
// it.
Sequence& Sequence::AppendInterval(float seconds) {
  return state_ ? Append(tween::After(*state_, seconds, {})) : *this;
}

Sequence& Sequence::AppendCall(Action action) {
  return state_ ? Append(tween::After(*state_, 0, std::move(action))) : *this;
}

namespace tween {

Tween Custom(const Tracked& target, float seconds, std::function<Writer()> begin) {
  TweenState& state = NewTween(target, seconds);
  state.begin = std::move(begin);
  return Tween(state);
}

// Has no writer, so it just waits and then runs the action as its onComplete.
Tween After(const Tracked& owner, float seconds, Action action) {
  return Tween(NewTween(owner, seconds)).OnComplete(std::move(action));
}

void Kill(const Tracked& target) {
  // Plain assignment is enough because visited tweens are not over yet. Members of a sequence are
  // not visited.
  ForEachPlaying([&](TweenState& state) { state.over = state.target == &target; });
}

void Complete(const Tracked& target) {
  ForEachPlaying([&](TweenState& state) {
    if (state.target == &target) Tween(state).Complete();
  });
}

void KillId(std::string_view id) {
  ForEachPlaying([&](TweenState& state) { state.over = state.id == id; });
}

void Update() {
  ForEachPlaying([](TweenState& state) {
    state.elapsed += state.unscaled ? Time::UnscaledDelta() : Time::Delta();
    state.Seek(state.elapsed);
  });
  // Erasing waits until the visits are done, because they go through the list by index.
  std::erase_if(RunState<Tweens>(),
                [](const auto& state) { return !state->IsPlaying() || (state->isMember && !state->sequence); });
}

}  // namespace tween
}  // namespace molarkit
