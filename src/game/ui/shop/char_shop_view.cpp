/*
 * Fills the page with one cell for each character and keeps frame, price, preview and animation on
 * the selected one. TabClicked rebuilds the cells and selects one, and a tap on a cell comes back
 * through OnCharShopClicked; both end in ProcessThemeClicked. That sets the current cell, on which
 * the button handlers work, so a selection has to come before them. Both ways to pay meet in
 * Deliver.
 */
#include "game/ui/shop/char_shop_view.h"

#include "base/ads/ads_manager.h"
#include "engine/animation/skeleton.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/data/event_bus.h"
#include "game/data/player_data.h"
#include "game/ui/click.h"
#include "game/ui/shop/char_shop_model.h"
#include "game/ui/shop/shelf.h"

namespace molarkit {
namespace {

constexpr std::string_view kCheerClip = "Shop_Cheer";
constexpr std::string_view kIdleClip = "Shop_Idle";

}  // namespace

void CharShopView::OnCreate() {
  ShopViewBase::OnCreate();
  buyByAdBtn->onClick.Connect(*this, [this] { BuyWithAd(); });
  buyByStarBtn->onClick.Connect(*this, [this] { BuyWithStars(); });
  inviteBtn->onClick.Connect(*this, [this] { Invite(); });
}

void CharShopView::OnEnable() {
  HideButtons();
  for (const auto& [patient, preview] : charAnim) {
    preview->onComplete.Connect(*this, [this](std::string_view clip) {
      // A cheer plays once and leads into the looping idle clip. The name is checked so that the
      // end of another clip starts nothing.
      if (clip == kCheerClip) curAnim_->Play(kIdleClip, true);
    });
  }
}

void CharShopView::OnDisable() {
  // Balances the connections that OnEnable makes each time the page is shown.
  for (const auto& [patient, preview] : charAnim) preview->onComplete.Disconnect(*this);
  Shelf::PutFrameAway(*clickTf, GetNode());
}

void CharShopView::GoOut(Action comp) {
  ShopViewBase::GoOut(std::move(comp));
  HideButtons();
}

void CharShopView::TabClicked() {
  // The old cells go first, or each visit to the tab would add the whole cast again.
  Shelf::Clear(*charContainer);
  CharShopItemView* selected = nullptr;
  for (CharShopModel* character : CharShopModel::AllCharShops()) {
    Node& node = Shelf::AddCell(*charContainer, *charShopItemViewPf, NameOf(character->charName));
    auto& cell = node.Require<CharShopItemView>();
    // The page hands itself over as the listener, which is how a tap on the cell gets back to
    // OnCharShopClicked.
    cell.Setup(this, *character, false);
    // Starts with the first cell and moves on only to an invited one. If the second of three is
    // invited, the choice goes from the first to the second and stays there; without an invitation
    // it stays on the first. An empty list selects nothing.
    if (!selected || cell.IsInvited()) selected = &cell;
  }
  if (selected) ProcessThemeClicked(*selected);
}

void CharShopView::ShowButton() {
  buyByStarBtn->GetNode().SetActive(false);
  buyByAdBtn->GetNode().SetActive(false);
}

void CharShopView::HideButtons() {
  ShowButton();
  inviteBtn->GetNode().SetActive(false);
}

void CharShopView::OnCharShopClicked(CharShopItemView& ts) {
  ProcessThemeClicked(ts);
  ShowButton();
}

void CharShopView::ProcessThemeClicked(CharShopItemView& ts) {
  if (ts.IsInvited()) currentInvitedItemView_ = ts;
  currentCharShopItemView_ = ts;
  Shelf::PutFrameOn(*clickTf, ts.GetNode());
  starPriceTxt->SetText(std::to_string(ts.Character().starPrice));

  for (const auto& [patient, preview] : charAnim) preview->GetNode().SetActive(patient == ts.Character().charName);
  // `at` throws for a patient without an entry, so each character in Resources needs its preview
  // in `charAnim`.
  curAnim_ = charAnim.at(ts.Character().charName);
  curAnim_->Play(kCheerClip);
}

void CharShopView::BuyWithAd() {
  PlayClick();
  // The cell is captured at the tap, so the reward goes to the patient it was asked for even if
  // another is selected by the time the ad reports. Only ShowSuccess delivers.
  const auto onAdEvent = [this, cell = currentCharShopItemView_](AdEvent event, AdType) {
    if (event == AdEvent::ShowSuccess) Deliver(*cell);
  };
  const std::string item = NameOf(currentCharShopItemView_->Character().charName);
  AdsManager::ShowVideoReward(WhileAlive(*this, onAdEvent), "UnlockCharAtShop", item);
}

void CharShopView::BuyWithStars() {
  PlayClick();
  // The payment comes first, and nothing is delivered unless it succeeds.
  if (PlayerData::PayStars(currentCharShopItemView_->Character().starPrice)) Deliver(*currentCharShopItemView_);
}

void CharShopView::Deliver(CharShopItemView& cell) {
  // The unlock is written before the event is posted, so listeners already find the new state.
  cell.Bought();
  ShowButton();
  PostEvent(*this, EventID::BuyChar, NameOf(cell.Character().charName));
}

void CharShopView::Invite() {
  currentCharShopItemView_->Picked();
  if (currentInvitedItemView_) currentInvitedItemView_->UnPicked();
  currentInvitedItemView_ = currentCharShopItemView_;
  inviteBtn->GetNode().SetActive(false);
}

}  // namespace molarkit
