/*
 * Holds one selected cell and derives from it the price shown and the single button on offer. Fill
 * builds the cells and selects the first, and a tap moves the selection. Buying with stars or by
 * ad both end in a pick, after which CatchUp redraws the marks and chooses the button again.
 * WireButtons has to run once before the buttons react.
 */
#include "game/ui/shop/theme_chooser.h"

#include "base/ads/ads_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/data/player_data.h"
#include "game/ui/click.h"
#include "game/ui/shop/shelf.h"
#include "game/ui/shop/shop_view_base.h"
#include "game/ui/shop/theme_model.h"

namespace molarkit {
namespace {

/// How ads and analytics name a theme.
std::string LabelOf(const ThemeModel& theme) { return theme.themeName.empty() ? "default" : theme.themeName; }

}  // namespace

void ThemeChooser::WireButtons(const Tracked& view) {
  buyByAdBtn->onClick.Connect(view, [this, &view] { BuyWithAd(view); });
  buyByStarBtn->onClick.Connect(view, [this] { BuyWithStars(); });
  // OnPickButton is called from this button alone; the pick that follows a purchase goes straight
  // to Pick and doesn't reach it.
  pickedBtn->onClick.Connect(view, [this] {
    Pick();
    OnPickButton(LabelOf(currentThemeShopItemView_->Theme()));
  });
}

void ThemeChooser::Fill(const Ref<ThemeShopClicked>& view, const std::vector<ThemeModel*>& themes, bool keepCells) {
  Shelf::Clear(*themeContainer);
  for (ThemeModel* theme : themes) {
    Node& cell = Shelf::AddCell(*themeContainer, *themeShopItemViewPf, theme->themeName, keepCells);
    cell.Require<ThemeShopItemView>().Setup(view, *theme);
  }
  // The call is virtual, so a derived page's own reaction to a selection also runs for this first
  // cell. Callers offer the button themselves afterwards.
  if (auto* first = themeContainer->GetBelow<ThemeShopItemView>()) ProcessThemeClicked(*first);
}

void ThemeChooser::OnThemeShopClicked(ThemeShopItemView& ts) {
  ProcessThemeClicked(ts);
  OfferButton();
}

void ThemeChooser::ProcessThemeClicked(ThemeShopItemView& ts) {
  currentThemeShopItemView_ = ts;
  Shelf::PutFrameOn(*clickTf, ts.GetNode());
  starPriceTxt->SetText(std::to_string(ts.Theme().starPrice));
}

void ThemeChooser::Pick() {
  currentThemeShopItemView_->Picked();
  CatchUp();
}

void ThemeChooser::BuyWithStars() {
  PlayClick();
  const ThemeModel& theme = currentThemeShopItemView_->Theme();
  // An unlocked theme is just picked, before any payment, so a second tap can't charge for it
  // again.
  if (theme.Unlocked()) return Pick();
  // A refused payment ends the purchase here, with nothing picked or reported.
  if (!PlayerData::PayStars(theme.starPrice)) return;
  currentThemeShopItemView_->Bought();
  Pick();
  OnBoughtWithStars(LabelOf(theme));
}

// The reward belongs to the theme that the ad was started for, whatever is selected by its end.
void ThemeChooser::BuyWithAd(const Tracked& view) {
  PlayClick();
  ThemeModel& theme = currentThemeShopItemView_->Theme();
  if (theme.Unlocked()) return Pick();
  // The view may be gone when the ad ends, so its life is captured too. The unlock and the pick
  // are saved regardless; only the redraw needs a living view.
  const auto onAdEvent = [this, &theme, life = view.Life()](AdEvent event, AdType) {
    if (event != AdEvent::ShowSuccess) return;
    theme.SetUnlocked(true);
    ThemeModel::SetPicked(theme.themeName);
    if (life.IsAlive()) CatchUp();
  };
  AdsManager::ShowVideoReward(onAdEvent, "UnlockTheme", LabelOf(theme));
}

void ThemeChooser::CatchUp() {
  // Picking one theme takes the mark from another, so all cells are redrawn and not just the
  // selected one.
  for (ThemeShopItemView* cell : themeContainer->GetAllBelow<ThemeShopItemView>()) cell->ShowMarks();
  OfferButton();
}

void ThemeChooser::OfferButton() { ShowOnly(SuitableButton()); }

void ThemeChooser::HideButtons() { ShowOnly(nullptr); }

// Nothing is offered without a selection or for the picked theme. For a locked theme priced at 50,
// 49 stars give the ad button and 50 give the star button.
Button* ThemeChooser::SuitableButton() const {
  if (!currentThemeShopItemView_) return nullptr;
  const ThemeModel& theme = currentThemeShopItemView_->Theme();
  if (theme.Unlocked()) return theme.Picked() ? nullptr : pickedBtn.Get();
  return PlayerData::StarAmount() < theme.starPrice ? buyByAdBtn.Get() : buyByStarBtn.Get();
}

void ThemeChooser::ShowOnly(Button* offered) {
  for (const Ref<Button>& button : {buyByAdBtn, buyByStarBtn, pickedBtn}) {
    // The offered button is left as it is: if it is already showing, ActiveButton returns early
    // and it doesn't fade in again.
    if (button != offered) button->GetNode().SetActive(false);
  }
  if (offered) ShopViewBase::ActiveButton(*offered);
}

}  // namespace molarkit
