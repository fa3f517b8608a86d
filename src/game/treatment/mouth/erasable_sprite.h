#pragma once

#include <optional>

#include "engine/draw/writable_texture.h"
#include "engine/scene/component.h"

namespace molarkit {

/// A sprite that is rubbed out pixel by pixel: the coating of the tongue.
class ErasePartImage final : public Component {
 public:
  /// Its bounds are those of the picture.
  Ref<BoxCollider> boxCollider;
  /// A stroke is under way, so the next `Clear` joins up with the last.
  bool Drawing = false;

  /// Makes the node's sprite writable. It happens by itself when the pixels are first needed.
  void LoadPixels();
  /// Erases all within `size` pixels of a point of the world, or of the stroke's way there.
  void Clear(Vec2 hitPoint, int size);
  void Hide();

  int ClearPixelCnt() const { return clearPixelCnt_; }
  /// The pixels that there were to erase: all but those that are transparent black.
  int TotalPixel();

 private:
  void OnStart() override { LoadPixels(); }
  void Erase(Vec2i from, Vec2i to, int radius);

  std::optional<WritableTexture> texture_;
  Vec2i lastPos_{0};
  int clearPixelCnt_ = 0;
  int totalPixel_ = 0;
};

}  // namespace molarkit
