#pragma once

#include "engine/scene/component.h"

namespace molarkit {

class Label;
class RectTransform;

/// Lays a panel out again at once, from the inside out, whenever it is enabled and whenever its text changes.
class ContentFitterRefresh : public Component {
 public:
  /// Optional.
  Ref<Label> contentText;

  void RefreshContentFitters() const;
  /// Leaves out what is inactive.
  static void RefreshContentFitter(const RectTransform* rect);

 private:
  void OnStart() override;
  void OnEnable() override { RefreshContentFitters(); }
};

/// The name by which the game's screens know it.
class ContentFitterLabelRefresh final : public ContentFitterRefresh {};

}  // namespace molarkit
