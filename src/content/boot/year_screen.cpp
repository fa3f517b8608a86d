/*
 * Builds the screen that asks for the year of birth: a canvas below the splash's node, with a
 * card, a mascot, a place for the MREC and a consent notice. The controls are stored in fields of
 * `AdsSplash`, and no handler is connected here. `splash.mrecAd` must be set before the call,
 * since its position is written through it.
 */
#include "base/ads/admob_mrec.h"
#include "content/boot/boot_parts.h"
#include "content/ui/widgets.h"
#include "game/startup/ads_splash.h"

namespace molarkit::content {
namespace {

using namespace ui;

// The plate reaches from -140 to 140 and the round buttons begin at 150 on either side, so a wider
// plate would run into them. All three texts start empty.
void AddYearPicker(Node& card, AdsSplash& splash) {
  constexpr float kRow = 25, kSide = 225;
  splash.yearSelectContent = AddText(AddPlate(card, "YearPlate", Centred({0, kRow}, {280, 130})), "Year", "", 76);
  splash.yearSelectContent->GetRect().SetAnchoredPosition({0, 6});

  splash.yearPrevButton = AddRoundButton(card, "YearPrevButton", "previous", Centred({-kSide, kRow}, Vec2(150)));
  splash.yearNextButton = AddRoundButton(card, "YearNextButton", "next", Centred({kSide, kRow}, Vec2(150)));
  splash.yearPrevButtonContent = AddText(card, "PrevYear", "", 32, Centred({-kSide, kRow - 95}, {150, 44}));
  splash.yearNextButtonContent = AddText(card, "NextYear", "", 32, Centred({kSide, kRow - 95}, {150, 44}));
  splash.yearConfirmButton = AddRoundButton(card, "YearConfirmButton", "confirm", Centred({0, -135}, Vec2(160)));
}

void AddConsentNotice(Node& screen, AdsSplash& splash) {
  Node& notice = AddPlate(screen, "ConsentNotice", At(kBottom, {0, 75}, {700, 104}));
  splash.consentNotice = notice;
  splash.igreeToogle = AddCheckBox(notice, "AgreeToggle", At(kLeft, {75, 4}, Vec2(80)));
  AddText(notice, "Text", "I agree to the privacy policy", 30, Centred({0, 4}, {460, 50}));
  splash.privacyPolicyButton = AddRoundButton(notice, "PrivacyPolicyButton", "policy", At(kRight, {-70, 4}, Vec2(100)));
}

}  // namespace

void AddYearScreen(AdsSplash& splash) {
  Node& screen = splash.GetNode().AddChild("YearScreen");
  MakeCanvas(screen, kYearScreenOrder);
  // The screen starts hidden, and `splash.actionScreen` is the handle for showing it.
  screen.SetActive(false);
  splash.actionScreen = screen;
  AddPattern(screen, "Wallpaper", "ui/panels/wallpaper");

  // The card and the MREC stand side by side, and fit a 4:3 screen.
  Node& card = AddCard(screen, "YearCard", Centred({-210, -50}, {700, 520}));
  AddText(card, "Title", "Your year of birth", 50, At(kTop, {0, -95}, {620, 70}));
  AddYearPicker(card, splash);
  AddDecoration(screen, "Mascot", "ui/mascot/wondering", Centred({365, 135}, {272, 200}));
  // The mascot's lower edge is 35 above the middle of the screen, so the ad, centred 112 below the
  // middle, has the space beneath it.
  splash.mrecAd->adPosition = BannerPos::Center;
  splash.mrecAd->adPositionOffset = {290, -112};

  AddConsentNotice(screen, splash);
}

}  // namespace molarkit::content
