#pragma once

#include "base/ads/admob_mrec.h"
#include "engine/tween/tween.h"

namespace molarkit {

class Button;
class CanvasGroup;
class Label;

/// An MREC in a full-screen panel with a countdown to its close button, shown like an interstitial.
class AdmobMrecInter final : public AdmobMrec {
 public:
  Ref<CanvasGroup> content;
  Ref<Label> timeEnableCloseStatus;
  Ref<Button> closeButton;

  /// `onSuccess` hears `ShowSuccess` when the panel closes after `timeClose` real seconds, and `Close` when sooner.
  void CheckToShow(AdCallback onSuccess, const std::string& placementName, const std::string& itemName, int timeClose);
  void Close();

 private:
  void OnStart() override;
  void OnTeardown() override;
  Routine Show();
  void CountDown();
  void ResumeGame();
  Tween FadeTo(float alpha, float seconds);

  int timeEnableClose_ = 5;
  AdCallback onShowSuccess_;
  RoutineHandle show_;
  Tween countdown_;
  bool hasCountedDown_ = false;
};

}  // namespace molarkit
