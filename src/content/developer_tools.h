#pragma once

#include "engine/ui/rect_transform.h"

namespace molarkit::content {

/// `DebugMode` with its panel, which is seen only in developer mode.
void BuildDebugMode(Node& node);

/// The version label, for a canvas. Many taps on it switch developer mode on.
Node& AddVersionLabel(Node& parent, const Placement& placement);

}  // namespace molarkit::content
