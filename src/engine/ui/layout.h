#pragma once

#include <vector>

#include "engine/ui/rect_transform.h"

namespace molarkit {

/// Lines up the active children, at their own sizes: from the left or from the top, and centred across.
/// It moves them only when one has come, gone or changed its size, so they are free to be animated.
class LayoutGroup final : public Component {
 public:
  enum class Direction { Row, Column };

  explicit LayoutGroup(Direction direction, float spacing = 0, float padding = 0)
      : direction_(direction), spacing_(spacing), padding_(padding) {}

  /// The size that holds the children and the padding.
  Vec2 PreferredSize();
  /// Now, rather than at the end of the frame.
  void Arrange();

 private:
  struct Item {
    RectTransform* rect;
    Vec2 size;
    bool operator==(const Item&) const = default;
  };

  void OnEnable() override { arranged_.clear(); }
  void OnLayout() override { ArrangeIfChanged(); }
  void ArrangeIfChanged();
  void ListItems(std::vector<Item>& items) const;

  Direction direction_;
  float spacing_;
  float padding_;
  std::vector<Item> arranged_;
  std::vector<Item> current_;
};

/// Gives a rectangle the preferred size of its layout group or its label.
class ContentSizeFitter final : public Component {
 public:
  bool fitsWidth = true;
  bool fitsHeight = true;

  /// Now, rather than at the end of the frame.
  void Fit();

 private:
  void OnLayout() override { Fit(); }
};

/// Keeps a rectangle's proportions.
class AspectRatioFitter final : public Component {
 public:
  enum class Mode { WidthControlsHeight, FitInParent, EnvelopeParent };

  Mode mode = Mode::FitInParent;
  /// Width over height.
  float aspectRatio = 1;

 private:
  void OnLayout() override;
};

}  // namespace molarkit
