#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace molarkit {

struct AnimatorEvent {
  float seconds = 0;
  Action action;
};

struct AnimatorClip {
  float seconds = 0;
  bool loop = false;
  /// Poses whatever is animated for a moment of the clip. Called every frame, and last with exactly `seconds` when the
  /// clip does not loop.
  std::function<void(float seconds)> pose;
  /// In order of time.
  std::vector<AnimatorEvent> events;
};

/// A change of state, taken when all the conditions that are given hold. The names are those of parameters.
struct AnimatorTransition {
  /// Empty for every state but `to`.
  std::string from;
  std::string to;
  std::string whenTrue;
  std::string whenFalse;
  std::string onTrigger;
  /// Waits for the end of the clip, or of its lap.
  bool atEnd = false;
};

/// A state machine of clips, built in code. It runs on game time, takes at most one transition a frame (the first that
/// was added, of those that hold), and stands still while it is not live.
class Animator final : public Component {
 public:
  /// The first state is the start.
  Animator& AddState(std::string name, AnimatorClip clip = {});
  /// Throws when one of its states has not been added.
  Animator& AddTransition(AnimatorTransition transition);

  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const { return raised_.contains(name); }
  /// Stays set until a transition takes it.
  void SetTrigger(const std::string& name) { SetBool(name, true); }

  const std::string& CurrentState() const { return states_.at(current_).name; }

 private:
  struct State {
    std::string name;
    AnimatorClip clip;
  };

  void OnAnimate() override;
  size_t IndexOf(const std::string& state) const;
  bool Holds(const AnimatorTransition& transition) const;
  void TakeTransition();
  void Advance(float seconds);

  std::vector<State> states_;
  std::vector<AnimatorTransition> transitions_;
  std::set<std::string> raised_;
  size_t current_ = 0;
  size_t nextEvent_ = 0;
  float time_ = 0;
  bool atEnd_ = false;
};

}  // namespace molarkit
