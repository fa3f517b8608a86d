/*
 * Sizes and places rectangles at layout. A group lines up its children and remembers what it
 * arranged; a fitter asks the group or label for its preferred size and applies it. The aspect
 * fitter works alone, from its own width or its parent's size.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/ui/label.h"

namespace molarkit {

void LayoutGroup::ListItems(std::vector<Item>& items) const {
  items.clear();
  for (int i = 0; i < GetNode().ChildCount(); ++i) {
    const Node& child = GetNode().Child(i);
    if (RectTransform* rect = child.IsActive() ? child.Get<RectTransform>() : nullptr) {
      items.push_back({rect, rect->Size()});
    }
  }
}

Vec2 LayoutGroup::PreferredSize() {
  // The sum below reads `arranged_`, which must first match the present children.
  ArrangeIfChanged();
  const int along = direction_ == Direction::Row ? 0 : 1, across = 1 - along;
  Vec2 size(0);
  for (const Item& item : arranged_) {
    size[along] += item.size[along] + spacing_;
    size[across] = std::max(size[across], item.size[across]);
  }
  // The loop adds a spacing after each item, one too many.
  if (!arranged_.empty()) size[along] -= spacing_;
  return size + 2 * padding_;
}

// The children hang from the leading edge, and so follow it by themselves when the group is resized.
void LayoutGroup::Arrange() {
  const bool row = direction_ == Direction::Row;
  const Vec2 edge = row ? Vec2(0, 0.5f) : Vec2(0.5f, 1), onward = row ? Vec2(1, 0) : Vec2(0, -1);
  ListItems(arranged_);
  float filled = padding_;
  for (const auto& [rect, size] : arranged_) {
    const float length = row ? size.x : size.y;
    // The position is the item's centre. With padding 10, spacing 5 and widths 40 and 60, the
    // centres are at 30 and 85, and the preferred width is 125.
    rect->Place({.anchorMin = edge, .anchorMax = edge, .position = onward * (filled + length / 2), .size = size});
    filled += length + spacing_;
  }
}

void LayoutGroup::ArrangeIfChanged() {
  ListItems(current_);
  // Compares rectangles, their order and sizes, but not positions, so an animated child is left
  // alone. `OnEnable` empties `arranged_` to force a new arrangement.
  if (current_ != arranged_) Arrange();
}

void ContentSizeFitter::Fit() {
  const Node& node = GetNode();
  RectTransform& rect = node.Require<RectTransform>();
  LayoutGroup* group = node.Get<LayoutGroup>();
  // Without a layout group, the node must have a label.
  const Vec2 preferred = group ? group->PreferredSize() : node.Require<Label>().PreferredSize();
  const Vec2 size(fitsWidth ? preferred.x : rect.Size().x, fitsHeight ? preferred.y : rect.Size().y);
  if (size != rect.Size()) rect.SetSize(size);
}

void AspectRatioFitter::OnLayout() {
  RectTransform& rect = GetNode().Require<RectTransform>();
  float width = rect.Size().x;
  if (const RectTransform* parent = rect.Parent(); parent && mode != Mode::WidthControlsHeight) {
    const float byWidth = parent->Size().x, byHeight = parent->Size().y * aspectRatio;
    // For a parent of 400 by 300 and a ratio of 2, the widths are 400 and 600: fitting gives 400
    // by 200, enveloping 600 by 300.
    width = mode == Mode::FitInParent ? std::min(byWidth, byHeight) : std::max(byWidth, byHeight);
  }
  // A ratio of zero or less leaves the size as it is.
  if (aspectRatio > 0) rect.SetSize({width, width / aspectRatio});
}

}  // namespace molarkit
