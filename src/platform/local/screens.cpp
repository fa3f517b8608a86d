/*
 * Builds the screens that the local services show, out of the engine's UI parts. `Open` makes a
 * canvas in the persistent scene and lets the caller's builder fill it, the other functions add
 * pieces in one shared style, and `Close` ends it.
 */
#include "platform/local/screens.h"

#include "engine/scene/scenes.h"

namespace molarkit::platform::Screens {

using namespace ui;

Node& Open(std::string name, Order order, const Builder& build) {
  return Scenes::Persistent().Spawn(std::move(name), [&](Node& screen) {
    // The canvas comes first, so that what `build` adds already has one to lie on.
    MakeCanvas(screen, order);
    build(screen);
  });
}

void Close(Node& screen) {
  // Hidden before it is destroyed, so that it is gone from view however long the destruction
  // takes.
  screen.SetActive(false);
  screen.Destroy();
}

Label& Write(Node& parent, std::string text, float size, const Placement& placement) {
  return AddLabel(parent, "Text", std::move(text), {.size = size, .wrap = true}, kInk, placement);
}

Node& AddDialog(Node& screen, std::string_view picture, std::string title) {
  AddBackdrop(screen, "Dim", Color::Hex(0x4A4590, 0.92f));
  Node& card = AddImage(screen, "Card", "ui/panels/card", Centred({0, -20}, {900, 660})).GetNode();
  AddDecoration(card, "Picture", picture, At(kTop, {0, -30}, {300, 220})).keepsAspect = true;
  Write(card, std::move(title), 52, At(kTop, {0, -180}, {800, 70}));
  return card;
}

Button& AddChoice(Node& card, std::string name, const std::string& symbol, std::string caption, float x) {
  Write(card, std::move(caption), 28, At(kBottom, {x, 78}, {340, 40}));
  return AddButton(card, std::move(name), "ui/buttons/" + symbol, At(kBottom, {x, 175}, {160, 160}));
}

Image& AddBar(Node& parent, const Placement& placement) {
  Slider& bar = AddSlider(parent, "Bar", "ui/panels/bar_track", "ui/panels/bar_green", placement);
  // The bar only shows progress, so the player must not be able to drag it. Callers move the
  // returned fill image directly and leave the slider's own value alone.
  bar.interactable = false;
  return *bar.fill;
}

}  // namespace molarkit::platform::Screens
