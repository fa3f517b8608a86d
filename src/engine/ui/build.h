#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"

/// Shorthands with which a screen is written as a list of its parts. Lengths are canvas units, with y up.
namespace molarkit::ui {

/// The layer of every node made here.
inline constexpr std::string_view kLayer = "UI";

inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kMiddle{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

/// With its centre at `position` from a point of the parent. Without a size, a picture takes its sprite's.
inline Placement At(Vec2 anchor, Vec2 position, Vec2 size = Vec2(0)) { return {anchor, anchor, position, size}; }
inline Placement Centred(Vec2 position = Vec2(0), Vec2 size = Vec2(0)) { return At(kMiddle, position, size); }
/// All of the parent but a margin.
inline Placement Stretched(float margin = 0) { return {Vec2(0), Vec2(1), Vec2(0), Vec2(-2 * margin)}; }

Canvas& MakeCanvas(Node& node, int order = 0);
/// Gives `node` a rectangle: for the top of a template.
RectTransform& MakeBox(Node& node, const Placement& placement);

/// An empty rectangle.
Node& AddBox(Node& parent, std::string name, const Placement& placement = Stretched());
/// It blocks the finger.
Image& AddImage(Node& parent, std::string name, std::string_view sprite, const Placement& placement = {});
/// An image that lets touches through.
Image& AddDecoration(Node& parent, std::string name, std::string_view sprite, const Placement& placement = {});
/// Flat colour over all of the parent, which blocks the finger.
Image& AddBackdrop(Node& parent, std::string name, Color color);
/// A tiled sprite over all of the parent, which blocks the finger.
Image& AddPattern(Node& parent, std::string name, std::string_view sprite);
Label& AddLabel(Node& parent, std::string name, std::string text, const TextStyle& style, Color color,
                const Placement& placement = Stretched());

/// The sprite is on the button's `face`, where its symbols and captions belong too.
Button& AddButton(Node& parent, std::string name, std::string_view sprite, const Placement& placement);
Toggle& AddToggle(Node& parent, std::string name, std::string_view sprite, std::string_view checkMarkSprite,
                  const Placement& placement);
/// A track that lets touches through, and on it the empty bar that is returned.
Image& AddBar(Node& parent, std::string name, std::string_view trackSprite, std::string_view fillSprite,
              const Placement& placement);
Slider& AddSlider(Node& parent, std::string name, std::string_view trackSprite, std::string_view fillSprite,
                  const Placement& placement);

/// A layout group that is as large as its children.
Node& AddGroup(Node& parent, std::string name, LayoutGroup::Direction direction, float spacing,
               const Placement& placement = {}, float padding = 0);
/// Its `content` is a row.
ScrollView& AddScrollView(Node& parent, std::string name, float spacing, const Placement& placement);
/// A node under which skeletons and particles, which are measured in world units, appear at the size of their drawing.
Node& AddStage(Node& parent, std::string name, const Placement& placement = {});

}  // namespace molarkit::ui
