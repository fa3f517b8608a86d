/*
 * Fades one veil image for several transitions at once. Begin adds a transition, Fade animates its
 * alpha, and Lift fades it to 0, removes it and then makes the call. ShowVeil redraws the image
 * from the list after each change. Callbacks keep references to the transitions, so these live in
 * a std::list, whose elements stay in place while others are added or removed.
 */
#include "game/ui/panel_manager.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "game/data/real_time_data.h"
#include "game/ui/click.h"

namespace molarkit {
namespace {

// How a veil goes whose `BlurOut` never comes, because its caller was destroyed or failed.
constexpr float kLongestHold = 3;
constexpr float kAbandonedFade = 0.7f;

void ShowSmallPrint(Node& panel, bool isShow) {
  if (isShow && RealTimeData::ClickedAdCharacter) return;  // The patient's level would start under the open panel.
  PlayClick();
  panel.SetActive(isShow);
}

}  // namespace

void PanelManager::OnCreate() {
  instance = this;
  // With no transition yet, this makes the image clear and inactive, however the scene was built.
  ShowVeil();
}

void PanelManager::BlurIn(Action complete, float time, float timeKeep) {
  Log::Info("BlurIn");
  Transition& transition = Begin(0);
  // The hold is part of `time`: with a `time` of 1 and a `timeKeep` of 0.2 the veil waits 0.2
  // seconds and fades for 0.8.
  Fade(transition, 1, time - timeKeep, timeKeep).OnComplete([this, &transition, complete] {
    // Set before `complete` is called, because that may call BlurOut at once, which looks for this
    // flag to take the waiting veil away.
    transition.awaitsBlurOut = true;
    Lift(transition, kAbandonedFade, kLongestHold, {});
    if (complete) complete();
  });
}

void PanelManager::BlurOut(Action complete, float time, float timeKeep) {
  Log::Info("BlurOut");
  // Takes over from the veils that are waiting opaque. The replacement starts at an alpha of 1 and
  // the image is not redrawn in between, so no gap shows. A BlurIn that is still fading in is not
  // waiting yet and stays.
  transitions_.remove_if([](const Transition& each) { return each.awaitsBlurOut; });
  Lift(Begin(1), time - timeKeep, timeKeep, std::move(complete));
}

void PanelManager::BlurInOut(Action completeIn, Action completeOut, float timeIn, float timeOut, float timeKeepIn,
                             float timeKeepOut) {
  Transition& transition = Begin(0);
  Fade(transition, 1, timeIn, timeKeepIn).OnComplete([=, this, &transition] {
    Lift(transition, timeOut, timeKeepOut, completeOut);  // First, so that the veil goes even if the callback fails.
    if (completeIn) completeIn();
  });
}

void PanelManager::ShowPolicy(bool isShow) { ShowSmallPrint(*panelPolicy, isShow); }

void PanelManager::ShowTermOfUse(bool isShow) { ShowSmallPrint(*panelTermOfUse, isShow); }

PanelManager::Transition& PanelManager::Begin(float alpha) {
  Transition& transition = transitions_.emplace_back();
  transition.alpha = alpha;
  // Activates the image even at an alpha of 0, so the veil is up from the call itself and not from
  // the first step of the fade.
  ShowVeil();
  return transition;
}

Tween PanelManager::Fade(Transition& transition, float alpha, float seconds, float delay) {
  const auto write = [this, &transition](float value) {
    transition.alpha = value;
    ShowVeil();
  };
  return tween::Value(transition, transition.alpha, alpha, seconds, write).SetDelay(delay);
}

void PanelManager::Lift(Transition& transition, float seconds, float delay, Action complete) {
  Fade(transition, 0, seconds, delay).OnComplete([this, over = &transition, complete] {
    // Found by its address, as transitions have no other identity. It is removed before `complete`
    // runs, so IsBlurring is already false there unless another transition is still going.
    transitions_.remove_if([over](const Transition& each) { return &each == over; });
    ShowVeil();
    if (complete) complete();
  });
}

void PanelManager::ShowVeil() {
  blurImg->color.a = 0;
  // Alphas of 0.4 and 0.9 draw a veil of 0.9; they are not added up.
  for (const Transition& each : transitions_) blurImg->color.a = std::max(blurImg->color.a, each.alpha);
  blurImg->GetNode().SetActive(IsBlurring());
}

}  // namespace molarkit
