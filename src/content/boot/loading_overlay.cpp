/*
 * Builds the overlay that AdsToast drives: a canvas whose content holds a full loading page and a
 * notice card with a message and a progress bar. The page and the card are siblings, so the card
 * can show without the page. When the toast opens, the card moves to the place for the look it is
 * given.
 */
#include "base/ads/ads_toast.h"
#include "content/boot/boot_parts.h"
#include "content/ui/widgets.h"

namespace molarkit::content {
namespace {

using namespace ui;

// The two wide looks share one size, and any other look gets the narrower, taller corner card.
Placement CardPlace(AdsToast::Look look) {
  constexpr Vec2 kWideCard{860, 150};
  switch (look) {
    case AdsToast::Look::Loading:  // At the foot of the loading page.
      return At(kBottom, {0, 110}, kWideCard);
    case AdsToast::Look::Progress:  // The year screen's headline.
      return At(kTop, {0, -95}, kWideCard);
    default:  // Over the banner, in the corner that the result screen and its MREC leave free even at 4:3.
      return At(kBottomLeft, {208, 185}, {392, 202});
  }
}

/// Patients who hop in turn on either side of the picture.
void AddWaitingPatients(Node& page) {
  constexpr float kHop = 16, kHopSeconds = 0.45f;
  constexpr std::pair<const char*, float> kPatients[] = {{"lion", -510}, {"bunny", -370}, {"gautruc", -230},
                                                         {"cao", 230},   {"hama", 370},   {"monkey", 510}};
  // Raised by 0.12 before each use, so the first patient waits 0.12 s and the sixth 0.72 s, which
  // sends the hop along the row.
  float delay = 0;
  for (const auto& [skin, x] : kPatients) {
    // The box stays put and only the icon inside it hops, so the hop is measured from the
    // patient's own place. On each side the boxes are 134 wide and 140 apart, which leaves a gap
    // of 6.
    Node& place = AddBox(page, skin, Centred({x, -110}, Vec2(134)));
    Image& icon = AddDecoration(place, "Icon", fmt::format("patients/lobby/{}/icon", skin), Stretched());
    icon.keepsAspect = true;
    tween::LocalMoveY(icon.GetNode(), kHop, kHopSeconds)
        .SetDelay(delay += 0.12f)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::kForever, Loop::Yoyo)
        .Unscaled();
  }
}

Node& AddPage(Node& parent, AdsToast& toast) {
  Node& page = AddPattern(parent, "LoadingPage", "ui/panels/wallpaper").GetNode();
  AddDecoration(page, "Rays", "ui/hud/rays", Centred({0, 200}, Vec2(1100)));
  AddDecoration(page, "Logo", "ui/logo/logo", Centred({0, 235}, {756, 387}));
  AddWaitingPatients(page);

  // Filled before the picture is made, which starts with the first entry.
  toast.loadingSpriteInReoucesFolder = {"ads/tips/brush", "ads/tips/timer", "ads/tips/water"};
  Node& frame = AddBox(page, "Frame", Centred({0, -100}, {330, 240}));
  toast.loadingImage = AddDecoration(frame, "Picture", toast.loadingSpriteInReoucesFolder.front(), Stretched());
  toast.aspectRatioFitter = toast.loadingImage->GetNode().Add<AspectRatioFitter>();
  // The proportion of the 330 by 240 frame, 1.375, so the first picture starts out matching it.
  toast.aspectRatioFitter->aspectRatio = 330.0f / 240;
  return page;
}

void AddNoticeCard(Node& parent, AdsToast& toast) {
  Node& card = AddCard(parent, "NoticeCard", CardPlace(AdsToast::Look::Progress));
  card.Require<Image>().detailScale = 0.8f;
  card.Add<CanvasGroup>().blocksTouches = false;
  toast.message = AddText(card, "Message", "", 28, {kBottomLeft, kTopRight, {0, 18}, {-56, -70}});
  toast.message->style.lineHeight = 1;
  toast.loadingSlider = AddProgressBar(card, "Progress", {kBottomLeft, kBottomRight, {0, 44}, {-100, 22}});
  toast.onOpen.Connect(card, [&card](AdsToast::Look look) { card.Require<RectTransform>().Place(CardPlace(look)); });
}

}  // namespace

AdsToast& AddLoadingOverlay(Node& parent) {
  Node& node = parent.AddChild("AdsToast");
  MakeCanvas(node, kOverlayOrder);
  auto& toast = node.Add<AdsToast>();
  toast.content = AddBox(node, "Content");
  toast.content->SetActive(false);
  toast.loadingObject = AddPage(*toast.content, toast);
  // The page has its own switch inside that of the content, so opening the content does not bring
  // it up.
  toast.loadingObject->SetActive(false);

  AddNoticeCard(*toast.content, toast);
  return toast;
}

}  // namespace molarkit::content
