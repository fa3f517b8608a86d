/*
 * Plays one clip at a time and moves between clips by named conditions. Each frame OnAnimate first
 * lets TakeTransition switch state, then Advance moves the clip's time, poses it and fires the
 * events it has passed. Bools and triggers share the set `raised_`; a trigger differs in being
 * erased by the transition that uses it.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/time.h"

namespace molarkit {

Animator& Animator::AddState(std::string name, AnimatorClip clip) {
  states_.push_back({std::move(name), std::move(clip)});
  return *this;
}

Animator& Animator::AddTransition(AnimatorTransition transition) {
  // Called just for its exception, so a misspelt state fails here and not in the middle of play.
  if (!transition.from.empty()) IndexOf(transition.from);
  IndexOf(transition.to);
  transitions_.push_back(std::move(transition));
  return *this;
}

void Animator::SetBool(const std::string& name, bool value) {
  if (value) {
    raised_.insert(name);
  } else {
    raised_.erase(name);
  }
}

void Animator::OnAnimate() {
  if (states_.empty()) return;
  TakeTransition();
  Advance(Time::Delta());
}

size_t Animator::IndexOf(const std::string& state) const {
  const auto found = std::ranges::find(states_, state, &State::name);
  if (found == states_.end()) throw std::invalid_argument("no animator state \"" + state + "\": add it first");
  return static_cast<size_t>(found - states_.begin());
}

bool Animator::Holds(const AnimatorTransition& transition) const {
  const auto isRaised = [this](const std::string& parameter) { return parameter.empty() || GetBool(parameter); };
  // With an empty `from` the current state is left out, or the transition would restart its own
  // target each frame while its conditions hold. `atEnd_` still tells of the previous frame's
  // Advance.
  const bool leadsAway = transition.from.empty() ? transition.to != CurrentState() : transition.from == CurrentState();
  return leadsAway && (atEnd_ || !transition.atEnd) && isRaised(transition.whenTrue) &&
         isRaised(transition.onTrigger) && !GetBool(transition.whenFalse);
}

void Animator::TakeTransition() {
  const auto taken = std::ranges::find_if(transitions_, [this](const auto& each) { return Holds(each); });
  if (taken == transitions_.end()) return;
  raised_.erase(taken->onTrigger);
  current_ = IndexOf(taken->to);
  time_ = 0;
  nextEvent_ = 0;
}

void Animator::Advance(float seconds) {
  const AnimatorClip& clip = states_[current_].clip;
  time_ += seconds;
  atEnd_ = time_ >= clip.seconds;
  // A loop of no length must not wrap, since fmod by zero gives no number.
  const bool wraps = atEnd_ && clip.loop && clip.seconds > 0;
  // In a looping clip of 1 second, 0.9 plus a frame of 0.25 wraps to 0.15; without the loop it
  // stays at 1.
  time_ = wraps ? std::fmod(time_, clip.seconds) : std::min(time_, clip.seconds);
  if (clip.pose) clip.pose(time_);

  const auto reportUpTo = [&](float time) {
    // An action may deactivate this node, so liveness is checked before each event. The index
    // moves on before the action runs, so no event fires twice.
    while (IsLive() && nextEvent_ < clip.events.size() && clip.events[nextEvent_].seconds <= time) {
      clip.events[nextEvent_++].action();
    }
  };
  if (wraps) {
    // Events between the last frame and the end of the lap come first, then those at the start of
    // the new one.
    reportUpTo(clip.seconds);
    nextEvent_ = 0;
  }
  reportUpTo(time_);
}

}  // namespace molarkit
