#include "content/ui/widgets.h"

namespace molarkit::content {

using namespace ui;

namespace {

/// Keeps the ends of a strip round, however high it is.
void RoundOff(Image& strip) {
  strip.detailScale = strip.GetRect().Size().y / (strip.sprite->Bounds().size.y * kPixelsPerUnit);
}

}  // namespace

Label& AddText(Node& parent, std::string name, std::string text, float size, const Placement& placement) {
  return AddLabel(parent, std::move(name), std::move(text), {.size = size, .wrap = true}, kInk, placement);
}

Label& AddCaption(Node& parent, std::string name, std::string text, float size, Color outline,
                  const Placement& placement) {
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
  Slider& bar = AddSlider(parent, std::move(name), "ui/panels/bar_track", "ui/panels/bar_green", placement);
  bar.interactable = bar.blocksTouches = false;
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

}  // namespace molarkit::content
