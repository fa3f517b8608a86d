#include "base/ads/ads_toast.h"
#include "content/boot/boot_parts.h"
#include "content/ui/widgets.h"

namespace molarkit::content {
namespace {

using namespace ui;

constexpr Vec2 kCardSize{860, 150};
const Placement kCardOnPage = At(kBottom, {0, 110}, kCardSize);
/// Away from the banner and the result screen's MREC.
const Placement kCardOverGame = At(kTop, {0, -95}, kCardSize);

/// The full-screen page behind the card while something loads. The card sits at its foot for as long as it is up.
class LoadingPage final : public Component {
 public:
  Ref<RectTransform> card;

 private:
  void OnEnable() override { card->Place(kCardOnPage); }
  void OnDisable() override { card->Place(kCardOverGame); }
};

/// Patients who hop in turn on either side of the picture.
void AddWaitingPatients(Node& page) {
  constexpr float kHop = 16, kHopSeconds = 0.45f;
  constexpr std::pair<const char*, float> kPatients[] = {{"lion", -510}, {"bunny", -370}, {"gautruc", -230},
                                                         {"cao", 230},   {"hama", 370},   {"monkey", 510}};
  float delay = 0;
  for (const auto& [skin, x] : kPatients) {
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

  toast.loadingSpriteInReoucesFolder = {"ads/tips/brush", "ads/tips/timer", "ads/tips/water"};
  Node& frame = AddBox(page, "Frame", Centred({0, -100}, {330, 240}));
  toast.loadingImage = AddDecoration(frame, "Picture", toast.loadingSpriteInReoucesFolder.front(), Stretched());
  toast.aspectRatioFitter = toast.loadingImage->GetNode().Add<AspectRatioFitter>();
  toast.aspectRatioFitter->aspectRatio = 330.0f / 240;
  return page;
}

}  // namespace

AdsToast& AddLoadingOverlay(Node& parent) {
  Node& node = parent.AddChild("AdsToast");
  MakeCanvas(node, kOverlayOrder);
  auto& toast = node.Add<AdsToast>();
  toast.content = AddBox(node, "Content");
  toast.content->SetActive(false);
  toast.loadingObject = AddPage(*toast.content, toast);
  toast.loadingObject->SetActive(false);

  Node& card = AddCard(*toast.content, "NoticeCard", kCardOverGame);
  card.Require<Image>().detailScale = 0.8f;
  card.Add<CanvasGroup>().blocksTouches = false;
  toast.message = AddText(card, "Message", "", 29, Centred({0, 20}, {780, 76}));
  toast.message->style.lineHeight = 1.05f;
  toast.loadingSlider = AddProgressBar(card, "Progress", Centred({0, -28}, {720, 22}));
  toast.loadingObject->Add<LoadingPage>().card = card.Require<RectTransform>();
  return toast;
}

}  // namespace molarkit::content
