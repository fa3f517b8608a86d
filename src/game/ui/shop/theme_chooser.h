#pragma once

#include <vector>

#include "game/ui/shop/shop_cells.h"

namespace molarkit {

struct Template;

/// The rules by which themes are chosen, bought and picked, which the shop's page and the home screen's row share.
class ThemeChooser : public ThemeShopClicked {
 public:
  Ref<Node> themeContainer;
  const Template* themeShopItemViewPf = nullptr;
  Ref<Button> buyByAdBtn;
  Ref<Button> buyByStarBtn;
  /// On the star button.
  Ref<Label> starPriceTxt;
  Ref<Button> pickedBtn;
  /// The selection frame.
  Ref<Node> clickTf;

  void OnThemeShopClicked(ThemeShopItemView& ts) override;
  /// Picks the selected theme.
  void Pick();

 protected:
  ~ThemeChooser() = default;

  /// `view` is this object.
  void WireButtons(const Tracked& view);
  /// One cell for each theme, in that order, of which the first is selected.
  void Fill(const Ref<ThemeShopClicked>& view, const std::vector<ThemeModel*>& themes, bool keepCells);
  /// Shows the one button that suits the selected theme and the player's stars, if any does.
  void OfferButton();
  void HideButtons();
  /// Brings the cells' marks and the button up to date.
  void CatchUp();

  virtual void ProcessThemeClicked(ThemeShopItemView& ts);
  virtual void OnBoughtWithStars(const std::string& /*themeLabel*/) {}
  virtual void OnPickButton(const std::string& /*themeLabel*/) {}

 private:
  void BuyWithStars();
  void BuyWithAd(const Tracked& view);
  Button* SuitableButton() const;
  void ShowOnly(Button* offered);

  Ref<ThemeShopItemView> currentThemeShopItemView_;
};

}  // namespace molarkit
