/*
 * Opens a swollen gum cut by cut, drains it, and fades the opening as it heals; the pus is soaked
 * up separately. `ActiveGame` sets the closed state and `StartGame` enables the collider and cut
 * lines.
 */
#include "game/treatment/mouth/gum_wound.h"

#include <algorithm>

#include "engine/draw/sprite_renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace molarkit {
namespace {

constexpr float kCutHeight = 0.13f;
static_assert(VetViemLoi::kCuts == WearRate{kCutHeight, 0}.Steps());

}  // namespace

void VetViemLoi::ActiveGame() {
  timer_.Reset();
  GetNode().Require<BoxCollider>().SetEnabled(false);
  render->GetNode().SetLocalScale({1, 0});
  vetXungTf->SetActive(true);
  cutLines->SetActive(false);
  vetMuTf->SetLocalScale(0).SetActive(false);
}

void VetViemLoi::StartGame() {
  GetNode().Require<BoxCollider>().SetEnabled(true);
  cutLines->SetActive(true);
}

bool VetViemLoi::BiRach(Action comple) {
  Node& opening = render->GetNode();
  const float height = std::min(opening.LocalScale().y + kCutHeight, 1.0f);
  opening.SetLocalScale({opening.LocalScale().x, height});
  // Callers should stop at the first true, as another cut would start the draining again.
  if (height < 1) return false;

  cutLines->SetActive(false);
  vetMuTf->SetActive(true);
  Sequence(*this)
      .Join(tween::Fade(vetXungTf->Require<SpriteRenderer>(), 0.2f, 2))
      .Join(tween::ScaleX(*vetXungTf, 0, 2))
      .Join(tween::Scale(*vetMuTf, 1, 3))
      .OnComplete(std::move(comple));
  return true;
}

Wear VetViemLoi::LamMoVetViem() {
  const bool has = timer_.WearDown(render->color.a, kHealing).has;
  // Read from the colour, so it stays true on later calls while the opening is fully faded.
  return {.has = has, .finished = render->color.a == 0};
}

Wear VetMu::DuocThamBong() {
  if (!timer_.Tick(kSoaking.seconds)) return {};
  ++thamCnt_;
  float& alpha = spriteRenderer->color.a;
  // The floor makes the equality tests exact: 0.25 goes to 0.2, not 0.15.
  alpha = std::max(alpha - kSoaking.amount, kSoakedAlpha);
  if (alpha == kSoakedAlpha) GetNode().SetActive(false);
  return {.has = true, .finished = alpha == kSoakedAlpha};
}

}  // namespace molarkit
