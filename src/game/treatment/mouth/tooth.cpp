/*
 * Links a tooth to the marks below it, hides them, and controls the tooth's place, look and tilt.
 * `SetDentis` fills the references that `HideDentis` and `SetRangMe` work on, so they need it to
 * have run. In the jaw, the tooth takes its position and scale through `SetValueWithBone`; once
 * out, it ignores them.
 */
#include "game/treatment/mouth/tooth.h"

#include "engine/draw/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "game/data/game_sprites.h"
#include "game/treatment/mouth/chipped_tooth.h"
#include "game/treatment/mouth/food_scrap.h"
#include "game/treatment/mouth/gum_points.h"
#include "game/treatment/mouth/sores.h"
#include "game/treatment/mouth/tooth_mark.h"

namespace molarkit {

void Tooth::SetDentis() {
  const Node& node = GetNode();
  diemTiem = node.GetBelow<DiemTiem>();
  diemViemLoi = node.GetBelow<DiemViemLoi>();
  viemLoiTo = node.GetBelow<ViemLoiTo>();
  thucAnThua = node.GetBelow<ThucAnThua>();
  rangMe = node.GetBelow<RangMe>();
  // The chipped look needs this node to turn the tooth's sprite back on after shaping.
  if (rangMe) rangMe->SetTootRender(render->GetNode());
  for (VetBan* mark : node.GetAllBelow<VetBan>()) {
    mark->tooth = this;
    // If two marks are of one kind the later one is kept here, though both point back to the
    // tooth.
    if (mark->toothBan == ToothBan::MangBam) mangBam = mark;
    if (mark->toothBan == ToothBan::LoSau) loSau = mark;
    if (mark->toothBan == ToothBan::CaoRang) caoRang = mark;
    if (mark->toothBan == ToothBan::BuaRang) buaRang = mark;
  }
}

void Tooth::HideDentis() {
  // `SetRangMe` turns this node off, so a reset has to turn it on again.
  render->GetNode().SetActive(true);
  const Ref<Component> marks[] = {buaRang,  mangBam,   caoRang, loSau,     diemViemLoi,
                                  diemTiem, viemLoiTo, rangMe,  thucAnThua};
  for (const auto& mark : marks) {
    // A tooth need not have every kind of mark, so any of these may be empty.
    if (mark) mark->GetNode().SetActive(false);
  }
}

void Tooth::StartGame() {
  status = ToothStatus::OnHam;
  // It stays at no size until `SetValueWithBone` passes a scale.
  GetNode().SetLocalScale(0);
  HasKemKhuTrung = false;
  render->color = {};
  daNiengRang = false;
}

void Tooth::SetValueWithBone(Vec2 newPos, Vec2 scale) {
  if (IsOnHam()) GetNode().SetPosition(newPos).SetLocalScale(scale);
}

void Tooth::MoveLocal(Vec3 pos, Action comp) { tween::LocalMove(GetNode(), pos, 0.5f).OnComplete(std::move(comp)); }

void Tooth::ChangeState(ToothState ts) {
  state = ts;
  // The state is stored even when no sprite can be found for it.
  ShowToothSprite(*render, toothName, state);
}

void Tooth::SetOrder(int order) { render->order = order; }

Tween Tooth::NiengRang(float time) {
  constexpr float kStraightDegrees = 0.16f;
  Node& tilted = renderParent ? *renderParent : GetNode();
  // A tilt of 0.1 degrees counts as straight and gives an empty tween, while 0.2 is turned to 0.
  if (std::abs(WrapDegrees(tilted.LocalRotation())) < kStraightDegrees) return {};
  return tween::Rotate(tilted, 0, time);
}

void Tooth::SetRangMe() {
  // Call it only for a tooth with a linked `rangMe`, which takes the place of the hidden sprite.
  render->GetNode().SetActive(false);
  rangMe->GetNode().SetActive(true);
}

void ShowToothSprite(SpriteRenderer& render, const std::string& toothName, ToothState state) {
  if (toothName.size() < 2) return;
  if (!GameSprites::Instance) {
    // The registry is looked up in the scene on first need and then kept. Without one the sprite
    // stays as it is, and the next call looks again.
    if (const Node* registry = Scenes::Root().Find("GameSprites")) GameSprites::Instance = registry->Get<GameSprites>();
    if (!GameSprites::Instance) return;
  }
  const ToothSprite& looks = GameSprites::Instance->Get(toothName);
  if (state == ToothState::RangKhoe) render.sprite = looks.rangKhoe;
  if (state == ToothState::RangNut) render.sprite = looks.rangNut;
  if (state == ToothState::RangHong) render.sprite = looks.rangHong;
}

}  // namespace molarkit
