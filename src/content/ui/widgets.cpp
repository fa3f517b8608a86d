/*
 * Builds the game's styled widgets by calling the engine's generic builders with fixed sprites,
 * colours and proportions, then adjusting what they return. Sizes of letters, outlines and round
 * ends are derived from the widget's height or text size, so one sprite serves many sizes. The
 * larger parts, such as the star counter and the dialog, are put together from the smaller ones
 * here.
 */
#include "content/ui/widgets.h"

#include "game/ui/flourish.h"

namespace molarkit::content {

using namespace ui;

namespace {

/// Keeps the ends of a strip round, however high it is.
void RoundOff(Image& strip) {
  // Scales the sprite's detail by the strip's height over the sprite's height in pixels: a strip
  // 60 high with a sprite of 120 gets 0.5. The rectangle is read once, so a strip whose height
  // changes later needs this again. The sprite must be set already.
  strip.detailScale = strip.GetRect().Size().y / (strip.sprite->Bounds().size.y * kPixelsPerUnit);
}

}  // namespace

Label& AddText(Node& parent, std::string name, std::string text, float size, const Placement& placement) {
  return AddLabel(parent, std::move(name), std::move(text), {.size = size, .wrap = true}, kInk, placement);
}

Label& AddCaption(Node& parent, std::string name, std::string text, float size, Color outline,
                  const Placement& placement) {
  // The outline grows with the letters: size 44 gets an outline of 4.
  const TextStyle style{.size = size, .outline = size / 11, .outlineColor = outline};
  return AddLabel(parent, std::move(name), std::move(text), style, Color(), placement);
}

Button& AddRoundButton(Node& parent, std::string name, std::string_view symbol, const Placement& placement) {
  return AddButton(parent, std::move(name), "ui/buttons/" + std::string(symbol), placement);
}

Button& AddPillButton(Node& parent, std::string name, const PillColor& color, const Placement& placement,
                      std::string caption) {
  Button& button = AddButton(parent, std::move(name), color.sprite, placement);
  RoundOff(button.face->Require<Image>());
  const float height = button.GetRect().Size().y;
  if (!caption.empty()) {
    // A pill 120 high gets letters of size 40, moved by 4 to sit centred on the face. The caption
    // is a child of the face, so it moves along with it.
    AddCaption(*button.face, "Caption", std::move(caption), height / 3, color.outline, Centred({0, height / 30}));
  }
  return button;
}

Toggle& AddCheckBox(Node& parent, std::string name, const Placement& placement) {
  Toggle& toggle = AddToggle(parent, std::move(name), "ui/panels/check_box", "ui/hud/tick", placement);
  toggle.checkMark->SetLocalScale(0.7f).Require<Image>().color = Color::Hex(0x35ADAA);
  return toggle;
}

Slider& AddProgressBar(Node& parent, std::string name, const Placement& placement) {
  Slider& bar = AddSlider(parent, std::move(name), kBarTrack, kBarFill, placement);
  // The bar only displays a value, so it neither reacts to touches nor keeps them from what lies
  // behind.
  bar.interactable = bar.blocksTouches = false;
  // The track is on the slider's own node and the fill is a separate image, so each is rounded by
  // its own height.
  RoundOff(bar.GetNode().Require<Image>());
  RoundOff(*bar.fill);
  return bar;
}

Node& AddCard(Node& parent, std::string name, const Placement& placement) {
  return AddImage(parent, std::move(name), "ui/panels/card", placement).GetNode();
}

Node& AddPlate(Node& parent, std::string name, const Placement& placement) {
  Image& plate = AddDecoration(parent, std::move(name), "ui/panels/plate", placement);
  RoundOff(plate);
  return plate.GetNode();
}

Label& AddStarCounter(Node& parent, Vec2 anchor, Vec2 position) {
  Node& counter = AddBox(parent, "StarCounter", At(anchor, position));
  // The plate reaches from -2 to 202, so the star, added after it and 114 wide round 0, covers its
  // left end.
  AddPlate(counter, "Plate", Centred({100, 0}, {204, 84}));
  AddDecoration(counter, "Star", "ui/hud/big_star", Centred({0, 0}, Vec2(114)));
  return AddLabel(counter, "Count", "0", {.size = 42}, kInk, Centred({118, 0}));
}

void AddRays(Node& parent, const Placement& placement, Color color) {
  constexpr float kSecondsPerTurn = 40;
  Image& rays = AddDecoration(parent, "Rays", "ui/hud/rays", placement);
  rays.color = color;
  // At 40 seconds a turn the rays move 9 degrees a second.
  rays.GetNode().Add<Flourish>(Flourish::Spin(kSecondsPerTurn));
}

Node& AddDialog(Node& parent, std::string name, Vec2 size) {
  Node& screen = AddBackdrop(parent, std::move(name), kDim).GetNode();
  // Switched off before the card is added, so nothing in the dialog is live until the caller
  // activates the card's parent.
  screen.SetActive(false);
  Node& card = AddCard(screen, "Card", Centred({0, 0}, size));
  card.Add<Flourish>(Flourish::PopIn());
  return card;
}

}  // namespace molarkit::content
