#pragma once

#include <array>
#include <unordered_map>

#include "engine/core/ref.h"
#include "engine/draw/batch.h"
#include "engine/draw/sprite.h"

namespace molarkit {

/// The textures of the sprites that were drawn lately, each at the levels of detail at which it was needed.
class SpriteTextures : public Tracked {
 public:
  explicit SpriteTextures(Batch& batch);

  /// The coarsest level that looks sharp when one unit of the sprite covers `pixelsPerUnit` on the screen.
  static int LevelFor(const Sprite& sprite, Vec2 pixelsPerUnit);

  /// Without a texture, after one logged failure, when the picture cannot be read.
  Material Get(const Sprite& sprite, Vec2 pixelsPerUnit);

  /// In a frame that is `still`, as a screenshot is, no level stands in for another. Frees what has long been idle.
  void BeginFrame(bool still);

 private:
  struct Level {
    Texture texture;
    std::optional<Coverage> coverage;
    bool failed = false;
    std::int64_t lastDrawn = 0;
    std::int64_t lastWanted = 0, wantedSince = 0;
  };
  using Levels = std::array<Level, Sprite::kLevels>;

  struct Copy {
    Ref<WritableTexture> source;
    Texture texture;
  };

  Level* FindStandIn(Levels& levels, int wanted) const;
  void Load(Level& level, const Sprite& sprite, int index);
  SDL_Texture* Get(WritableTexture& writable);
  void FreeIdleFor(std::int64_t frames);

  Batch& batch_;
  std::unordered_map<const Sprite*, Levels> baked_;
  std::vector<Copy> copies_;
  std::int64_t frame_ = 0;
  /// The engine's frame in which to free next, and for how many frames a texture must have been idle by then.
  std::int64_t releaseAt_ = 0, releaseAfter_ = 0;
  bool still_ = false;
};

}  // namespace molarkit
