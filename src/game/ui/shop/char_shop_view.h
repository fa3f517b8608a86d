#pragma once

#include <map>

#include "game/data/level_id.h"
#include "game/ui/shop/shop_cells.h"
#include "game/ui/shop/shop_view_base.h"

namespace molarkit {

class Skeleton;
struct Template;

/// Each patient's preview.
using CharAnim = std::map<LevelId, Ref<Skeleton>>;

/// The shop's page of patients: the one that is tapped steps on the stage and cheers. As all of them are free, the
/// page never offers its buttons.
class CharShopView final : public ShopViewBase, public CharShopClicked {
 public:
  Ref<Node> charContainer;
  const Template* charShopItemViewPf = nullptr;
  Ref<Button> buyByAdBtn;
  Ref<Button> buyByStarBtn;
  Ref<Label> starPriceTxt;
  Ref<Button> inviteBtn;
  /// The selection frame.
  Ref<Node> clickTf;
  CharAnim charAnim;

  void GoOut(Action comp) override;
  void TabClicked() override;
  void ShowButton() override;
  void OnCharShopClicked(CharShopItemView& ts) override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void ProcessThemeClicked(CharShopItemView& ts);
  void HideButtons();
  void BuyWithAd();
  void BuyWithStars();
  void Deliver(CharShopItemView& cell);
  void Invite();

  Ref<CharShopItemView> currentCharShopItemView_;
  Ref<CharShopItemView> currentInvitedItemView_;
  Ref<Skeleton> curAnim_;
};

}  // namespace molarkit
