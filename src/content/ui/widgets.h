#pragma once

#include "engine/ui/build.h"

/// The game's own look for the parts that many screens have.
namespace molarkit::content {

inline constexpr Color kInk = Color::Hex(0x3D2640);
/// Behind a dialog.
inline constexpr Color kDim = Color::Hex(0x3A3590, 0.56f);

inline constexpr std::string_view kBarTrack = "ui/panels/bar_track";
inline constexpr std::string_view kBarFill = "ui/panels/bar_green";

/// A pill's sprite and the colour round the letters on it.
struct PillColor {
  std::string_view sprite;
  Color outline;
};
inline constexpr PillColor kGreenPill{"ui/buttons/pill_green", Color::Hex(0x3E823F)};
inline constexpr PillColor kSkyPill{"ui/buttons/pill_sky", Color::Hex(0x2F70B0)};
inline constexpr PillColor kSunPill{"ui/buttons/pill_sun", Color::Hex(0xC58114)};
inline constexpr PillColor kCoralPill{"ui/buttons/pill_coral", Color::Hex(0xB23A55)};
inline constexpr PillColor kLilacPill{"ui/buttons/pill_lilac", Color::Hex(0x6F58A6)};
inline constexpr PillColor kGreyPill{"ui/buttons/pill_grey", Color::Hex(0x5B6485)};

/// Dark text, centred and wrapped in its rectangle.
Label& AddText(Node& parent, std::string name, std::string text, float size,
               const Placement& placement = ui::Stretched());
/// White letters with a coloured outline, for headlines and buttons.
Label& AddCaption(Node& parent, std::string name, std::string text, float size, Color outline,
                  const Placement& placement = ui::Stretched());

/// `symbol` names a sprite of "ui/buttons". The touch area is 120 across unless `placement` has a size.
Button& AddRoundButton(Node& parent, std::string name, std::string_view symbol, const Placement& placement);
/// A button of any size, with or without a caption.
Button& AddPillButton(Node& parent, std::string name, const PillColor& color, const Placement& placement,
                      std::string caption = {});
Toggle& AddCheckBox(Node& parent, std::string name, const Placement& placement);
/// A slider that the finger cannot move, of any size.
Slider& AddProgressBar(Node& parent, std::string name, const Placement& placement);

/// The cream panel of dialogs, at least 160 each way.
Node& AddCard(Node& parent, std::string name, const Placement& placement);
/// A white strip of any size with round ends.
Node& AddPlate(Node& parent, std::string name, const Placement& placement);
/// A star and a number beside it, with the star at `position` from `anchor`. Returns the number.
Label& AddStarCounter(Node& parent, Vec2 anchor, Vec2 position);
/// Slowly turning rays of light.
void AddRays(Node& parent, const Placement& placement, Color color);

/// An inactive screen of its own: a dimmed backdrop, and a card that pops up. Returns the card; the screen is its
/// parent.
Node& AddDialog(Node& parent, std::string name, Vec2 size);

}  // namespace molarkit::content
