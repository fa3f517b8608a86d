/*
 * Ties the cells of the shop to their models. Setup stores the listener and the model and draws
 * icon, price and marks; a tap is handed to the listener, which decides what happens. Bought and
 * Picked change the state behind the cell and then its marks. Setup has to come before all of
 * these, as they work on what it stored.
 */
#include "game/ui/shop/shop_cells.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/data/game_sprites.h"
#include "game/ui/shop/char_shop_model.h"
#include "game/ui/shop/theme_model.h"

namespace molarkit {

void ShopCell::SetMarks(bool locked, bool picked) {
  lockTf->SetActive(locked);
  pickedTf->SetActive(picked);
}

void ThemeShopItemView::OnCreate() {
  // The listener is looked up at the tap and not bound here, so a cell that is set up again
  // reports to its new page.
  mainBtn->onClick.Connect(*this, [this] { themeShopClicked_->OnThemeShopClicked(*this); });
}

void ThemeShopItemView::Setup(Ref<ThemeShopClicked> tsc, ThemeModel& tmd) {
  themeShopClicked_ = std::move(tsc);
  // Only the address is kept, so the model has to outlive the cell's use of it.
  themeModel_ = &tmd;
  themeIcon->sprite = GameSprites::Instance->GetThemeIcon(tmd.themeId);
  priceTxt->SetText(std::to_string(tmd.starPrice));
  ShowMarks();
}

void ThemeShopItemView::Bought() {
  Theme().SetUnlocked(true);
  ShowMarks();
}

void ThemeShopItemView::Picked() {
  ThemeModel::SetPicked(Theme().themeName);
  ShowMarks();
}

// Reads both marks back from the model, so they cannot drift from what was stored.
void ThemeShopItemView::ShowMarks() { SetMarks(!Theme().Unlocked(), Theme().Picked()); }

void CharShopItemView::OnCreate() {
  mainBtn->onClick.Connect(*this, [this] { charShopClicked_->OnCharShopClicked(*this); });
}

void CharShopItemView::Setup(Ref<CharShopClicked> tsc, CharShopModel& tmd, bool inHome) {
  charShopClicked_ = std::move(tsc);
  charShopModel_ = &tmd;
  isInHome_ = inHome;
  charIcon->sprite = GameSprites::Instance->GetPatientIcon(tmd.charName);
  priceTxt->SetText(std::to_string(tmd.starPrice));
  // Patients are free, so the lock stays hidden. The picked mark shows on the invited patient and
  // on a cell that was set up with `inHome`.
  SetMarks(false, IsInvited() || inHome);
}

bool CharShopItemView::IsInvited() const { return Character().charName == CharShopModel::pickedLevelId; }

void CharShopItemView::Bought() {
  Character().SetUnlocked(true);
  SetMarks(false, isInHome_);
}

void CharShopItemView::Picked() {
  // One value serves all patients, so this replaces an earlier invitation. The mark on the earlier
  // cell is not touched here; the page takes it off.
  CharShopModel::pickedLevelId = Character().charName;
  SetMarks(false, true);
}

}  // namespace molarkit
