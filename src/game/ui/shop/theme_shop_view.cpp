/*
 * Joins the sliding page to the theme chooser: loading fills the cells, and each selection
 * switches the preview.
 */
#include "game/ui/shop/theme_shop_view.h"

#include <algorithm>

#include "game/ui/shop/shelf.h"
#include "game/ui/shop/theme_model.h"

namespace molarkit {

void ThemeShopView::OnCreate() {
  ShopViewBase::OnCreate();
  WireButtons(*this);
}

void ThemeShopView::OnDisable() { Shelf::PutFrameAway(*clickTf, GetNode()); }

void ThemeShopView::GoOut(Action comp) {
  ShopViewBase::GoOut(std::move(comp));
  // Hidden as the slide starts, so the buttons don't wait for its end.
  HideButtons();
}

void ThemeShopView::TabClicked() {
  std::vector<ThemeModel*> themes = ThemeModel::All();
  // Locked themes lead, then unlocked ones, with the picked one last; ties keep their loaded
  // order.
  std::ranges::stable_sort(themes, {}, [](ThemeModel* theme) { return std::pair(theme->Unlocked(), theme->Picked()); });
  Fill(this, themes, false);
}

void ThemeShopView::ProcessThemeClicked(ThemeShopItemView& ts) {
  ThemeChooser::ProcessThemeClicked(ts);
  for (int i = 0; i < themeTf->ChildCount(); ++i) themeTf->Child(i).SetActive(i == ts.Theme().themeId);
}

}  // namespace molarkit
