#pragma once

#include "game/ui/shop/shop_view_base.h"
#include "game/ui/shop/theme_chooser.h"

namespace molarkit {

/// The shop's page of themes.
class ThemeShopView final : public ShopViewBase, public ThemeChooser {
 public:
  /// Its children are the previews, by `themeId`.
  Ref<Node> themeTf;

  void GoOut(Action comp) override;
  void TabClicked() override;
  void ShowButton() override { OfferButton(); }

 private:
  void OnCreate() override;
  void OnDisable() override;
  void ProcessThemeClicked(ThemeShopItemView& ts) override;
};

}  // namespace molarkit
