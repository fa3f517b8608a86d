#pragma once

#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace molarkit {

class RectTransform;

MOLARKIT_ENUM(ScreenOrientation, Portrait, Landscape);

/// Each is (-1, -1) until the UI has been measured.
struct UIScreenRect {
  Vec2 size{-1};
  Vec2 position{-1};
  /// The screen's proportions in lowest terms.
  Vec2 ratio{-1};
};

/// The canvas's match for screens of at least these proportions.
struct DeviceScreenRatioScale {
  Vec2i ratio{1};
  float scale = 0;

  /// Such as "18:9".
  std::string name() const;
  /// To two decimals.
  float ratioScale() const;
};

/// Watches the size of the canvas that it is on, and adapts the canvas to the screen's proportions.
class ScreenUtils final : public Component {
 public:
  static inline ScreenOrientation currentOrientation = ScreenOrientation::Portrait;
  static inline UIScreenRect uiScreenRect;

  /// What is measured. When unset, the rectangle of this node or else the first one under it.
  Ref<RectTransform> uiRectTransform;
  /// From the squarest to the longest; at least one row.
  std::vector<DeviceScreenRatioScale> deviceScreenRatioScales{
      {{12, 9}, 0}, {{15, 9}, 0.4f}, {{18, 9}, 0.6f}, {{21, 9}, 0.8f}};

  /// The long side over the short one, to two decimals, and the same in whole ninths.
  float screenRatio = 1.78f;
  Vec2i ratio{16, 9};

  Signal<Vec2> onSizeChanged;
  /// After each change the one for the screen's band is raised, with the scale that suits content on such a screen.
  Signal<float> is129, is159, is189, is219;

  /// Works everything out anew from the last measurement.
  void UpdateUIScreenRect();
  /// Sets the canvas's match, and raises the band's signal.
  void CheckScaleRatio();
  /// The greatest common divisor; 0 when both are 0.
  static int Factor(int a, int b);

 private:
  void OnStart() override;
  void OnLateUpdate() override;

  Rect uiRect_;
};

}  // namespace molarkit
