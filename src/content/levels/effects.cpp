/*
 * Makes the game's particle effects, guide arrows and item lights. `Burst`, `Confetti` and
 * `Fountain` return plain options, which `AddSystem` turns into a named child node with a system
 * on it; `AddCloud` puts its system on the given node itself. `AddPuff` builds on `AddSpray`, and
 * like `AddFoam` it hands back a hidden node's `Afterglow`, so that showing the node starts the
 * effect. `Spotlight` is the part that works frame by frame, switching an item's light by the
 * state of the items.
 */
#include "content/levels/effects.h"

#include <algorithm>

#include "content/levels/parts.h"
#include "engine/animation/particle_system.h"
#include "engine/core/time.h"
#include "engine/draw/camera.h"
#include "game/instruments/instrument.h"
#include "game/treatment/arrows.h"
#include "game/treatment/particle.h"

namespace molarkit::content {
namespace {

const std::vector<Color> kPartyColors{Color::Hex(0xFF7B84), Color::Hex(0xFFDE4D), Color::Hex(0x72C2F6),
                                      Color::Hex(0x88D069), Color::Hex(0xBEA9E8), Color::Hex(0xFFA64F)};

// Takes the bare name, while `AddSpray` and `AddPuff` take the whole path of a sprite.
const Sprite* Effect(const std::string& name) { return Sprite::Load("effects/" + name); }

ParticleSystem& AddSystem(Node& parent, const std::string& name, ParticleOptions options, Vec2 at = Vec2(0)) {
  return parent.AddChild(name, at).Add<ParticleSystem>(std::move(options), order::kEffect);
}

// Lives spread from 70% of `life` up to `life`: 0.8 gives 0.56 to 0.8. Colours are left unset, so
// a caller that wants some sets them on the result, as the glints and the tap do.
ParticleOptions Burst(std::vector<const Sprite*> sprites, int count, Range speed, Range size, float life) {
  return {.sprites = std::move(sprites),
          .burst = count,
          .duration = 0.1f,
          .life = {life * 0.7f, life},
          .speed = speed,
          .size = size,
          .spin = {-180, 180},
          .drag = 3.5f,
          .grow = 0.15f,
          .shrink = 0.5f,
          .fadeOut = 0};
}

// The paper sprite is listed twice to hold two of the four entries. Angles around 270 point down,
// from a strip 44 wide that `BuildParticle` hangs above the scene.
ParticleOptions Confetti() {
  return {.sprites = {Effect("confetti"), Effect("confetti"), Effect("ribbon"), Effect("dot")},
          .colors = kPartyColors,
          .rate = 42,
          .burst = 30,
          .duration = 1e6f,
          .loop = true,
          .life = 5,
          .speed = {4, 10},
          .direction = {250, 290},
          .size = {0.9f, 1.5f},
          .rotation = {0, 360},
          .spin = {-260, 260},
          .area = {44, 1},
          .gravity = 2.4f,
          .drag = 0.6f,
          .fadeOut = 0.1f};
}

ParticleOptions Fountain(Range direction) {
  return {.sprites = {Effect("star"), Effect("heart")},
          .rate = 5,
          .burst = 6,
          .duration = 1.3f,
          .loop = true,
          .life = {1.6f, 2.2f},
          .speed = {14, 28},
          .direction = direction,
          .size = {1, 1.8f},
          .spin = {-120, 120},
          .gravity = 11,
          .drag = 0.7f,
          .grow = 0.08f,
          .shrink = 0.3f,
          .fadeOut = 0};
}

/// Tells a child who cannot read, and without the wait for the first pulse, what to pick up.
class Spotlight final : public Component {
 public:
  Spotlight(Items items, SpriteRenderer& light) : items_(std::move(items)), light_(light) {}

 private:
  void OnLateUpdate() override {
    constexpr float kFadeSeconds = 0.25f;
    // One item that passes all three tests is enough. With an empty list the light stays off.
    const bool waiting = std::ranges::any_of(
        items_, [](const auto& item) { return item->CanInteract() && item->IsActive() && item->IsResting(); });
    // The light fades in but goes out at once. A frame of 0.05 seconds adds 0.2, so full strength
    // takes five such frames; dropping to 0 makes the next fade start from dark.
    light_->color.a = waiting ? std::min(light_->color.a + Time::Delta() / kFadeSeconds, 1.0f) : 0;
    light_->SetEnabled(waiting);
  }

