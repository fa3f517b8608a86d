/*
 * Shows tips as a banner whose card is built and placed from the update loop. `Load` only asks for
 * a fill and sets a flag; the next update that finds the banner loaded and not hidden spawns the
 * card. From then on the updates count down to the next tip, follow changes of position or window
 * size, and report the payments. Positions are worked out in layout units within the safe area and
 * turned into canvas units only at the end.
 */
#include "platform/local/local_banner.h"

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "platform/local/ad_tips.h"
#include "platform/local/local_ads_sdk.h"
#include "platform/local/screens.h"

namespace molarkit::platform {
namespace {

using namespace ui;

constexpr Vec2 kStandardSize{320, 50};
constexpr Vec2 kMediumRectangleSize{300, 250};
constexpr float kAdaptiveHeight = 60;
constexpr float kCanvasUnitsPerLayoutUnit = Canvas::kReferenceSize.y / LocalAdsSdk::kScreenHeight;

constexpr float kSecondsPerTip = 30;
constexpr std::int64_t kMicrosPerTip = 200;

void FillRectangle(Node& card, const AdTip& tip) {
  AddDecoration(card, "Rim", "ads/frames/rim", Stretched());
  AddDecoration(card, "Ground", "ads/frames/ground", Stretched(9)).color = tip.background;
  AddDecoration(card, "Picture", tip.picture, At(kTop, {0, -130}, {297, 216}));
  Screens::Write(card, std::string(tip.headline), 26, At(kBottom, {0, 46}, {350, 60}));
  AddAdBadge(card, At(kTopLeft, {44, -36}, {48, 30}));
}

void FillStrip(Node& card, const AdTip& tip, bool isWide) {
  // Neither backdrop blocks touches, as the tap is meant for the button on the card.
  AddBackdrop(card, "Rim", Color()).blocksTouches = false;
  Image& ground = AddBackdrop(card, "Ground", tip.background);
  ground.blocksTouches = false;
  // The ground stops 4 units short of the top, which leaves the rim visible as a line. Its middle
  // thus lies 2 units lower, hence the -2 in the placements of the badge and the row.
  ground.GetRect().SetOffsets(Vec2(0), {0, -4});
  AddAdBadge(card, At(kLeft, {isWide ? 44 : 30, -2}, {48, 30}));

  const float height = isWide ? 68 : 52;
  Node& row = AddGroup(card, "Row", LayoutGroup::Direction::Row, isWide ? 18 : 4, Centred({isWide ? 0 : 26, -2}));
  // The factor keeps the proportions of the 297 by 216 picture in the rectangle: a height of 68
  // gives a width of 93.5.
  AddDecoration(row, "Picture", tip.picture, Centred({}, {height * 1.375f, height}));
  const auto write = [&](std::string_view text, float size, float alpha) {
    AddLabel(row, "Text", std::string(text), {.size = size}, Screens::kInk.WithAlpha(alpha), Centred())
        .GetNode()
        .Add<ContentSizeFitter>();
  };
  write(tip.headline, isWide ? 30 : 19, 1);
  if (isWide) write(tip.detail, 23, 0.7f);
}

}  // namespace

void LocalBanner::Load(const std::map<std::string, std::string>&) {
  sdk_->Fill(size_ == BannerSize::MediumRectangle ? "ads.load.mrec" : "ads.load.banner", *this,
             [this](const std::string& error) {
               // The view may have been destroyed while the request was under way, and then
               // nothing is reported.
               if (!IsLive()) return;
               isLoaded_ = error.empty();
               isLoaded_ ? onLoaded.Emit() : onLoadFailed.Emit(error);
             });
}

void LocalBanner::Hide() {
  // `Show` only clears this flag, and the next update activates the card again. The countdown
  // stands still meanwhile, so a tip resumes with the time it had left.
  isHidden_ = true;
  if (card_) card_->GetNode().SetActive(false);
}

void LocalBanner::Destroy() { Screens::Close(GetNode()); }

void LocalBanner::SetPosition(BannerAnchor anchor) {
  anchor_ = anchor;
  custom_.reset();
}

// With a safe width of 1280, x = 100 is kept as 100 - 640 = -540. If the width grows to 1600,
// `Frame` gives 800 - 540 = 260.
void LocalBanner::SetPosition(Vec2i topLeft) { custom_ = Vec2(topLeft) - Vec2(sdk_->DeviceSafeWidth() / 2, 0); }

Vec2 LocalBanner::Size() const {
  if (size_ == BannerSize::Adaptive) return {sdk_->DeviceSafeWidth(), kAdaptiveHeight};
  return size_ == BannerSize::Standard ? kStandardSize : kMediumRectangleSize;
}

Vec2 LocalBanner::SizeInPixels() const { return Size() * sdk_->DeviceScale(); }

Rect LocalBanner::Frame() const {
  const Vec2 safe = Screen::SafeArea().size / sdk_->DeviceScale();
  const Vec2 room = safe - Size();
  // y is turned from down to up: in a safe height of 720, a banner 50 high and 20 from the top has
  // its lower edge at 720 - 50 - 20 = 650.
  if (custom_) return {{safe.x / 2 + custom_->x, room.y - custom_->y}, Size()};
  const float y = anchor_ == BannerAnchor::Top ? room.y : anchor_ == BannerAnchor::Centre ? room.y / 2 : 0;
  return {{room.x / 2, y}, Size()};
}

void LocalBanner::OnUpdate() {
  if (!isLoaded_ || isHidden_) return;
  // The countdown begins at 0, so the first update after loading already makes a card. That is why
  // `card_` can be used below without a check.
  untilNextTip_ -= Time::Delta();
  const bool isNewTip = untilNextTip_ <= 0;
  if (isNewTip) ShowNextTip();

  // `Frame` is relative to the safe area, so the area's own corner is added to measure from the
  // corner of the screen.
  const Vec2 centre = Screen::SafeArea().min / sdk_->DeviceScale() + Frame().Centre();
  const Placement placement = At(kBottomLeft, centre * kCanvasUnitsPerLayoutUnit, Size() * kCanvasUnitsPerLayoutUnit);
  // Placing lays out the whole card again, which only a new card, a move or a new size needs.
  if (isNewTip || card_->AnchoredPosition() != placement.position || card_->Size() != placement.size) {
    card_->Place(placement);
  }
  card_->GetNode().SetActive(true);
  if (isNewTip) onPaid.Emit({kMicrosPerTip, "USD"});
}

void LocalBanner::ShowNextTip() {
  untilNextTip_ = kSecondsPerTip;
  // The old card goes before `card_` is pointed at its successor, so there is one card at a time.
  if (card_) Screens::Close(card_->GetNode());
  const bool isRectangle = size_ == BannerSize::MediumRectangle;
  GetNode().Spawn(isRectangle ? "AdMrec" : "AdBanner", [&](Node& card) {
    card_ = MakeBox(card, Centred({}, Size() * kCanvasUnitsPerLayoutUnit));
    card.Add<Button>().onClick.Connect(*this, [this] { onClicked.Emit(); });
    // Just one branch runs, so each card takes one tip from the shared rotation.
    isRectangle ? FillRectangle(card, NextAdTip()) : FillStrip(card, NextAdTip(), size_ == BannerSize::Adaptive);
  });
}

}  // namespace molarkit::platform
