/*
 * Switches points on the gum on and off: the injection point as a whole node, the inflammation by
 * its sprite and collider separately, so that it can be found while unseen.
 */
#include "game/treatment/mouth/gum_points.h"

#include "engine/draw/sprite_renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace molarkit {

void DiemTiem::ActiveGame() { GetNode().SetActive(false); }
void DiemTiem::StartGame() { GetNode().SetActive(true); }

void DiemTiem::Hide() {
  tween::Complete(*render);
  GetNode().SetActive(false);
}

void DiemViemLoi::ActiveGame() {
  render->SetEnabled(false);
  box->SetEnabled(false);
}

void DiemViemLoi::StartGame() { box->SetEnabled(true); }

void DiemViemLoi::Show(bool show) {
  // Repeated calls with the same value leave the pulse running instead of restarting it.
  if (render->IsEnabled() == show) return;
  render->SetEnabled(show);
  Node& glow = render->GetNode();
  // The pulse loops forever, so hiding has to end it here.
  tween::Kill(glow);
  if (show) tween::Scale(glow.SetLocalScale(1), 1.3f, 0.2f).SetLoops(Tween::kForever, Loop::Yoyo);
}

}  // namespace molarkit