  Items items_;
  Ref<SpriteRenderer> light_;
};

void BuildParticle(Node& node) {
  auto& particle = node.Add<Particle>();
  ParticleOptions glints = Burst({Effect("sparkle")}, 8, {3, 7}, {0.7f, 1.3f}, 0.8f);
  glints.colors = {Color{}, Color::Hex(0xFFF3B0)};
  // A single sprite that stays in place, as its speed is 0, and swells while it fades.
  const ParticleOptions ring{.sprites = {Effect("ring")},
                             .burst = 1,
                             .duration = 0.1f,
                             .life = 0.4f,
                             .speed = 0,
                             .endSize = 3.5f,
                             .fadeOut = 0.8f};
  particle.particleSystems = {AddSystem(node, "Ring", ring), AddSystem(node, "Glints", glints),
                              AddSystem(node, "Stars", Burst({Effect("star")}, 5, {4, 6}, {0.5f, 0.8f}, 0.9f))};

  Node& win = *(particle.winParticlesTf = node.AddChild("Win"));
  AddSystem(win, "Confetti", Confetti(), {0, 10.2f});
  // The two fountains mirror each other about 90 degrees, straight up: 180 - 125 = 55 and 180 - 80
  // = 100. Change both ranges together.
  AddSystem(win, "LeftFountain", Fountain({80, 125}), {-7, -7});
  AddSystem(win, "RightFountain", Fountain({55, 100}), {7, -7});
  // Hides the three effects but not `Win` itself, so each must be switched on to be seen. An
  // effect added after this loop would start out visible.
  for (Node* effect : win.Children()) effect->SetActive(false);
}

}  // namespace

void AddArrows(Node& scene) {
  constexpr int kArrows = 12;
  // The sprites are made in advance and wait in the wings, at y -30, in the list that `Arrows`
  // holds.
  Node& node = scene.AddChild("Arrows", layout::kWings);
  auto& arrows = node.Add<Arrows>();
  for (int i = 0; i < kArrows; ++i)
    arrows.arrowTfs.push_back(AddSprite(node, "effects/arrow", order::kArrow).GetNode());
}

void AddEffects(Node& scene, Camera& camera) {
  scene.Spawn("Particle", BuildParticle);
  ParticleOptions tap = Burst({Effect("sparkle"), Effect("dot")}, 7, {3, 5}, {0.4f, 0.7f}, 0.5f);
  tap.colors = kPartyColors;
  auto& touch = scene.AddChild("Touch").Add<Touch>();
  touch.touchPs = AddSystem(touch.GetNode(), "Burst", tap);
  touch.cam = camera;
}

void AddSpotlight(Item& item, Vec2 size) {
  const auto itemAndContents = item.GetNode().GetAllBelow<Item>();
  Items pickedUp(itemAndContents.begin(), itemAndContents.end());
  // The search takes in the item itself. A lone item stays as its own entry, but a holder is
  // dropped in favour of its contents: for a swab in its bottle the list shrinks from two entries
  // to the swab.
  if (pickedUp.size() > 1) std::erase(pickedUp, &item);

  SpriteRenderer& light = AddSprite(item.GetNode(), "effects/spotlight", order::kSpotlight);
  light.mode = SpriteMode::Sliced;
  light.size = size;
  light.SetEnabled(false);
  // The inverse scale cancels the item's own, which keeps `size` in world units. A swab bottle at
  // 0.9 gets a light scaled by about 1.11, and the product is 1.
  light.GetNode().SetLocalScale(1.0f / item.firstLocalScale).Add<Spotlight>(std::move(pickedUp), light);
}

// `worldSpace` leaves bits in flight where they are when the tip moves on, instead of dragging
// them along.
ParticleSystem& AddSpray(Node& tip, std::string_view sprite, Color color) {
  return AddSystem(tip, "Spray",
                   {.sprites = {Sprite::Load(sprite)},
                    .colors = {color},
                    .rate = 18,
                    .loop = true,
                    .life = {0.35f, 0.6f},
                    .speed = {3, 6},
                    .direction = {40, 200},
                    .size = {0.5f, 0.9f},
                    .spin = {-200, 200},
                    .gravity = 9,
                    .shrink = 0.5f,
                    .worldSpace = true});
}

Afterglow& AddPuff(Node& tip, std::string_view sprite, Color color) {
  ParticleSystem& spray = AddSpray(tip, sprite, color);
  // With this set, activating the node is all it takes to start the spray, and the node is hidden
  // just below until then.
  spray.options.playOnEnable = true;
  spray.options.burst = 3;
  spray.GetNode().SetActive(false);
  return spray.GetNode().Add<Afterglow>(0.3f);
}

Afterglow& AddFoam(Node& parent, Vec2 at) {
  Node& foam = parent.AddChild("Foam", at);
  Node& lather = AddSprite(foam, "effects/foam", order::kHeld + 1).GetNode();
  // The start scale must be set before the tween, which swings between it and the target. The foam
  // widens from 0.8 to 0.92 as it flattens from 0.9 to 0.78.
  tween::Scale(lather.SetLocalScale({0.8f, 0.9f}), Vec2(0.92f, 0.78f), 0.25f).SetLoops(Tween::kForever, Loop::Yoyo);
  // Negative gravity makes the bubbles rise.
  AddSystem(foam, "Bubbles",
            {.sprites = {Effect("bubble")},
             .rate = 9,
             .loop = true,
             .playOnEnable = true,
             .life = {0.7f, 1.1f},
             .speed = {0.8f, 1.8f},
             .size = {0.4f, 0.9f},
             .area = {1.4f, 0.4f},
             .gravity = -1.5f,
             .grow = 0.2f,
             .worldSpace = true});
  foam.SetActive(false);
  return foam.Add<Afterglow>(1);
}

// About `rate` times life puffs hang in the air at once: 1.35 * 2.2 is roughly 3.
ParticleSystem& AddCloud(Node& node, float rate) {
  return node.Add<ParticleSystem>(ParticleOptions{.sprites = {Effect("breath")},
                                                  .colors = {Color{}.WithAlpha(0.92f)},
                                                  .rate = rate,
                                                  .burst = 1,
                                                  .duration = 1e6f,
                                                  .life = 2.2f,
                                                  .speed = {0.1f, 0.25f},
                                                  .size = {0.85f, 1.1f},
                                                  .spin = {-12, 12},
                                                  .area = {0.5f, 0.3f},
                                                  .grow = 0.15f,
                                                  .fadeOut = 0.35f},
                                  order::kLips);
}

}  // namespace molarkit::content
