#pragma once

#include <list>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace molarkit {

class Image;

/// Owns the blur, the veil behind which every screen changes, and the two legal panels.
///
/// The veil blocks the finger for as long as a transition runs. Transitions may overlap: each keeps its own times and
/// makes its own calls, and the veil is as dense as the densest. Times are seconds of game time; callbacks may be
/// empty.
class PanelManager final : public Component {
 public:
  static inline Ref<PanelManager> instance;

  Ref<Image> blurImg;
  Ref<Node> panelPolicy;
  Ref<Node> panelTermOfUse;

  /// Waits `timeKeep`, and is opaque `time` after the call. Follow it with `BlurOut`: a veil that nobody lifts goes by
  /// itself after a few seconds.
  void BlurIn(Action complete, float time, float timeKeep);
  /// Stays opaque for `timeKeep`, and is gone `time` after the call.
  void BlurOut(Action complete, float time, float timeKeep);
  /// Here the holds come on top of the fades. The defaults are those of every change of screen.
  void BlurInOut(Action completeIn, Action completeOut = {}, float timeIn = 0.7f, float timeOut = 0.7f,
                 float timeKeepIn = 0, float timeKeepOut = 0.2f);
  bool IsBlurring() const { return !transitions_.empty(); }

  void ShowPolicy(bool isShow);
  void ShowTermOfUse(bool isShow);
  /// Has no effect.
  void IgnoreInteract(bool /*ignore*/) {}

 private:
  struct Transition : Tracked {
    float alpha = 0;
    bool awaitsBlurOut = false;
  };

  void OnCreate() override;
  Transition& Begin(float alpha);
  Tween Fade(Transition& transition, float alpha, float seconds, float delay);
  void Lift(Transition& transition, float seconds, float delay, Action complete);
  void ShowVeil();

  std::list<Transition> transitions_;
};

}  // namespace molarkit
