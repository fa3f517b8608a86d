#pragma once

#include "base/ads/ad_types.h"
#include "engine/scene/scenes.h"

namespace molarkit {

class AdmobInterstitial;
class AdmobMrec;
class Button;
class InAppUpdate;
class Label;
class Toggle;

/// The boot: behind the loading overlay it brings up the data and the services, loads the scenes, shows the start-up
/// ads with the year-of-birth screen while those are due, and hands the screen to the clinic. It survives the scene
/// loads, and removes itself a second after the hand-over.
class AdsSplash final : public Component {
 public:
  /// From the start of the run until the hand-over. Game code waits for it before it shows ads.
  static bool IsShowing();

  int loadSceneMainIndex = 1;
  Scenes::Mode loadSceneMainMode = Scenes::Mode::Alone;
  /// Below 2 there is no game scene.
  int loadSceneGameIndex = 3;
  Scenes::Mode loadSceneGameMode = Scenes::Mode::OnTop;

  Ref<InAppUpdate> inAppUpdate;
  /// Those of the same node, unless set.
  Ref<AdmobInterstitial> interAd;
  Ref<AdmobMrec> mrecAd;
  /// Seconds that one start-up ad may take to load, unless the config has a value.
  float timeOutLoadAd = 8.6f;

  // The year-of-birth screen (age_gate.cpp).

  Ref<Node> actionScreen;
  /// Seconds until it closes by itself; half as many after a year is picked.
  float autoCloseTime = 10;
  Ref<Button> yearPrevButton;
  Ref<Label> yearPrevButtonContent;
  Ref<Button> yearNextButton;
  Ref<Label> yearNextButtonContent;
  Ref<Label> yearSelectContent;
  Ref<Button> yearConfirmButton;
  /// These three are optional.
  Ref<Node> consentNotice;
  Ref<Toggle> igreeToogle;
  Ref<Button> privacyPolicyButton;

  int yearSelected() const { return yearSelected_; }
  /// Refuses a year that gives an age outside 9..59. One that is accepted restarts the countdown.
  void SetYearSelected(int year);
  static bool consentIsOn();
  void SetConsentIsOn(bool on);

  /// The start-up MREC and the year-of-birth screen are due until a year has been confirmed.
  static bool isShowBanner();
  /// The start-up interstitial is due until it has been shown `showInterstitial` times.
  static bool isShowInterstitial();
  static int showInterstitial();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnTeardown() override;

  Routine DOLoad();
  Routine StartServices();
  Routine OfferUpdate();
  Routine IELoadGameScene();
  /// The hand-over.
  Routine IECheckToShowInterOpen();

  // The start-up ads (startup_ads.cpp).
  Routine IELoadMrecOpen();
  Routine IELoadInterOpen();
  Routine ShowInterOpen();
  void Record(std::string_view ad, AdEvent status);

  void SetUpAgeGate();
  void ShowYears();
  Routine IEAutoClose(float seconds);
  void Confirm();
  void CloseAgeGate();

  /// The last word of the start-up ad that is being loaded or shown.
  AdEvent adStatus_ = AdEvent::None;
  int yearSelected_ = 0;
  /// The age of the year last picked, accepted or not; 0 until one is.
  int tempAge_ = 0;
};

}  // namespace molarkit
