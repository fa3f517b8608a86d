#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace molarkit {

class WritableTexture;

/// The edges of a nine-slice that do not stretch, in units.
struct SliceBorders {
  float left = 0, bottom = 0, right = 0, top = 0;
};

/// How a sprite fills a rectangle: as one stretched picture, as a nine-slice, or repeated at its own size.
enum class SpriteMode { Simple, Sliced, Tiled };

/// An entry of the catalogue of baked pictures. It lives for the whole run and is passed round as `const Sprite*`.
/// Its pixels are read only when it is drawn.
class Sprite {
 public:
  /// Each level of detail is half the size of the one before.
  static constexpr int kLevels = 4;

  /// Throws when there is no such sprite.
  static const Sprite* Load(std::string_view path);
  /// Null when there is no such sprite.
  static const Sprite* Find(std::string_view path);
  /// Every sprite in `folder` and the folders below it, ordered by path.
  static std::vector<const Sprite*> LoadAll(std::string_view folder);

  const std::string& Path() const { return path_; }
  /// The last segment of the path.
  std::string Name() const;
  /// In units about the sprite's origin, with y up.
  Rect Bounds() const { return bounds_; }
  /// A named point of the drawing, in the same space. Throws when there is none.
  Vec2 Anchor(std::string_view name) const;
  SliceBorders Borders() const { return borders_; }

  /// Of the finest level.
  Vec2i PixelSize() const { return pixelSize_; }
  bool IsOpaque() const { return opaque_; }
  /// The PNG file of one level of detail.
  std::string File(int level) const;
  /// Where the pixels are instead, for a sprite that shows a `WritableTexture`; otherwise null.
  WritableTexture* Writable() const { return writable_; }

 private:
  friend class WritableTexture;
  struct Catalogue;

  std::string path_;
  Rect bounds_;
  SliceBorders borders_;
  std::map<std::string, Vec2, std::less<>> anchors_;
  Vec2i pixelSize_{0};
  bool opaque_ = false;
  WritableTexture* writable_ = nullptr;
};

}  // namespace molarkit
