/*
 * Builds screens in code: each helper gives a node the UI layer and a placed rectangle, adds what
 * makes it a picture, text or control, and returns a reference for further setup. All of them end
 * up in `MakeBox`, most by way of `AddBox`, so the rectangle is there before the widget. The
 * larger parts are made of the smaller ones: a button is a box with a decoration on it, and a
 * slider sits on the track of a bar.
 */
#include "engine/ui/build.h"

namespace molarkit::ui {
namespace {

// Fills in a size only where none was given and the anchors coincide. With anchors apart, as in
// `Stretched()`, a size of zero means no margin, so it must stay. Sprite bounds of 2 by 1 become 2
// and 1 times `kPixelsPerUnit`.
Placement SizedFor(const Sprite& sprite, Placement placement) {
  if (placement.size == Vec2(0) && placement.anchorMin == placement.anchorMax) {
    placement.size = sprite.Bounds().size * kPixelsPerUnit;
  }
  return placement;
}

// The outer box takes the sprite's size, because the stretched face has none of its own to give.
// The face lets touches through, so they reach the button behind it even while the face is
// squashed.
template <std::derived_from<Button> T>
T& AddWithFace(Node& parent, std::string name, std::string_view sprite, const Placement& placement) {
  Node& node = AddBox(parent, std::move(name), SizedFor(*Sprite::Load(sprite), placement));
  T& button = node.Add<T>();
  button.face = AddDecoration(node, "Face", sprite, Stretched()).GetNode();
  return button;
}

}  // namespace

Canvas& MakeCanvas(Node& node, int order) {
  // Only a starting size. `Canvas::FitToScreen` takes over this same rectangle and resizes it to
  // suit the screen.
  MakeBox(node, Centred(Vec2(0), Canvas::kReferenceSize));
  Canvas& canvas = node.Add<Canvas>();
  canvas.order = order;
  return canvas;
}

RectTransform& MakeBox(Node& node, const Placement& placement) {
  node.layer = kLayer;
  RectTransform& rect = node.Add<RectTransform>();
  rect.Place(placement);
  return rect;
}

Node& AddBox(Node& parent, std::string name, const Placement& placement) {
  return MakeBox(parent.AddChild(std::move(name)), placement).GetNode();
}

Image& AddImage(Node& parent, std::string name, std::string_view sprite, const Placement& placement) {
  // Loaded before the box is made, since its bounds may decide the box's size.
  const Sprite* loaded = Sprite::Load(sprite);
  return AddBox(parent, std::move(name), SizedFor(*loaded, placement)).Add<Image>(loaded);
}

Image& AddDecoration(Node& parent, std::string name, std::string_view sprite, const Placement& placement) {
  Image& image = AddImage(parent, std::move(name), sprite, placement);
  image.blocksTouches = false;
  return image;
}

Image& AddBackdrop(Node& parent, std::string name, Color color) {
  Image& image = AddBox(parent, std::move(name)).Add<Image>();
  image.color = color;
  return image;
}

Image& AddPattern(Node& parent, std::string name, std::string_view sprite) {
  Image& image = AddImage(parent, std::move(name), sprite, Stretched());
  // Set after construction, because the constructor picks `Sliced` for a sprite with side borders.
  image.mode = SpriteMode::Tiled;
  return image;
}

Label& AddLabel(Node& parent, std::string name, std::string text, const TextStyle& style, Color color,
                const Placement& placement) {
  Label& label = AddBox(parent, std::move(name), placement).Add<Label>(std::move(text), style);
  label.color = color;
  return label;
}

Button& AddButton(Node& parent, std::string name, std::string_view sprite, const Placement& placement) {
  return AddWithFace<Button>(parent, std::move(name), sprite, placement);
}

Toggle& AddToggle(Node& parent, std::string name, std::string_view sprite, std::string_view checkMarkSprite,
                  const Placement& placement) {
  Toggle& toggle = AddWithFace<Toggle>(parent, std::move(name), sprite, placement);
  // Hangs from the face rather than the button, so that it is squashed along with it.
  toggle.checkMark = AddDecoration(*toggle.face, "CheckMark", checkMarkSprite, Stretched()).GetNode();
  // Matches the initial off state. A `ShowState` that ran before `checkMark` was assigned had
  // nothing to hide.
  toggle.checkMark->SetActive(false);
  return toggle;
}

Image& AddBar(Node& parent, std::string name, std::string_view trackSprite, std::string_view fillSprite,
              const Placement& placement) {
  Node& track = AddDecoration(parent, std::move(name), trackSprite, placement).GetNode();
  // The fill covers the whole track, and `fillAmount` decides how much of it is drawn; the
  // rectangle itself does not change.
  Image& bar = AddDecoration(track, "Fill", fillSprite, Stretched());
  bar.fill = Image::Fill::Bar;
  bar.fillAmount = 0;
  return bar;
}

Slider& AddSlider(Node& parent, std::string name, std::string_view trackSprite, std::string_view fillSprite,
                  const Placement& placement) {
  Image& bar = AddBar(parent, std::move(name), trackSprite, fillSprite, placement);
  // `AddBar` returns the fill, so its parent is the track. The slider goes there, and neither
  // image keeps the finger from it.
  Slider& slider = bar.GetNode().Parent()->Add<Slider>();
  slider.fill = bar;
  return slider;
}

Node& AddGroup(Node& parent, std::string name, LayoutGroup::Direction direction, float spacing,
               const Placement& placement, float padding) {
  Node& node = AddBox(parent, std::move(name), placement);
  node.Add<LayoutGroup>(direction, spacing, padding);
  // Overwrites the size in `placement` at layout, in both directions; only its anchors, pivot and
  // position last.
  node.Add<ContentSizeFitter>();
  return node;
}

ScrollView& AddScrollView(Node& parent, std::string name, float spacing, const Placement& placement) {
  Node& node = AddBox(parent, std::move(name), placement);
  // With the pivot on the left too, the row grows to the right as items are added. The spacing
  // doubles as padding: three items 100 wide with a spacing of 20 make a content 380 wide.
  const Placement leftEdge{.anchorMin = kLeft, .anchorMax = kLeft, .pivot = kLeft};
  Node& content = AddGroup(node, "Content", LayoutGroup::Direction::Row, spacing, leftEdge, spacing);
  ScrollView& view = node.Add<ScrollView>();
  view.content = content.Require<RectTransform>();
  return view;
}

Node& AddStage(Node& parent, std::string name, const Placement& placement) {
  return AddBox(parent, std::move(name), placement).SetLocalScale(kPixelsPerUnit);
}

}  // namespace molarkit::ui
