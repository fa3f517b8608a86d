#pragma once

#include "engine/ui/build.h"

/// What the stand-ins' screens share. Like those of real services they lie over all of the game's own.
namespace molarkit::platform::Screens {

/// Canvas orders.
enum Order { kBanner = 130, kDialog = 140, kFullScreenAd = 150 };

inline constexpr Color kInk = Color::Hex(0x3D2640);

/// A canvas that survives scene loads, until its node is destroyed.
Node& Open(std::string name, Order order, const Builder& build);
/// Takes the screen away at once.
void Close(Node& screen);

/// Dark and wrapped.
Label& Write(Node& parent, std::string text, float size, const Placement& placement);

/// Dims the game and returns a card with a picture and a title, whose lower half is free.
Node& AddDialog(Node& screen, std::string_view picture, std::string title);
/// A round button of "ui/buttons" at the foot of a dialog, with a word or two under it.
Button& AddChoice(Node& card, std::string name, const std::string& symbol, std::string caption, float x);

/// Fills from the left as its `fillAmount` grows.
Image& AddBar(Node& parent, const Placement& placement);

}  // namespace molarkit::platform::Screens
