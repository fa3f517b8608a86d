/*
 * Connects the buttons of the HUD to the player's settings and to the shop, and draws icons and
 * star count from PlayerData, which holds the state. A switch changes its setting first and then
 * redraws both icons. The star count follows the UpdateStar event, which is listened to only while
 * the panel is enabled.
 */
#include "game/ui/home_panel.h"

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/data/event_bus.h"
#include "game/data/player_data.h"
#include "game/data/real_time_data.h"
#include "game/ui/click.h"
#include "game/ui/panel_manager.h"
#include "game/ui/shop/shop_panel.h"

namespace molarkit {

void HomePanel::OnCreate() {
  instance = this;
  soundBtn->onClick.Connect(*this, [this] { SwitchSound(); });
  musicBtn->onClick.Connect(*this, [this] { SwitchMusic(); });
  shopBtn->onClick.Connect(*this, [this] { OpenShop(); });
  ShowSwitches();
  shopPanel->GetNode().SetActive(false);
}

void HomePanel::OnEnable() {
  // A change of the stars while the panel was disabled was not heard, so the count is read afresh
  // before listening starts.
  ShowStars();
  RegisterListener(*this, EventID::UpdateStar, [this] { ShowStars(); });
}

void HomePanel::OnDisable() { RemoveListener(*this, EventID::UpdateStar); }

void HomePanel::EnDisShopBtn(bool en) { roomBtns->SetActive(en); }

void HomePanel::SwitchSound() {
  PlayClick();
  PlayerData::SetSoundOn(!PlayerData::SoundOn());
  ShowSwitches();
}

void HomePanel::SwitchMusic() {
  PlayClick();
  PlayerData::SetMusicOn(!PlayerData::MusicOn());
  // The setting has already been flipped here: switching on asks for the home track, switching off
  // for None.
  SoundManager::Instance->PlayMusic(PlayerData::MusicOn() ? MusicType::Home : MusicType::None);
  ShowSwitches();
}

void HomePanel::OpenShop() {
  if (RealTimeData::ClickedAdCharacter) return;  // The patient's level would start under the open shop.
  PlayClick();
  // The swap runs once the veil is opaque, after a fade of 0.7 seconds. It uses this panel's
  // members that late, hence the tie to the panel's lifetime.
  PanelManager::instance->BlurInOut(WhileAlive(*this, [this] {
    shopPanel->GetNode().SetActive(true);
    shopPanel->Load();
    shopPanel->Show(0);
  }));
}

void HomePanel::ShowSwitches() {
  soundImg->sprite = PlayerData::SoundOn() ? soundOnSp : soundOffSp;
  musicImg->sprite = PlayerData::MusicOn() ? musicOnSp : musicOffSp;
}

void HomePanel::ShowStars() { starTxt->SetText(std::to_string(PlayerData::StarAmount())); }

}  // namespace molarkit
