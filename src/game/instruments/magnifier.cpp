#include "game/instruments/magnifier.h"

#include "game/data/game_sprites.h"
#include "game/data/sound_manager.h"
#include "game/treatment/arrows.h"
#include "game/treatment/sliding_table.h"
#include "game/ui/level_panel.h"

namespace molarkit {

void KinhLup::OnCreate() {
  Item::OnCreate();
  beginLocalPos_ = GetNode().LocalPosition();
}

void KinhLup::StartGame(Ref<IKinhLup> ikl) {
  if (kinhLupType != KinhLupType::None) {
    const ItemType icon = kinhLupType == KinhLupType::Mouth ? ItemType::OngPhongDai : ItemType::KinhLup;
    LevelPanel::instance->ReloadTask(GameSprites::Instance->GetItemSprite(icon), Workload());
  }
  GetNode().SetActive(true);
  iKinhLup_ = std::move(ikl);
  found_ = false;
  ActiveGame();
  StartGame();
  SetInteract(true);
  phatHienTf->SetActive(false);
  if (stand) stand->SlideIn().OnComplete([this] { ShowGuide(); });
}

void KinhLup::StartGame() {
  if (!found_) Item::StartGame();
}

void KinhLup::ShowGuide() {
  if (!found_) Item::ShowGuide();
}

void KinhLup::GoOut() {
  GetNode().SetLocalPosition(beginLocalPos_).SetLocalScale(firstLocalScale);
  if (stand) stand->SlideOut();
}

// The lens lights at any touch, even one that cannot take the magnifier, and at a late pick-up by a finger that came
// down before the magnifier could be taken.
void KinhLup::OnTouchDown() {
  Item::OnTouchDown();
  phatHienTf->SetActive(true);
}

void KinhLup::PickUp() {
  Item::PickUp();
  phatHienTf->SetActive(true);
}

void KinhLup::Vacham(Node&) {
  constexpr float kBeat = 0.12f;
  if (std::exchange(found_, true)) return;
  active_ = canInteract_ = false;
  Arrows::Instance->Hide();
  SoundManager::Instance->PlaySound(SoundType::Xray);

  Node& node = GetNode();
  tween::Kill(node);  // It may meet the target on its way home.
  Sequence wiggle(node);
  for (const float degrees : {-20, 0, 20, 0, -20, 0, 20, 0}) {
    wiggle.Append(tween::Rotate(node, degrees, kBeat)).Join(tween::Scale(node, degrees == 0 ? 1 : 1.2f, kBeat));
  }
  wiggle.OnComplete([this] { tween::After(*this, 0.2f, [this] { Report(); }).Unscaled(); });
}

void KinhLup::Report() {
  LevelPanel::instance->UpdateTask(Workload());
  if (iKinhLup_) iKinhLup_->KinhLupPhatHien(kinhLupType);
}

}  // namespace molarkit
