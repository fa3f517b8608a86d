/*
 * Switches the shop between its theme page and its character page, one slide at a time. Load
 * selects the theme page and comes before Show, which slides in whichever page curTab_ names. A
 * tab change sends the old page out first and brings the new one in from that slide's callback.
 * onMove_ stays true from the start of the change until the incoming page reports its end, and tab
 * taps are dropped meanwhile.
 */
#include "game/ui/shop/shop_panel.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/data/event_bus.h"
#include "game/data/player_data.h"
#include "game/ui/click.h"
#include "game/ui/panel_manager.h"
#include "game/ui/shop/char_shop_model.h"
#include "game/ui/shop/char_shop_view.h"
#include "game/ui/shop/theme_shop_view.h"

namespace molarkit {

void ShopPanel::OnCreate() {
  for (const Ref<Button>& tab : {themeTab, charTab}) {
    // The lambda holds its own copy of the Ref, because the list this loop runs over is gone by
    // the time of a tap.
    tab->onClick.Connect(*this, [this, tab] {
      if (onMove_) return;
      PlayClick();
      SelectTab(*tab);
    });
  }
  backBtn->onClick.Connect(*this, [this] { Close(); });
  HidePages();
}

void ShopPanel::OnEnable() {
  // A slide whose end was never reported would otherwise leave both tabs ignoring taps after the
  // panel is opened again.
  onMove_ = false;
  CharShopModel::pickedLevelId = LevelId::None;
  UpdateStarEvent();
  RegisterListener(*this, EventID::UpdateStar, [this] { UpdateStarEvent(); });
}

void ShopPanel::OnDisable() { RemoveListener(*this, EventID::UpdateStar); }

void ShopPanel::Load() {
  HidePages();
  curTab_ = themeTab;
  ChangeState();
  themeShopView->GetNode().SetActive(true);
  themeShopView->Load();
}

void ShopPanel::Show(float time) {
  onMove_ = true;
  CurrentPage().Show([this] { onMove_ = false; }, curTab_ == themeTab ? time : ShopViewBase::kSlideSeconds);
}

void ShopPanel::SelectTab(Button& bt) {
  if (onMove_ || curTab_ == &bt) return;
  onMove_ = true;
  // Taken before curTab_ changes, since CurrentPage derives the page from it.
  ShopViewBase& previous = CurrentPage();
  curTab_ = bt;
  ChangeState();
  previous.GoOut([this] {
    charShopView->GetNode().SetActive(curTab_ == charTab);
    // The theme page is not loaded again here, so coming back to it keeps its cells and selection.
    if (curTab_ == charTab) charShopView->Load();
    Show(ShopViewBase::kSlideSeconds);
  });
}

void ShopPanel::ChangeState() {
  for (const Ref<Button>& tab : {themeTab, charTab}) {
    tab->face->Require<Image>().sprite = tab == curTab_ ? tabbedBg : unTabBg;
  }
}

void ShopPanel::UpdateStarEvent() { starTxt->SetText(std::to_string(PlayerData::StarAmount())); }

void ShopPanel::Close() {
  PlayClick();
  PanelManager::instance->BlurInOut(WhileAlive(*this, [this] { GetNode().SetActive(false); }));
}

void ShopPanel::HidePages() {
  themeShopView->GetNode().SetActive(false);
  charShopView->GetNode().SetActive(false);
}

ShopViewBase& ShopPanel::CurrentPage() const {
  if (curTab_ == charTab) return *charShopView;
  return *themeShopView;
}

}  // namespace molarkit
