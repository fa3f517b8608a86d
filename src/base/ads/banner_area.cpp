/*
 * Banner room is measured in one component and given up in others. `AdsBannerObj` sizes itself to
 * its parent and writes its height to the settings; `AdsBannerArea` registers itself in the list
 * kept by `AdsState` and, when enabled, starts `UpdateBannerArea`, which turns that height into a
 * fraction of the UI root and hands it to each registered area. The waits in that routine give the
 * layout time to produce sizes. `AdsBannerAreaCustom` stands apart and only switches between its
 * designed offsets and none.
 */
#include "base/ads/banner_area.h"

#include <algorithm>

#include "base/ads/ads_settings.h"
#include "base/ads/ads_state.h"
#include "base/ui_anim.h"
#include "base/ui_anim_manager.h"
#include "engine/scene/scenes.h"
#include "engine/ui/layout.h"
#include "game/data/data_manager.h"

namespace molarkit {
namespace {

constexpr float kLayoutTick = 0.125f;

RectTransform* FindUiRoot() {
  if (UIAnimManager::RootRectTransform) return UIAnimManager::RootRectTransform.Get();
  const UIAnim* panel = Scenes::Root().GetBelow<UIAnim>();
  const Node* node = panel ? &panel->GetNode() : Scenes::Root().Find("UIManager");
  return node ? node->Get<RectTransform>() : nullptr;
}

}  // namespace

std::vector<Ref<AdsBannerArea>>& AdsManager::AdsBannerAreaList() { return AdsState::Get().bannerAreas; }

Routine AdsManager::UpdateBannerArea() {
  if (!instance || SettingsAds().useBanner == AdMediation::NONE) co_return;
  co_await Seconds(kLayoutTick);
  // Placeholders must be active for their late update to measure the banner before the areas are
  // set below.
  for (AdsBannerObj* placeholder : Scenes::Root().GetAllBelow<AdsBannerObj>()) placeholder->SetActive(true);

  if (!instance->parentTransform) instance->parentTransform = FindUiRoot();
  const Ref<RectTransform> root = instance->parentTransform;
  float height = 0;
  // A height of zero means the root has no layout yet, and dividing by it below would be
  // meaningless. The root is tested on every pass because it may have gone during a wait.
  while (height == 0) {
    if (!root) co_return;
    height = root->Size().y;
    co_await Seconds(kLayoutTick);
  }
  for (const auto& area : AdsBannerAreaList()) {
    // A banner of 70 units under a root 1400 units high gives 0.05.
    area->SetArea(static_cast<float>(SettingsAds().customSafeBannerArea) / height, SettingsAds().bannerPosition);
  }
}

void AdsBannerObj::SetActive(bool active) { GetNode().SetActive(active); }

void AdsBannerObj::OnLateUpdate() {
  auto& rect = GetNode().Require<RectTransform>();
  const RectTransform* parent = rect.Parent();
  // Comparing with the last size limits the work to real changes. The stored size starts at zero,
  // so a parent without a size is passed over too.
  if (!parent || parent->Size() == parentSizeDelta_) return;

  parentSizeDelta_ = parent->Size();
  // The shorter side gives the same banner in portrait and landscape: a parent of 480x800 gives
  // 480 / 6.8 = 70.59, stored as 70.
  const float shortSide = std::min(parentSizeDelta_.x, parentSizeDelta_.y);
  rect.SetSize({shortSide, shortSide / defaultAspectRatio});
  const int height = AdsManager::SettingsAds().customSafeBannerArea = static_cast<int>(rect.Size().y);
  if (isDebug)
    Log::Info("customSafeBannerArea Changed: {} aspectRatio: {:.3f}", height, shortSide / defaultScreenWidth);
}

void AdsBannerArea::OnCreate() {
  if (const auto* rect = GetNode().Get<RectTransform>()) {
    anchorMin_ = rect->AnchorMin();
    anchorMax_ = rect->AnchorMax();
  }
  AdsManager::AdsBannerAreaList().emplace_back(this);
}

void AdsBannerArea::OnEnable() { StartRoutine(AdsManager::UpdateBannerArea()); }

void AdsBannerArea::OnTeardown() { std::erase(AdsManager::AdsBannerAreaList(), Ref(this)); }

void AdsBannerArea::SetArea(float newAnchor, BannerPos bannerPos) {
  if (AdsManager::SettingsAds().useBanner == AdMediation::NONE) return;
  auto* rect = GetNode().Get<RectTransform>();
  if (!rect) return Log::Error("{} AdsBannerArea rectTransform NULL", GetNode().name);

  const Vec2 shift(0, newAnchor);
  // Counting from the designed anchors keeps repeated calls from adding up. With 0.05, a bottom
  // banner lifts a lower anchor of 0 to 0.05; for a position that is neither top nor bottom
  // centre, both return to the design.
  rect->SetAnchors(bannerPos == BannerPos::BottomCenter ? anchorMin_ + shift : anchorMin_,
                   bannerPos == BannerPos::TopCenter ? anchorMax_ - shift : anchorMax_);
}

void AdsBannerAreaCustom::OnCreate() {
  const auto& rect = GetNode().Require<RectTransform>();
  offsetMin_ = rect.OffsetMin();
  offsetMax_ = rect.OffsetMax();
}

void AdsBannerAreaCustom::OnEnable() {
  const bool inReview = DataManager::UserData() && DataManager::InReview();
  // Zero offsets make the rectangle fill its anchors exactly, which removes the margin.
  GetNode().Require<RectTransform>().SetOffsets(inReview ? Vec2(0) : offsetMin_, inReview ? Vec2(0) : offsetMax_);
}

}  // namespace molarkit
